#include "app/records/AccessLogWindow.h"

#include <algorithm>
#include <cstddef>
#include <set>

#include <QBoxLayout>
#include <QColor>
#include <QComboBox>
#include <QDateTime>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QTableWidget>
#include <QTableWidgetItem>
#include <QVariant>

#include "app/commands/SavePdfCommand.h"
#include "app/dialogs/DialogParts.h"
#include "app/training/WindowPlace.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"

namespace {

const QString kDocumentName = QStringLiteral("Registro de acessos");
constexpr QSize kWindowSize{860, 560};
constexpr QSize kFrameExtra{16, 40};

QLocale Brazilian() {
  return QLocale(QLocale::Portuguese, QLocale::Brazil);
}

QDateTime LocalTimeOf(records::StoredAt when) {
  return QDateTime::fromSecsSinceEpoch(when).toLocalTime();
}

QTableWidgetItem* Cell(const QString& text) {
  auto* item = new QTableWidgetItem(text);  // shown as plain text
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

struct ActionName {
  records::LogAction action;
  const char* text;
};
constexpr ActionName kActionNames[] = {
    {records::LogAction::CreateRecord, "Prontuário criado"},
    {records::LogAction::Unlock, "Prontuário aberto"},
    {records::LogAction::FailedUnlock, "Tentativa de abrir com senha errada"},
    {records::LogAction::OpenPatient, "Paciente aberto"},
    {records::LogAction::CreatePatient, "Paciente cadastrado"},
    {records::LogAction::Store, "Consulta guardada"},
    {records::LogAction::Correct, "Consulta corrigida"},
    {records::LogAction::Export, "Dados exportados"},
    {records::LogAction::Backup, "Cópia de segurança feita"},
    {records::LogAction::Restore, "Cópia de segurança restaurada"},
    {records::LogAction::ChangePassphrase, "Senha trocada"},
};

}  // namespace

QString ActionText(records::LogAction action) {
  for (const ActionName& name : kActionNames)
    if (name.action == action)
      return QString::fromUtf8(name.text);
  return QString();
}

TAccessLog::TAccessLog(records::Record& record, QWidget* parent)
    : QDialog(parent), log_(record.AccessLog()), check_(record.CheckLog()) {
  setObjectName(QStringLiteral("AccessLog"));
  setWindowTitle(kDocumentName);
  if (record.IsUnlocked()) {
    const records::PatientIndex& patients = record.Patients();
    for (std::size_t k = 0; k < patients.Size(); ++k) {
      const records::PatientLine& line = patients.Line(k);
      names_.insert(line.key, QString::fromStdString(line.name));
    }
  }

  QVBoxLayout* column = DialogColumn(*this, 8);
  warning_ = NewCaption(*this);
  warning_->setObjectName(QStringLiteral("ChainWarning"));
  QPalette palette = warning_->palette();
  palette.setColor(QPalette::WindowText, QColor(0xa0, 0x10, 0x10));
  warning_->setPalette(palette);
  QFont bold = warning_->font();
  bold.setBold(true);
  warning_->setFont(bold);
  if (!check_.intact)
    warning_->setText(QStringLiteral("Atenção: o registro de acessos foi alterado fora do "
                                     "programa a partir da entrada nº %1 (uma entrada "
                                     "modificada, retirada ou fora de ordem). Dessa entrada em "
                                     "diante, o registro não é confiável.")
                          .arg(check_.brokenAt));
  warning_->setVisible(!check_.intact);
  column->addWidget(warning_);

  auto* filters = new QHBoxLayout;
  patient_ = new QComboBox(this);
  patient_->setObjectName(QStringLiteral("PatientFilter"));
  patient_->addItem(QStringLiteral("Todos os pacientes"));
  std::set<records::PatientKey> keys;
  for (const records::LogEntry& entry : log_)
    if (entry.patient)
      keys.insert(*entry.patient);
  QList<std::pair<QString, records::PatientKey>> patients;
  for (const records::PatientKey key : keys)
    patients.append({PatientText(key), key});
  std::sort(patients.begin(), patients.end(), [](const auto& a, const auto& b) {
    return QString::localeAwareCompare(a.first, b.first) < 0;
  });
  for (const auto& [text, key] : patients)
    patient_->addItem(text, QVariant::fromValue(key));
  day_ = new QComboBox(this);
  day_->setObjectName(QStringLiteral("DayFilter"));
  day_->addItem(QStringLiteral("Todos os dias"));
  std::set<QDate> days;
  for (const records::LogEntry& entry : log_)
    days.insert(LocalTimeOf(entry.when).date());
  for (auto day = days.rbegin(); day != days.rend(); ++day)
    day_->addItem(Brazilian().toString(*day, QStringLiteral("dd/MM/yyyy")), *day);
  filters->addWidget(new QLabel(QStringLiteral("Paciente:"), this));
  filters->addWidget(patient_, 1);
  filters->addSpacing(12);
  filters->addWidget(new QLabel(QStringLiteral("Dia:"), this));
  filters->addWidget(day_);
  column->addLayout(filters);

  const QStringList header = report::AccessLogHeader();
  entries_ = new QTableWidget(0, static_cast<int>(header.size()), this);
  entries_->setObjectName(QStringLiteral("Entries"));
  entries_->setHorizontalHeaderLabels(header);
  entries_->verticalHeader()->hide();
  entries_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  entries_->setSelectionBehavior(QAbstractItemView::SelectRows);
  entries_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  entries_->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
  entries_->verticalHeader()->setDefaultSectionSize(22);
  column->addWidget(entries_, 1);
  summary_ = NewCaption(*this);
  summary_->setObjectName(QStringLiteral("Summary"));
  column->addWidget(summary_);

  savePdf_ = NewButton(*this, QStringLiteral("Salvar como PDF"), "SavePdfBtn");
  QPushButton* close = NewButton(*this, QStringLiteral("Fechar"), "CloseBtn", true);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(savePdf_);
  buttons->addStretch(1);
  buttons->addWidget(close);
  column->addLayout(buttons);

  connect(patient_, &QComboBox::currentIndexChanged, this, [this] { Show(); });
  connect(day_, &QComboBox::currentIndexChanged, this, [this] { Show(); });
  connect(savePdf_, &QPushButton::clicked, this, [this] { SavePdf(); });
  connect(close, &QPushButton::clicked, this, &QDialog::accept);

  const QScreen* screen = parent != nullptr ? parent->screen() : nullptr;
  resize(app::SizeWithin(kWindowSize, screen != nullptr ? screen->availableGeometry() : QRect(),
                         kFrameExtra));
  Show();
}

QString TAccessLog::PatientText(records::PatientKey key) const {
  const auto name = names_.constFind(key);
  return name != names_.constEnd() ? *name : QStringLiteral("nº %1").arg(key);
}

void TAccessLog::Show() {
  const QVariant patient = patient_->currentData();
  const QVariant day = day_->currentData();
  shown_.clear();
  for (const records::LogEntry& entry : log_) {
    if (patient.isValid() && entry.patient != patient.value<records::PatientKey>())
      continue;
    const QDateTime when = LocalTimeOf(entry.when);
    if (day.isValid() && when.date() != day.toDate())
      continue;
    shown_.append({QString::number(entry.sequence),
                   Brazilian().toString(when, QStringLiteral("dd/MM/yyyy HH:mm")),
                   QString::fromStdString(entry.who), ActionText(entry.what),
                   entry.patient ? PatientText(*entry.patient) : QString()});
  }
  entries_->setRowCount(static_cast<int>(shown_.size()));
  for (int r = 0; r < shown_.size(); ++r) {
    // The entries from the first that does not follow the chain on, tinted.
    const bool doubtful = !check_.intact && shown_[r].value(0).toLongLong() >= check_.brokenAt;
    for (int c = 0; c < shown_[r].size(); ++c) {
      QTableWidgetItem* item = Cell(shown_[r][c]);
      if (doubtful)
        item->setBackground(QColor(0xf8, 0xdc, 0xdc));
      entries_->setItem(r, c, item);
    }
  }
  entries_->scrollToBottom();
  summary_->setText(log_.empty() ? QStringLiteral("O registro ainda não tem entradas.")
                                 : QStringLiteral("%1 de %2 entradas (%3).")
                                       .arg(shown_.size())
                                       .arg(log_.size())
                                       .arg(FilterText()));
}

QString TAccessLog::FilterText() const {
  const QString patient = patient_->currentIndex() > 0
                              ? QStringLiteral("paciente: %1").arg(patient_->currentText())
                              : QStringLiteral("todos os pacientes");
  const QString day = day_->currentIndex() > 0 ? QStringLiteral("dia %1").arg(day_->currentText())
                                               : QStringLiteral("todos os dias");
  return patient + QStringLiteral("; ") + day;
}

report::AccessLogDocument TAccessLog::Document() const {
  report::AccessLogDocument document;
  document.printedAt =
      Brazilian().toString(QDateTime::currentDateTime(), QStringLiteral("dd/MM/yyyy HH:mm"));
  document.summary << summary_->text();
  document.warning = warning_->text();
  document.rows = shown_;
  return document;
}

void TAccessLog::SavePdf() {
  const report::AccessLogDocument document = Document();
  app::SavePdf(
      QString(), kDocumentName, QDate::currentDate(), platform::PdfIdentity{},
      [&document](platform::PrinterService& pdf) { report::PrintAccessLog(document, pdf); },
      lastFolder_, this);
}
