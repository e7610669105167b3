#include "app/window/My_pie.h"

#include <algorithm>
#include <filesystem>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRect>
#include <QResizeEvent>
#include <QScreen>
#include <QSize>
#include <QToolButton>

#include "app/commands/Messages.h"
#include "app/commands/NotesCommand.h"
#include "app/commands/PreviewCommand.h"
#include "app/commands/PrintCommand.h"
#include "app/commands/PrintSteps.h"
#include "app/commands/SavePdfCommand.h"
#include "app/commands/SpreadsheetCommand.h"
#include "app/controls/AdjustmentBox.h"
#include "app/controls/ChartLines.h"
#include "app/controls/Panel.h"
#include "app/controls/ScoreField.h"
#include "app/controls/Shape.h"
#include "app/controls/SpinButton.h"
#include "app/dialogs/About.h"
#include "app/dialogs/Advicedl.h"
#include "app/dialogs/Helpbox.h"
#include "app/dialogs/InputId.h"
#include "app/dialogs/OpenAssessment.h"
#include "app/dialogs/PdfPatient.h"
#include "app/dialogs/Printval.h"
#include "app/documents/Documents.h"
#include "app/records/PatientsWindow.h"
#include "app/records/RecordAccess.h"
#include "app/records/StoreCommand.h"
#include "app/simulation/Comparison.h"
#include "app/simulation/Simulation.h"
#include "app/training/TrainingCases.h"
#include "app/training/WindowPlace.h"
#include "app/window/MainLayout.h"
#include "chart/PieFlytt.h"
#include "model/AssessmentCode.h"
#include "model/RiskModel.h"
#include "model/Simulation.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/Hints.h"
#include "platform/Labels.h"
#include "platform/Screen.h"
#include "training/CaseFolder.h"

namespace {

constexpr int kToolbarHeight = 42;
constexpr int kFactorsPanelWidth = 235;

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral(" Odontorisco - Avaliação do Risco de Cárie"));
  setFont(platform::PixelFont(platform::kSystemFace, platform::kWindowTextPixels));
  platform::SetBlackText(*this);

  BuildToolbar();
  scoreColumn_ = new TScoreColumn(this, session_);
  BuildCentralArea();
  SetTabOrder();

  move(kStoredBounds.topLeft());
  resize(kStoredClientSize);
  AlignControls();

  ConnectHandlers();
  FormCreate();
}

TForm1::~TForm1() = default;

QToolButton* TForm1::SpeedButton(int n) const {
  for (const app::ToolbarButton& b : app::kToolbarButtons)
    if (b.number == n)
      return CommandButton(b.command);
  return nullptr;
}

void TForm1::ConnectHandlers() {
  connect(scoreColumn_, &TScoreColumn::ScoresChanged, this, &TForm1::PaintPie);
  connect(comboBox1_, &TAdjustmentBox::Changed, this, &TForm1::ComboBox1Change);
  connect(comboBox2_, &TAdjustmentBox::Changed, this, &TForm1::ComboBox2Change);
  connect(&session_, &app::PatientSession::AssessmentOpened, this, &TForm1::ShowOpenedAssessment);
  connect(&session_, &app::PatientSession::PreviousChanged, this, &TForm1::ShowPrevious);

  // Each command runs from its action: its button, its shortcut (the window's), or any menu that
  // shows it. A disabled action (print before there is a chart) ignores its shortcut too.
  for (const app::ToolbarButton& b : app::kToolbarButtons) {
    QAction* action = CommandAction(b.command);
    addAction(action);
    connect(action, &QAction::triggered, this,
            [this, command = b.command] { RunCommand(command, CommandButton(command)); });
  }
}

void TForm1::NewPatientShortcut() {
  // The command asks, as a click on its button does.
  CommandAction(app::Command::NewPatient)->trigger();
}

bool TForm1::MayDiscardPatient(Discarding why) {
  if (!session_.HoldsUnsavedData())
    return true;
  const char* question = why == Discarding::ForExit ? app::kExitQuestion : app::kNewPatientQuestion;
  return platform::AskYesNo(this, QString::fromUtf8(question));
}

void TForm1::RunCommand(app::Command command, QObject* sender) {
  switch (command) {
    case app::Command::Exit:
      return SpeedButton1Click(sender);
    case app::Command::NewPatient:
      return SpeedButton4Click(sender);
    case app::Command::About:
      return SpeedButton2Click(sender);
    case app::Command::Help:
      return SpeedButton3Click(sender);
    case app::Command::Notes:
      return SpeedButton8Click(sender);
    case app::Command::Interpretation:
      return SpeedButton5Click(sender);
    case app::Command::Print:
      return SpeedButton7Click(sender);
    case app::Command::SavePdf:
      return SpeedButton9Click(sender);
    case app::Command::Preview:
      return SpeedButton10Click(sender);
    case app::Command::Simulation:
      return SpeedButton11Click(sender);
    case app::Command::OpenAssessment:
      return SpeedButton12Click(sender);
    case app::Command::Compare:
      return SpeedButton13Click(sender);
    case app::Command::Store:
      return SpeedButton16Click(sender);
    case app::Command::Patients:
      return SpeedButton17Click(sender);
    case app::Command::EvaluateSpreadsheet:
      return SpeedButton14Click(sender);
    case app::Command::Training:
      return SpeedButton15Click(sender);
  }
}

void TForm1::FormCreate() {
  // The colour depth is read before anything is shown: the swatches follow it.
  const int bitsPerPixel = platform::DisplayBitsPerPixel();
  // Both selectors start on the standard sample, in the session and on screen.
  session_.SetCountryChoice(RiskModel::kStandardSample);
  session_.SetGroupChoice(RiskModel::kStandardSample);
  comboBox1_->SetText(comboBox1_->itemText(0));
  comboBox2_->SetText(comboBox2_->itemText(0));
  // The preset clinical judgement reaches the model; with nine blanks the notice shows.
  scoreColumn_->MaskEditChange_Exit(NumberOf(RiskFactor::ClinicalJudgement));
  ApplyCreationLayout();
  // Widening the factor panel shrinks the central panel, whose resize rules then apply.
  created_ = true;
  SetFactorsPanelWidth(kFactorsPanelWidth);
  InstallAppHint();
  platform::HintFacility::Instance().SetHintColour(platform::ToQColor(kHintBackground));
  PlaceExplanationBox();
  ColourSwatches(bitsPerPixel);
}

void TForm1::ColourSwatches(int bitsPerPixel) {
  for (const SectorFacts& sector : kSectors) {
    TShape& swatch = *shape_[IndexOf(sector.sector)];
    // A swatch keeps its stored look where the colour does not depend on the depth.
    if (sector.colour == sector.simpleColour)
      continue;
    if (bitsPerPixel >= 16) {
      // A 12-pixel outline in the chart's sector colour covers nearly the whole swatch.
      swatch.SetPen(12, platform::ToQColor(sector.colour));
    } else {
      swatch.SetBrushColour(platform::ToQColor(sector.simpleColour));
    }
  }
  if (bitsPerPixel < 16) {
    TShape& susceptibility = *shape_[IndexOf(Sector::Susceptibility)];
    susceptibility.SetPen(0, susceptibility.PenColour());
  }
}

void TForm1::ApplyCreationLayout() {
  const app::CentralLayout layout =
      app::CreationLayout(panel4_->size(), panel6_->size(), panel7_->size());
  panel6_->move(panel6_->x(), layout.legendTop);
  pieFlytt1_->setGeometry(layout.chart);
  panel7_->move(layout.notice);
}

void TForm1::Panel4Resize() {
  const app::CentralLayout layout =
      app::ResizeLayout(panel4_->size(), panel6_->size(), panel7_->size(), platform::ScreenWidth());
  panel6_->move(panel6_->x(), layout.legendTop);
  pieFlytt1_->setGeometry(layout.chart);
  panel7_->move(layout.notice);
  InstallAppHint();
  PlaceExplanationBox();
}

void TForm1::PlaceExplanationBox() {
  if (memo1_ == nullptr)
    return;  // placed when made
  memo1_->move(app::ExplanationBoxPlace(OuterHeight(), memo1_->height(), panel6_->width()));
  memo1_->raise();
}

void TForm1::InstallAppHint() {
  // Installing it again keeps the one connection.
  connect(&platform::HintFacility::Instance(), &platform::HintFacility::HintChanged, this,
          &TForm1::AppHint, Qt::UniqueConnection);
}

void TForm1::AppHint() {
  // The explanation of the yellow sector shows only while its legend row's hint is current.
  const bool explain =
      platform::HintFacility::Instance().CurrentHint() == QLatin1String(kExplanationHint);
  if (explain)
    ExplanationBox()->show();
  else if (memo1_ != nullptr)
    memo1_->hide();
}

QPlainTextEdit* TForm1::Memo1() {
  return ExplanationBox();
}

void TForm1::SetFactorsPanelWidth(int width) {
  factorsPanelWidth_ = width;
  AlignControls();
}

void TForm1::AlignControls() {
  const app::AlignedRegions regions = app::AlignRegions(size(), kToolbarHeight, factorsPanelWidth_);
  panel3_->setGeometry(regions.toolbar);
  scoreColumn_->setGeometry(regions.factors);
  panel4_->setGeometry(regions.central);
  // The selectors' panel keeps to the toolbar's right edge, inside its bevel, and a pixel above
  // the bottom line, which a fractional display scale would otherwise let it cover.
  const int bevel = panel3_->BevelWidth();
  panel5_->setGeometry(panel3_->width() - bevel - panel5_->width(), bevel, panel5_->width(),
                       panel3_->height() - 2 * bevel - 1);
  if (created_ && panel4_->size() != lastCentralSize_) {
    lastCentralSize_ = panel4_->size();
    Panel4Resize();
  }
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  AlignControls();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // The exit button and the window's close button alike: the patient is not lost unasked.
  if (!MayDiscardPatient(Discarding::ForExit)) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
  if (!event->isAccepted())
    return;
  // The record's keys go before the program does.
  if (recordAccess_)
    recordAccess_->Lock();
  emit Closed();
}

void TForm1::PaintPie(std::uint8_t missingCount) {
  // The model has adjustment values only for the three items; with the empty fourth item or an
  // edited text the results are not recomputed, and the notice says which selector lacks a choice.
  const RiskModel::FactorStore& store = session_.Store();
  const RiskModel::ChartNotice notice =
      RiskModel::NoticeFor(missingCount, store.CountryChoice(), store.GroupChoice());
  const bool chart = notice == RiskModel::ChartNotice::None;
  ShowNotice(notice);
  pieFlytt1_->setVisible(chart);
  panel7_->setVisible(!chart);
  for (const app::Command command : app::kChartCommands)
    CommandAction(command)->setEnabled(chart);
  CommandAction(app::Command::Compare)->setEnabled(chart && session_.Previous().has_value());
  if (chart)
    pieFlytt1_->LoadValues(app::ChartLines(store.SectorPercents()));
  // What the chart shows, for a screen reader; a hidden chart says nothing.
  pieFlytt1_->setAccessibleName(chart ? app::ChartText(store.SectorPercents()) : QString());
}

// --- Toolbar commands ---

void TForm1::SpeedButton1Click(QObject*) {
  close();
}

void TForm1::SpeedButton4Click(QObject*) {
  // New patient.
  if (MayDiscardPatient())
    StartNewPatient();
}

void TForm1::StartNewPatient() {
  if (!dialogs_.patientIdent)
    return;
  NewPatientTargets targets{};
  for (int k = 1; k <= kFactorCount; ++k)
    targets.scoreFields[k - 1] = MaskEdit(k);
  targets.setGroupText = [this](const QString& text) { comboBox1_->SetText(text); };
  targets.summary = IdentificationLabels();
  NewPatientCommand(session_, *dialogs_.patientIdent, targets);
  // The open dialog keeps the code last typed or read for this patient only.
  if (openAssessment_)
    openAssessment_->Reset();
}

void TForm1::SpeedButton2Click(QObject*) {
  if (dialogs_.aboutBox)
    ShowAbout(*dialogs_.aboutBox);
}

void TForm1::SpeedButton3Click(QObject*) {
  if (dialogs_.helpBox1)
    ShowHelp(*dialogs_.helpBox1);
}

void TForm1::SpeedButton8Click(QObject*) {
  if (dialogs_.patientIdent)
    NotesCommand(*dialogs_.patientIdent, session_, IdentificationLabels());
}

void TForm1::SpeedButton5Click(QObject*) {
  // Interpretation and proposed measures: composed for the current assessment, then shown
  // modally; the result of the window is not used.
  if (!dialogs_.advice)
    return;
  const RiskModel::Assessment assessment = CurrentAssessment();
  const std::optional<RiskModel::SectorResult> result = RiskModel::ResultOf(assessment);
  if (!result)
    return;
  dialogs_.advice->SetAdviceLines(app::AdviceFor(assessment, *result));
  platform::ExecModal(*dialogs_.advice);
}

void TForm1::SpeedButton7Click(QObject*) {
  if (!dialogs_.advice || !dialogs_.printDlg)
    return;
  if (const auto request = CurrentDocumentRequest(*dialogs_.advice, *dialogs_.printDlg))
    app::RunPrintCommand(*request, *dialogs_.printDlg, printers_, this);
}

void TForm1::SpeedButton9Click(QObject*) {
  if (!dialogs_.advice || !dialogs_.printDlg)
    return;
  const auto request = CurrentDocumentRequest(*dialogs_.advice, *dialogs_.printDlg);
  if (!request)
    return;
  const std::optional<app::DocumentSet> saved =
      app::RunSavePdfCommand(*request, *dialogs_.printDlg, lastPdfFolder_, this);
  // Saved is what the file holds: the interpretation alone holds neither the score table nor
  // the comments, so the patient would still be lost.
  if (saved && app::KeepThePatient(*saved))
    session_.MarkSaved();
}

void TForm1::SpeedButton10Click(QObject*) {
  if (!dialogs_.advice || !dialogs_.printDlg)
    return;
  if (const auto request = CurrentDocumentRequest(*dialogs_.advice, *dialogs_.printDlg))
    app::RunPreviewCommand(*request, *dialogs_.printDlg, this);
}

RiskModel::Assessment TForm1::CurrentAssessment() const {
  return session_.CurrentVisit(app::Today()).assessment;
}

std::optional<app::DocumentRequest> TForm1::CurrentDocumentRequest(
    TAdvice& advice, const TPrintDlg& printDlg) const {
  // The assessment is of the day the notes give, when they give one, else of today.
  const RiskModel::Visit visit = session_.CurrentVisit(app::Today());
  const std::optional<RiskModel::SectorResult> result = RiskModel::ResultOf(visit.assessment);
  if (!result)
    return std::nullopt;
  app::DocumentRequest request;
  request.assessment = visit.assessment;
  request.result = *result;
  request.notes = visit.notes;
  const std::vector<std::string> advised = app::AdviceFor(request.assessment, request.result);
  // The advice window holds the advice last composed, printed or not.
  advice.SetAdviceLines(advised);
  request.adviceLines = advice.DisplayedLinesOf(advised);
  request.chosen = app::ChoiceOf(printDlg);
  request.previous = session_.Previous();
  request.history = session_.History();
  return request;
}

void TForm1::SpeedButton11Click(QObject*) {
  // The simulation works on a copy of the scores and choices the chart was computed from.
  const RiskModel::Assessment now = CurrentAssessment();
  if (!RiskModel::ResultOf(now))
    return;
  // Made on first use, so that start-up does not build a window it may never show.
  if (!simulation_) {
    simulation_ = std::make_unique<TSimulation>();
    simulation_->SetPrinterFactory(
        [this](const platform::PrinterChoice& choice) { return printers_.open(choice); });
    simulation_->SharePdfFolder(lastPdfFolder_);
  }
  simulation_->Load(now.Inputs());
  simulation_->SetPatient(session_.Notes());
  platform::ExecModal(*simulation_);
}

void TForm1::SpeedButton12Click(QObject*) {
  // Made on first use, so that start-up does not build a window it may never show.
  if (!openAssessment_)
    openAssessment_ = std::make_unique<TOpenAssessment>(this);
  const int result = platform::ExecModal(*openAssessment_);
  if (result != TOpenAssessment::kOpen && result != TOpenAssessment::kCompare)
    return;
  const RiskModel::DecodeResult decoded = openAssessment_->Decoded();
  if (decoded.status != RiskModel::CodeStatus::Valid)
    return;
  if (result == TOpenAssessment::kCompare) {
    session_.SetPrevious(decoded.assessment);
    SpeedButton13Click();
    return;
  }
  // One question before anything changes; "Não" keeps the scores, the notes, the previous
  // assessment and the summary as they are.
  if (app::HoldsEnteredData(session_.Store().StoredScores(), session_.Notes()) &&
      !platform::AskYesNo(this, QString::fromUtf8(app::kOpenAssessmentQuestion)))
    return;
  RiskModel::VisitNotes patient = openAssessment_->PatientOfCode();
  // What was read from the PDF is shown before it replaces the notes, to confirm or correct it;
  // Cancel keeps everything as it was.
  if (!patient.IsEmpty()) {
    TPdfPatient confirm(this);
    confirm.Load(patient, openAssessment_->PdfNameOfCode());
    if (platform::ExecModal(confirm) != QDialog::Accepted)
      return;
    patient = confirm.Patient();
  }
  OpenAssessment(decoded.assessment);
  // The patient the saved document names; the date and the comments stay in the old document.
  if (patient.IsEmpty())
    return;
  RiskModel::VisitNotes notes = session_.Notes();
  notes.patient = patient.patient;
  notes.examiner = patient.examiner;
  session_.SetNotes(notes);
  // The new patient's notes have no date: the summary's date keeps its first caption.
  ShowCaptions(IdentificationLabels(), CaptionsFor(notes, InitialCaptions()));
}

void TForm1::OpenAssessment(const RiskModel::Assessment& opened) {
  // A new patient first, without asking again: the notes, the summary and the fields start
  // afresh.
  StartNewPatient();
  session_.Open(opened);
}

void TForm1::ShowOpenedAssessment(const RiskModel::Assessment& opened) {
  // The choices through the selectors' own change handling, before the scores that they adjust.
  const std::pair<TAdjustmentBox*, std::uint8_t> choices[] = {{comboBox2_, opened.country},
                                                              {comboBox1_, opened.group}};
  for (const auto& [box, choice] : choices) {
    if (choice < 1 || choice > 3)
      continue;
    box->SetText(box->itemText(choice - 1));
  }
  ComboBox2Change();
  ComboBox1Change();
  // Each score as if typed: the field's text goes through its own check and reaches the model.
  for (int k = 1; k <= kFactorCount; ++k)
    MaskEdit(k)->setText(QString::fromStdString(opened.scores[static_cast<std::size_t>(k - 1)]));
}

void TForm1::SpeedButton13Click(QObject*) {
  const RiskModel::Assessment now = CurrentAssessment();
  const std::optional<RiskModel::Assessment>& previous = session_.Previous();
  if (!previous || !RiskModel::ResultOf(now) || !RiskModel::ResultOf(*previous))
    return;
  if (!comparison_)
    comparison_ = std::make_unique<TComparison>(this);
  comparison_->Load(*previous, now, app::Today());
  platform::ExecModal(*comparison_);
}

void TForm1::SpeedButton14Click(QObject*) {
  if (!spreadsheet_) {
    spreadsheet_ = std::make_unique<app::SpreadsheetCommand>(this);
    spreadsheet_->OnFinished([this](const batch::RunReport&) {
      CommandAction(app::Command::EvaluateSpreadsheet)->setEnabled(true);
    });
  }
  if (spreadsheet_->Start())
    CommandAction(app::Command::EvaluateSpreadsheet)->setEnabled(false);
}

void TForm1::SpeedButton15Click(QObject*) {
  // Made on first use, with the bank installed beside the program.
  if (!training_) {
    const std::filesystem::path folder =
        training::InstalledCaseFolder(QCoreApplication::applicationDirPath().toStdString());
    training_ = std::make_unique<TTrainingCases>(
        session_, QString::fromStdString(folder.lexically_normal().string()));
    const QScreen* screen = this->screen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect();
    const QSize extra = frameGeometry().size() - size();
    training_->resize(TTrainingCases::kWidth,
                      std::min(TTrainingCases::kHeight, available.height() - extra.height()));
    training_->move(
        app::TrainingWindowPlace(available, frameGeometry(), training_->size() + extra));
  }
  training_->show();
  training_->raise();
  training_->activateWindow();
}

void TForm1::SpeedButton16Click(QObject*) {
  if (!RiskModel::ResultOf(CurrentAssessment()))
    return;
  records::Record* record = UseRecord();
  if (record == nullptr)
    return;
  const app::StoreOutcome outcome = app::StoreCurrentVisit(this, *record, session_, app::Today());
  // A correction that came too late: the patient's history shows the newer version.
  if (outcome.conflictOf)
    ShowPatients(outcome.conflictOf);
}

void TForm1::SpeedButton17Click(QObject*) {
  ShowPatients(std::nullopt);
}

records::Record* TForm1::UseRecord() {
  if (!recordAccess_)
    recordAccess_ = std::make_unique<app::RecordAccess>(nullptr, recordOpener_);
  return recordAccess_->Use(this);
}

void TForm1::ShowPatients(std::optional<std::int64_t> show) {
  records::Record* record = UseRecord();
  if (record == nullptr)
    return;
  if (!patients_) {
    patients_ = std::make_unique<TPatients>(this, *recordAccess_);
    const QScreen* screen = this->screen();
    const QSize extra = frameGeometry().size() - size();
    patients_->resize(app::SizeWithin(QSize(TPatients::kWidth, TPatients::kHeight),
                                      screen != nullptr ? screen->availableGeometry() : QRect(),
                                      extra));
  }
  patients_->Load(*record, app::Today(), show,
                  RiskModel::ResultOf(CurrentAssessment()).has_value());
  const int result = platform::ExecModal(*patients_);
  switch (result) {
    case TPatients::kOpen:
    case TPatients::kCorrect:
      // One question before anything changes, as when opening an assessment by its code.
      if (session_.HoldsUnsavedData() &&
          !platform::AskYesNo(this, QString::fromUtf8(app::kOpenAssessmentQuestion)))
        return;
      return OpenStoredVisit(*patients_, result == TPatients::kCorrect);
    case TPatients::kCompare:
      if (const records::HistoryEntry* chosen = patients_->ChosenVisit()) {
        session_.SetPrevious(chosen->latest.visit.assessment);
        SpeedButton13Click();
      }
      return;
    case TPatients::kNewAssessment: {
      if (!MayDiscardPatient())
        return;
      StartNewPatient();
      const records::StoredPatient& patient = patients_->ChosenPatient();
      RiskModel::VisitNotes notes;
      notes.patient = {patient.data.name, patient.data.ident};
      session_.SetNotes(notes);
      ShowCaptions(IdentificationLabels(), CaptionsFor(notes, InitialCaptions()));
      session_.SetLink({patient.key, 0, false});
      std::vector<RiskModel::Visit> history;
      for (const records::HistoryEntry& visit : patients_->ChosenHistory())
        history.push_back(visit.latest.visit);
      session_.SetHistory(std::move(history));
      return;
    }
    default:
      return;
  }
}

void TForm1::OpenStoredVisit(const TPatients& chosen, bool correcting) {
  const records::HistoryEntry* entry = chosen.ChosenVisit();
  if (entry == nullptr)
    return;
  const RiskModel::Visit& stored = entry->latest.visit;
  OpenAssessment(stored.assessment);
  // The notes as stored; a visit stored without a typed date keeps the day it was of.
  RiskModel::VisitNotes notes = stored.notes;
  if (notes.dateText.empty())
    notes.dateText = DateText(stored.assessment.date).toStdString();
  session_.SetNotes(notes);
  ShowCaptions(IdentificationLabels(), CaptionsFor(notes, InitialCaptions()));
  // The visit before it, when there is one, is the one to compare with.
  std::vector<RiskModel::Visit> history;
  for (const records::HistoryEntry& visit : chosen.ChosenHistory()) {
    if (&visit == entry && !history.empty())
      session_.SetPrevious(history.back().assessment);
    history.push_back(visit.latest.visit);
  }
  session_.SetHistory(std::move(history));
  session_.SetLink({chosen.ChosenPatient().key, entry->latest.key, correcting});
  // As stored: New and Exit have nothing to ask about.
  session_.MarkSaved();
}

void TForm1::ShowPrevious() {
  const std::optional<RiskModel::Assessment>& previous = session_.Previous();
  if (previous)
    previousLabel_->setText(QStringLiteral("Anterior:\n") + DateText(previous->date));
  previousLabel_->setVisible(previous.has_value());
  CommandAction(app::Command::Compare)
      ->setEnabled(previous.has_value() && pieFlytt1_->isVisibleTo(this));
}

SummaryLabels TForm1::IdentificationLabels() const {
  return {identLabel_[0], identLabel_[1], identLabel_[2], identLabel_[3]};
}

void TForm1::ComboBox2Change() {
  session_.SetCountryChoice(static_cast<std::uint8_t>(comboBox2_->ItemIndex() + 1));
  scoreColumn_->MaskEdit1Change_Exit();
}

void TForm1::ComboBox1Change() {
  session_.SetGroupChoice(static_cast<std::uint8_t>(comboBox1_->ItemIndex() + 1));
  scoreColumn_->MaskEdit1Change_Exit();
}
