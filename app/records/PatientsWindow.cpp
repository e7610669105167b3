/*
 * Runs the window that finds a patient and chooses one of their visits. Typing calls Search, which
 * fills the list model; a new current row calls ShowPatient, which reads the patient and history
 * from the record; ShowVisits turns that history into table rows and trend points and selects the
 * last row; a change of selection calls UpdateButtons. Finish closes the window with a result code
 * and remembers the chosen row, which ChosenVisit gives the caller. Load must come before the
 * window is used, and record_ goes back to null when the record is locked.
 */
#include "app/records/PatientsWindow.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTableWidget>
#include <QTableWidgetItem>

#include "app/records/AutomaticBackup.h"
#include "app/records/PatientList.h"
#include "app/records/Protection.h"
#include "app/records/RecordAccess.h"
#include "app/records/RecordCopies.h"
#include "app/simulation/Comparison.h"
#include "chart/TrendView.h"
#include "model/ComputeSectors.h"
#include "platform/Dialogs.h"
#include "platform/FileNames.h"
#include "platform/Fonts.h"
#include "platform/Labels.h"

using platform::kSansFace;
using platform::PixelFont;

namespace {

// Column order of the visit table. VisitCells must return its texts in this order and number,
// since ShowVisits reads them by these values.
enum VisitColumn { kDate, kChance, kExaminer, kCode, kCorrected, kVisitColumnCount };

// The day a row was stored, on this computer's calendar.
std::chrono::year_month_day StoredDay(records::StoredAt storedAt) {
  // fromSecsSinceEpoch gives local time, so the day can differ from the UTC one: a row stored at
  // 01:30 UTC on 10 May falls on 9 May where clocks are three hours behind UTC.
  const QDate date = QDateTime::fromSecsSinceEpoch(storedAt).date();
  return std::chrono::year_month_day{std::chrono::year{date.year()},
                                     std::chrono::month{static_cast<unsigned>(date.month())},
                                     std::chrono::day{static_cast<unsigned>(date.day())}};
}

// Flags without ItemIsEditable keep the cell read-only. The returned item belongs to the caller
// until QTableWidget::setItem takes it over.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment = Qt::AlignLeft) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  return item;
}

// One row's texts, from the latest version of the visit. No computed chance gives a blank cell.
// With versions at 1 the correction cell is blank; from 2 on it gives the day the latest version
// was stored, not the day of the visit.
QStringList VisitCells(const records::HistoryEntry& entry) {
  const RiskModel::Visit& visit = entry.latest.visit;
  const std::optional<double> chance = ChanceOf(visit.assessment);
  return {DateText(visit.assessment.date), chance ? ChanceText(*chance) : QString(),
          QString::fromStdString(visit.notes.examiner), QString::fromStdString(entry.latest.code),
          entry.versions > 1
              ? QStringLiteral("corrigida em %1").arg(DateText(StoredDay(entry.latest.storedAt)))
              : QString()};
}

// The buttons: their captions, names and rows.
struct ButtonFacts {
  const char* caption;
  const char* name;
  int row;
};
// The name becomes the button's object name, by which TPatients::Button finds it, so a change here
// needs the same change at each call. The row is an index into the constructor's two layouts, 0 or
// 1; within a row the buttons stand in the table's order.
constexpr ButtonFacts kButtons[] = {
    {"Abrir", "OpenButton", 0},
    {"Comparar com a atual", "CompareButton", 0},
    {"Comparar as duas", "CompareTwoButton", 0},
    {"Nova avaliação", "NewAssessmentButton", 0},
    {"Corrigir", "CorrectButton", 0},
    {"Exportar", "ExportButton", 1},
    {"Cópia de segurança...", "BackupButton", 1},
    {"Restaurar...", "RestoreButton", 1},
    {"Registro de acessos", "AccessLogButton", 1},
    {"Trocar a senha", "PassphraseButton", 1},
    {"Ajustes...", "SettingsButton", 1},
    {"Fechar", "CloseButton", 1},
};

// "Ajustes": the minutes the record stays unlocked while unused.
void AskIdleMinutes(QWidget* parent, app::RecordAccess& access) {
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("RecordSettings"));
  dialog.setWindowTitle(QStringLiteral("Ajustes do prontuário"));
  dialog.setFont(PixelFont(kSansFace, 13));
  auto* column = new QVBoxLayout(&dialog);
  column->setContentsMargins(14, 12, 14, 12);
  auto* row = new QHBoxLayout;
  row->addWidget(new QLabel(QStringLiteral("Bloquear o prontuário depois de"), &dialog));
  auto* minutes = new QSpinBox(&dialog);
  minutes->setObjectName(QStringLiteral("IdleMinutes"));
  // The spin box holds its value within these limits: a stored 3 would show as 5, and OK would
  // then store 5.
  minutes->setRange(5, 60);
  minutes->setValue(access.IdleMinutes());
  row->addWidget(minutes);
  row->addWidget(new QLabel(QStringLiteral("minutos sem uso."), &dialog));
  column->addLayout(row);
  // The automatic copies: where they go, or off; chosen at once, whatever the dialog's end.
  auto* copies = new QHBoxLayout;
  auto* copiesFolder = new QLabel(&dialog);
  copiesFolder->setObjectName(QStringLiteral("AutomaticCopiesFolder"));
  copiesFolder->setTextFormat(Qt::PlainText);
  const auto showFolder = [copiesFolder] {
    const QString folder = app::AutomaticBackupFolder();
    copiesFolder->setText(folder.isEmpty()
                              ? QStringLiteral("Cópias automáticas: desligadas.")
                              : QStringLiteral("Cópias automáticas, uma por dia, em %1.")
                                    .arg(platform::Quoted(QDir::toNativeSeparators(folder))));
  };
  showFolder();
  copies->addWidget(copiesFolder, 1);
  auto* chooseCopies = new QPushButton(QStringLiteral("Cópias automáticas..."), &dialog);
  chooseCopies->setObjectName(QStringLiteral("AutomaticCopiesButton"));
  // Auto-default buttons in a QDialog take Enter when focused; switching that off leaves Enter to
  // OK.
  chooseCopies->setAutoDefault(false);
  copies->addWidget(chooseCopies);
  column->addLayout(copies);
  QObject::connect(chooseCopies, &QPushButton::clicked, &dialog, [&dialog, showFolder] {
    app::ChooseAutomaticBackupFolder(&dialog);
    showFolder();
  });
  // Where the record lives: a new place closes the record (and this window with it); the next
  // use opens the new place.
  auto* place = new QHBoxLayout;
  auto* placeText = new QLabel(&dialog);
  placeText->setObjectName(QStringLiteral("RecordPlaceText"));
  placeText->setTextFormat(Qt::PlainText);
  const auto showPlace = [placeText] {
    const app::RecordPlace current = app::CurrentRecordPlace();
    // Both names go into one arg call, which fills the markers in a single pass; a percent
    // sequence in the host name is not taken for a marker.
    placeText->setText(current.onServer ? QStringLiteral("Prontuário no servidor %1 (banco %2).")
                                              .arg(QString::fromStdString(current.server.host),
                                                   QString::fromStdString(current.server.database))
                                        : QStringLiteral("Prontuário neste computador."));
  };
  showPlace();
  place->addWidget(placeText, 1);
  auto* choosePlace = new QPushButton(QStringLiteral("Servidor do prontuário..."), &dialog);
  choosePlace->setObjectName(QStringLiteral("RecordPlaceButton"));
  choosePlace->setAutoDefault(false);
  place->addWidget(choosePlace);
  column->addLayout(place);
  QObject::connect(choosePlace, &QPushButton::clicked, &dialog, [&dialog, &access, showPlace] {
    access.ChoosePlace(&dialog);
    showPlace();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->setObjectName(QStringLiteral("OKButton"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(QStringLiteral("Cancelar"), &dialog);
  cancel->setObjectName(QStringLiteral("CancelButton"));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  column->addLayout(buttons);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  // Only the minutes depend on OK. The folder and the place act through their own buttons, and
  // Cancelar does not undo them.
  if (platform::ExecModal(dialog) == QDialog::Accepted)
    access.SetIdleMinutes(minutes->value());
}

}  // namespace

// Builds the widgets first and connects the signals last, so that no handler meets a widget that
// does not exist yet. The window starts empty; Load gives it a record.
TPatients::TPatients(QWidget* parent, app::RecordAccess& access)
    : QDialog(parent), access_(access) {
  setObjectName(QStringLiteral("Patients"));
  // The title says nothing of a patient: the desktop keeps window titles.
  setWindowTitle(QStringLiteral("Pacientes"));
  setFont(PixelFont(kSansFace, 13));
  platform::SetBlackText(*this);
  resize(kWidth, kHeight);

  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(14, 12, 14, 12);
  column->setSpacing(8);

  auto* searchRow = new QHBoxLayout;
  auto* searchLabel = new QLabel(QStringLiteral("&Procurar:"), this);
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("SearchEdit"));
  search_->setPlaceholderText(QStringLiteral("nome, identificação, CPF ou CNS"));
  search_->setClearButtonEnabled(true);
  searchLabel->setBuddy(search_);
  found_ = new QLabel(this);
  found_->setObjectName(QStringLiteral("FoundLabel"));
  found_->setMinimumWidth(150);
  found_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  searchRow->addWidget(searchLabel);
  searchRow->addWidget(search_, 1);
  searchRow->addWidget(found_);
  column->addLayout(searchRow);

  model_ = new TPatientList(this);
  patientList_ = new QTableView(this);
  patientList_->setObjectName(QStringLiteral("PatientList"));
  // Must precede the header and selection set-up below: the sections exist only once the model
  // gives columns, and setModel installs a new selection model.
  patientList_->setModel(model_);
  patientList_->setSelectionBehavior(QAbstractItemView::SelectRows);
  patientList_->setSelectionMode(QAbstractItemView::SingleSelection);
  patientList_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  patientList_->setWordWrap(false);
  patientList_->verticalHeader()->hide();
  // Rows of one height, never measured: the list opens at once whatever its length.
  patientList_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  patientList_->verticalHeader()->setDefaultSectionSize(22);
  QHeaderView* header = patientList_->horizontalHeader();
  // Sets all sections, so the name's stretch must follow it. The other four take 60 + 130 + 125 +
  // 70 = 385 pixels and the name gets the rest.
  header->setSectionResizeMode(QHeaderView::Fixed);
  header->setSectionResizeMode(TPatientList::kName, QHeaderView::Stretch);
  header->resizeSection(TPatientList::kAge, 60);
  header->resizeSection(TPatientList::kIdent, 130);
  header->resizeSection(TPatientList::kLastVisit, 125);
  header->resizeSection(TPatientList::kChance, 70);
  column->addWidget(patientList_, 1);

  patientLabel_ =
      platform::NewLabel(this, "PatientLabel", QString(), PixelFont(kSansFace, 13, true));
  patientLabel_->setTextFormat(Qt::PlainText);
  column->addWidget(patientLabel_);

  auto* historyRow = new QHBoxLayout;
  visits_ = new QTableWidget(0, kVisitColumnCount, this);
  visits_->setObjectName(QStringLiteral("VisitList"));
  visits_->setHorizontalHeaderLabels({QStringLiteral("Data"), QStringLiteral("Chance"),
                                      QStringLiteral("Examinador"), QStringLiteral("Código"),
                                      QStringLiteral("Correção")});
  visits_->setSelectionBehavior(QAbstractItemView::SelectRows);
  // One visit to open or correct, two to compare.
  visits_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  visits_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  visits_->setWordWrap(false);
  visits_->verticalHeader()->hide();
  visits_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  visits_->verticalHeader()->setDefaultSectionSize(22);
  QHeaderView* visitHeader = visits_->horizontalHeader();
  // A pixel smaller than the window's text, so that the examiner's name and "corrigida em
  // dd/mm/aaaa" fit beside the trend.
  visits_->setFont(PixelFont(kSansFace, 12));
  visitHeader->resizeSection(kDate, 72);
  visitHeader->resizeSection(kChance, 50);
  visitHeader->resizeSection(kExaminer, 120);
  visitHeader->resizeSection(kCode, 104);
  visitHeader->setStretchLastSection(true);
  historyRow->addWidget(visits_, 1);
  trend_ = new TrendView(this);
  trend_->setObjectName(QStringLiteral("TrendView"));
  historyRow->addWidget(trend_);
  column->addLayout(historyRow, 1);

  QHBoxLayout* rows[2] = {new QHBoxLayout, new QHBoxLayout};
  for (const ButtonFacts& facts : kButtons) {
    auto* button = new QPushButton(QString::fromUtf8(facts.caption), this);
    button->setObjectName(QString::fromLatin1(facts.name));
    // Otherwise Enter in the search field could press one of these buttons.
    button->setAutoDefault(false);
    rows[facts.row]->addWidget(button);
  }
  rows[0]->addStretch(1);
  for (QHBoxLayout* row : rows)
    column->addLayout(row);

  connect(search_, &QLineEdit::textChanged, this, &TPatients::Search);
  // Covers mouse, keyboard and selectRow alike, as all of them move the current row. An invalid
  // index, when no row is current, becomes key 0, which empties the lower half.
  connect(patientList_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            ShowPatient(current.isValid() ? model_->KeyAt(current.row()) : 0);
          });
  connect(visits_, &QTableWidget::itemSelectionChanged, this, &TPatients::UpdateButtons);
  connect(visits_, &QTableWidget::cellDoubleClicked, this, [this] { Finish(kOpen); });
  connect(Button("OpenButton"), &QPushButton::clicked, this, [this] { Finish(kOpen); });
  connect(Button("CorrectButton"), &QPushButton::clicked, this, [this] { Finish(kCorrect); });
  connect(Button("CompareButton"), &QPushButton::clicked, this, [this] { Finish(kCompare); });
  connect(Button("NewAssessmentButton"), &QPushButton::clicked, this,
          [this] { Finish(kNewAssessment); });
  connect(Button("CompareTwoButton"), &QPushButton::clicked, this, &TPatients::CompareTwo);
  connect(Button("ExportButton"), &QPushButton::clicked, this, [this] {
    access_.Touch();
    app::ExportPatient(this, *record_, patient_.key);
  });
  connect(Button("BackupButton"), &QPushButton::clicked, this, [this] {
    access_.Touch();
    app::BackupRecord(this, *record_);
  });
  connect(Button("RestoreButton"), &QPushButton::clicked, this, [this] {
    // A restore closes the record, and with it this window (Locked, below); declined, nothing
    // changes.
    app::RestoreRecord(this, access_);
  });
  connect(Button("AccessLogButton"), &QPushButton::clicked, this, [this] {
    access_.Touch();
    app::ShowAccessLog(this, *record_);
  });
  connect(Button("PassphraseButton"), &QPushButton::clicked, this, [this] {
    access_.Touch();
    app::ChangePassphrase(this, *record_);
  });
  connect(Button("SettingsButton"), &QPushButton::clicked, this,
          [this] { AskIdleMinutes(this, access_); });
  connect(Button("CloseButton"), &QPushButton::clicked, this, &QDialog::reject);
  // Locked, the record's data is wiped: so is what this window shows.
  connect(&access_, &app::RecordAccess::Locked, this, [this] {
    // The list is cut from the index first, because it reads patient lines from there whenever the
    // view asks for a cell. With record_ null, Search does nothing and ShowPatient only clears.
    model_->SetIndex(nullptr, today_);
    record_ = nullptr;
    reject();
  });
}

TPatients::~TPatients() = default;

// Returns null for a name not in kButtons; the callers use the result without a test, so the names
// must match.
QPushButton* TPatients::Button(const char* name) const {
  return findChild<QPushButton*>(QString::fromLatin1(name));
}

// Prepares the window for one showing. The record must stay alive while the window uses it, since
// only its address is kept. show names a patient to select, if the list has them; currentHasResult
// tells whether "Comparar com a atual" can be offered.
void TPatients::Load(records::Record& record, std::chrono::year_month_day today,
                     std::optional<records::PatientKey> show, bool currentHasResult) {
  record_ = &record;
  today_ = today;
  noted_.clear();
  currentHasResult_ = currentHasResult;
  // What the other chairs stored since the list was last read (the clinic's server); the list as
  // it was when the server does not answer.
  try {
    record.Refresh();
  } catch (const records::RecordError& error) {
    platform::ShowStopMessage(this, QString::fromStdString(error.what()));
  }
  model_->SetIndex(&record.Patients(), today);
  // Clearing a non-empty field would emit textChanged and run Search; clearing an empty one would
  // not. With signals blocked, the explicit call below is the only one in both cases.
  search_->blockSignals(true);
  search_->clear();
  search_->blockSignals(false);
  Search(QString());
  if (show) {
    // Search with no text has just filled the rows; if it left the patient out, RowOf gives -1 and
    // nothing is selected here.
    const int row = model_->RowOf(*show);
    if (row >= 0) {
      patientList_->selectRow(row);
      patientList_->scrollTo(model_->index(row, 0));
    }
  }
}

void TPatients::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  search_->setFocus();
}

void TPatients::Search(const QString& typed) {
  if (record_ == nullptr)
    return;
  access_.Touch();
  model_->SetFound(record_->Patients().Find(typed.toStdString()));
  const int count = model_->rowCount();
  found_->setText(count == 0   ? QStringLiteral("Nenhum paciente")
                  : count == 1 ? QStringLiteral("1 paciente")
                               : QStringLiteral("%1 pacientes").arg(count));
  // Resetting the model drops the current row without emitting currentRowChanged, so the previous
  // patient's visits would stay on view; they are cleared by hand.
  ShowPatient(0);
  // The one patient found is the one looked for: their visits and trend show at once.
  if (count == 1)
    patientList_->selectRow(0);
}

// Shows a patient and their history below the list; key 0 shows none. Both members are emptied
// first, so visits of the previous patient cannot remain beside the new name.
void TPatients::ShowPatient(records::PatientKey key) {
  patient_ = {};
  history_.clear();
  if (key != 0 && record_ != nullptr) {
    access_.Touch();
    try {
      patient_ = record_->Patient(key);
      history_ = record_->History(key);
      // The access log says whose record was looked at, once a showing of the window.
      if (noted_.insert(key).second)
        record_->Note(records::LogAction::OpenPatient, key);
    } catch (const records::RecordError& error) {
      platform::ShowStopMessage(this, QString::fromStdString(error.what()));
      // Patient may have succeeded before History failed, so both are emptied: the lower half
      // shows a whole patient or none.
      patient_ = {};
      history_.clear();
    }
  }
  patientLabel_->setText(
      patient_.key != 0
          ? QStringLiteral("Avaliações de %1").arg(QString::fromStdString(patient_.data.name))
          : QString());
  ShowVisits();
}

void TPatients::ShowVisits() {
  visits_->clearContents();
  visits_->setRowCount(static_cast<int>(history_.size()));
  for (std::size_t i = 0; i < history_.size(); ++i) {
    const QStringList cells = VisitCells(history_[i]);
    for (int c = 0; c < kVisitColumnCount; ++c)
      visits_->setItem(
          static_cast<int>(i), c,
          Cell(cells[c], c == kDate || c == kChance ? Qt::AlignCenter : Qt::AlignLeft));
  }
  std::vector<chart::TrendPoint> points;
  // A visit whose assessment computes no result keeps its table row but gets no point: four
  // visits, one without a result, make four rows and three points.
  for (const records::HistoryEntry& entry : history_) {
    const RiskModel::Assessment& assessment = entry.latest.visit.assessment;
    if (const std::optional<RiskModel::SectorResult> result = RiskModel::ResultOf(assessment))
      points.push_back({assessment.date, RiskModel::PercentsBySector(*result)});
  }
  trend_->SetPoints(std::move(points));
  // The latest visit is chosen: the one most often opened or compared.
  if (!history_.empty())
    visits_->selectRow(static_cast<int>(history_.size()) - 1);
  // Called outright because the selection signal may not come, for instance when the history is
  // empty, and some buttons depend on patient_ rather than on the selection.
  UpdateButtons();
}

// selectedRows promises no order; sorted, rows clicked as 4 then 1 come back as 1, 4, which
// CompareTwo relies on.
std::vector<int> TPatients::ChosenVisitRows() const {
  std::vector<int> rows;
  for (const QModelIndex& index : visits_->selectionModel()->selectedRows())
    rows.push_back(index.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

// Opening, correcting and comparing with the current assessment need exactly one visit, comparing
// two needs exactly two. A new assessment and an export need only a patient, so a patient without
// visits still has them.
void TPatients::UpdateButtons() {
  const std::size_t chosen = ChosenVisitRows().size();
  const bool patient = patient_.key != 0;
  Button("OpenButton")->setEnabled(chosen == 1);
  Button("CorrectButton")->setEnabled(chosen == 1);
  Button("CompareButton")->setEnabled(chosen == 1 && currentHasResult_);
  Button("CompareTwoButton")->setEnabled(chosen == 2);
  Button("NewAssessmentButton")->setEnabled(patient);
  Button("ExportButton")->setEnabled(patient);
}

// Points into history_, so it is valid only until another patient is shown or the list is searched
// again. Null after a new assessment, which stores -1.
const records::HistoryEntry* TPatients::ChosenVisit() const {
  if (chosenVisit_ < 0 || static_cast<std::size_t>(chosenVisit_) >= history_.size())
    return nullptr;
  return &history_[static_cast<std::size_t>(chosenVisit_)];
}

// Closes with the result if its condition holds, otherwise does nothing: a new assessment needs a
// patient, the other results exactly one selected visit. The row is noted before done, so
// ChosenVisit answers once the window has closed.
void TPatients::Finish(int result) {
  const std::vector<int> rows = ChosenVisitRows();
  if (result == kNewAssessment ? patient_.key == 0 : rows.size() != 1)
    return;
  chosenVisit_ = result == kNewAssessment ? -1 : rows.front();
  done(result);
}

void TPatients::CompareTwo() {
  const std::vector<int> rows = ChosenVisitRows();
  if (rows.size() != 2)
    return;
  access_.Touch();
  // In the order of their days, the earlier first.
  const RiskModel::Assessment& earlier =
      history_[static_cast<std::size_t>(rows[0])].latest.visit.assessment;
  const RiskModel::Assessment& later =
      history_[static_cast<std::size_t>(rows[1])].latest.visit.assessment;
  if (!RiskModel::ResultOf(earlier) || !RiskModel::ResultOf(later))
    return;
  // Created at the first use, owned by this window and reused; Load gives it the two visits before
  // each showing.
  if (comparison_ == nullptr)
    comparison_ = new TComparison(this);
  comparison_->Load(earlier, later, today_);
  platform::ExecModal(*comparison_);
}
