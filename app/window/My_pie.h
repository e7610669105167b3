#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include "app/documents/DocumentRequest.h"
#include "app/session/PatientSession.h"
#include "app/window/ScoreColumn.h"
#include "app/window/Toolbar.h"
#include "common/Factors.h"
#include "common/Sectors.h"
#include "model/Assessment.h"
#include "model/ChartNotice.h"
#include "platform/PrinterService.h"

class QAction;
class QCloseEvent;
class QLabel;
class QPlainTextEdit;
class QResizeEvent;
class QToolButton;
class TAboutBox;
class TAdjustmentBox;
class TAdvice;
class TComparison;
namespace records {
class Record;
}
namespace app {
class RecordAccess;
class SpreadsheetCommand;
}  // namespace app
class TOpenAssessment;
class TPatients;
class THelpBox1;
class TPatientIdent;
class TPrintDlg;
class TSimulation;
class TTrainingCases;
struct SummaryLabels;
class TBevel;
class TPanel;
class TPieFlytt;
class TShape;

// The main window, Form1: the toolbar with the two adjustment selectors on top, the ten factor
// rows on the right, and in the centre the chart (or the notice asking for more scores), the
// legend and the identification summary. Every control carries its name as objectName.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Builds the controls with their stored properties, then runs FormCreate.
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The stored outer bounds, and the client area they stand for: a 4-pixel frame on every side
  // and a 19-pixel caption.
  static constexpr QRect kStoredBounds{1, 2, 907, 678};
  static constexpr int kFrameWidth = 4;
  static constexpr int kCaptionHeight = 19;
  static constexpr QSize kStoredClientSize{
      kStoredBounds.width() - 2 * kFrameWidth,
      kStoredBounds.height() - 2 * kFrameWidth - kCaptionHeight};
  // The size (of its client area) that every dialog of the program keeps within at a scale of 1;
  // the comparison window is the widest and the tallest of them (with the notice of a previous
  // assessment later than the current one), still lower than the main window.
  static constexpr QSize kDialogExtent{812, 626};
  // The screen the program needs at a scale of 1: from the screen's corner to the far corner of
  // the main window's client area at the stored place, with a pixel more that the rounding of
  // the scaled place and size may take, and room for the largest dialog. The frames and captions
  // around the windows are the window manager's, drawn at the display's own size rather than at
  // the program's scale, and are not counted; the available area the scale is fitted to leaves
  // out the desktop's panels.
  static constexpr QSize ScreenExtent() {
    return {std::max(kStoredBounds.left() + kStoredClientSize.width() + 1, kDialogExtent.width()),
            std::max(kStoredBounds.top() + kStoredClientSize.height() + 1, kDialogExtent.height())};
  }
  int OuterHeight() const { return height() + 2 * kFrameWidth + kCaptionHeight; }

  // The hint of the circumstances legend row. It is not a text to read: while it is the current
  // hint, AppHint shows the explanation box in place of a pop-up.
  static constexpr const char* kExplanationHint = "M1";

  // --- Controls, for the commands of the other windows (factor and row numbers from 1) ---
  TScoreColumn* ScoreColumn() const { return scoreColumn_; }
  TScoreField* MaskEdit(int k) const { return scoreColumn_->MaskEdit(k); }
  TSpinButton* SpinButton(int k) const { return scoreColumn_->SpinButton(k); }
  QLabel* CaptionLabel(int k) const { return scoreColumn_->CaptionLabel(k); }  // Label1..Label10
  QLabel* ScaleLabel(int k) const { return scoreColumn_->ScaleLabel(k); }      // Label11..Label20
  TAdjustmentBox* ComboBox1() const { return comboBox1_; }                     // "Grupo"
  TAdjustmentBox* ComboBox2() const { return comboBox2_; }                     // "País/Área"
  TPieFlytt* PieFlytt1() const { return pieFlytt1_; }
  // The explanation box of the yellow sector, made hidden, with its font and text, when first
  // asked for or shown.
  QPlainTextEdit* Memo1();
  // The simulation window, made when the simulation is first opened; nullptr until then.
  TSimulation* Simulation() const { return simulation_.get(); }
  // The open dialog and the comparison window, made when first used; nullptr until then.
  TOpenAssessment* OpenAssessmentDialog() const { return openAssessment_.get(); }
  TComparison* Comparison() const { return comparison_.get(); }
  // The assessment opened to compare with, kept until a new patient; and the label that shows
  // its date on the toolbar (PreviousLabel).
  const std::optional<RiskModel::Assessment>& PreviousAssessment() const {
    return session_.Previous();
  }
  QLabel* PreviousLabel() const { return previousLabel_; }
  // The action of a command, and the toolbar button that shows it.
  QAction* CommandAction(app::Command command) const {
    return commandAction_[app::IndexOf(command)];
  }
  QToolButton* CommandButton(app::Command command) const {
    return commandButton_[app::IndexOf(command)];
  }
  // SpeedButton1..SpeedButton17; nullptr for a number without a button (there is no
  // SpeedButton6).
  QToolButton* SpeedButton(int n) const;
  // The identification summary: Label33 "Nome", Label34 "Nº. de Ident", Label35 "Data",
  // Label36 "Examinador".
  QLabel* Label33() const { return identLabel_[0]; }
  QLabel* Label34() const { return identLabel_[1]; }
  QLabel* Label35() const { return identLabel_[2]; }
  QLabel* Label36() const { return identLabel_[3]; }
  TPanel* Panel2() const { return scoreColumn_; }
  TPanel* Panel3() const { return panel3_; }
  TPanel* Panel4() const { return panel4_; }
  TPanel* Panel6() const { return panel6_; }
  TPanel* Panel7() const { return panel7_; }
  TPanel* Panel12() const { return panel12_; }
  // The legend swatches Shape1..Shape5.
  TShape* Shape(int n) const { return shape_[n - 1]; }

  // The patient this window works on: the scores, the notes, the previous assessment and what
  // was last saved. Each window has its own.
  app::PatientSession& Session() { return session_; }
  const app::PatientSession& Session() const { return session_; }
  // The visit's notes, filled by the notes command and read by the print command.
  const RiskModel::VisitNotes& Notes() const { return session_.Notes(); }

  // The dialogs the toolbar commands show. They are created after the main window (in the
  // start-up order) and handed over here; a command whose dialog is missing does nothing.
  struct Dialogs {
    TAboutBox* aboutBox = nullptr;
    THelpBox1* helpBox1 = nullptr;
    TPatientIdent* patientIdent = nullptr;
    TAdvice* advice = nullptr;
    TPrintDlg* printDlg = nullptr;
  };
  void AttachDialogs(const Dialogs& dialogs) { dialogs_ = dialogs; }
  // The printers the print command offers and prints on (the patient's page goes to the default
  // one): the system's unless a test says otherwise.
  void SetPrinters(platform::Printers printers) { printers_ = std::move(printers); }
  // How the patient's record is opened on first use (app::RecordAccess::Opener): the local
  // record unless a test says otherwise.
  void SetRecordOpener(std::function<std::unique_ptr<records::Record>()> open) {
    recordOpener_ = std::move(open);
  }

  // --- Chart update: the chart or the notice, after every accepted score ---
  void PaintPie(std::uint8_t missingCount);

  // --- Notifications ---
  void FormCreate();
  void Panel4Resize();
  void AppHint();

  void ComboBox1Change();
  void ComboBox2Change();
  // Ctrl+N: the new-patient command, after a question when it would discard entered data.
  void NewPatientShortcut();
  // Whether the current patient may be discarded: true when nothing would be lost (nothing
  // entered, or nothing changed since it was last saved as PDF), else the user's answer to the
  // question ("Não" the default, also for Escape): the new-patient command's, or, on the way out
  // of the program, the exit question.
  enum class Discarding { ForNewPatient, ForExit };
  bool MayDiscardPatient(Discarding why = Discarding::ForNewPatient);

  // --- Toolbar commands ---
  // Runs the command's handler, as a click on its button does.
  void RunCommand(app::Command command, QObject* sender = nullptr);
  void SpeedButton1Click(QObject* sender = nullptr);   // exit
  void SpeedButton4Click(QObject* sender = nullptr);   // new patient
  void SpeedButton2Click(QObject* sender = nullptr);   // about
  void SpeedButton3Click(QObject* sender = nullptr);   // help
  void SpeedButton8Click(QObject* sender = nullptr);   // patient notes
  void SpeedButton5Click(QObject* sender = nullptr);   // interpretation and proposed measures
  void SpeedButton7Click(QObject* sender = nullptr);   // print
  void SpeedButton9Click(QObject* sender = nullptr);   // save as PDF
  void SpeedButton10Click(QObject* sender = nullptr);  // print preview

  // The simulation of preventive measures.
  void SpeedButton11Click(QObject* sender = nullptr);
  // Opening an assessment by its code (Ctrl+O), and the comparison with the previous one. Opening
  // asks once, before anything changes, when it would discard entered scores or notes; a patient
  // read from a PDF is shown to confirm or correct (TPdfPatient) before it replaces the notes.
  // "Não" or Cancel on the way changes nothing.
  void SpeedButton12Click(QObject* sender = nullptr);
  void SpeedButton13Click(QObject* sender = nullptr);
  // "Avaliar planilha...": a spreadsheet of children assessed in a thread of its own.
  void SpeedButton14Click(QObject* sender = nullptr);
  // The training cases, in a window of their own beside this one; the student scores a case here.
  void SpeedButton15Click(QObject* sender = nullptr);
  // The training cases' window, made when first opened; nullptr until then.
  TTrainingCases* TrainingCases() const { return training_.get(); }
  // "Guardar" (Ctrl+S): the current visit into the patient's record (app/records/StoreCommand.h);
  // the record is opened and unlocked on first use.
  void SpeedButton16Click(QObject* sender = nullptr);
  // "Pacientes" (Ctrl+L): the record's patients and their visits (TPatients). What the user
  // chose there comes back here: a visit opened (after the question when unsaved data would be
  // lost), opened for a correction, compared with the current assessment, or a new assessment of
  // the patient.
  void SpeedButton17Click(QObject* sender = nullptr);
  // The way to the record and the Pacientes window, made when first used; nullptr until then.
  app::RecordAccess* RecordAccess() const { return recordAccess_.get(); }
  TPatients* PatientsWindow() const { return patients_.get(); }
  // Makes the assessment the current one, without asking: a new patient starts (StartNewPatient),
  // the session takes the assessment, and its scores go through the score fields and its choices
  // through the selectors, as if typed and picked; the notes start empty. It becomes the
  // previous assessment too.
  void OpenAssessment(const RiskModel::Assessment& opened);
  // The new-patient command's work, without its question.
  void StartNewPatient();

 signals:
  // The window was closed: the program ends.
  void Closed();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Building the controls with their stored properties (My_pieControls.cpp).
  void BuildToolbar();
  void BuildCentralArea();
  void BuildLegend();
  void BuildNotice();
  void ShowNotice(RiskModel::ChartNotice notice);
  QPlainTextEdit* ExplanationBox();
  void SetTabOrder();
  void ConnectHandlers();
  // The controls follow an assessment the session opened: its choices through the selectors, then
  // its scores through the score fields.
  void ShowOpenedAssessment(const RiskModel::Assessment& opened);
  // The previous assessment's date on the toolbar, and the comparison's button.
  void ShowPrevious();
  // The record, opened and unlocked on first use; nullptr when the user gave up or it cannot be
  // opened.
  records::Record* UseRecord();
  // The Pacientes window, on `show`'s history when given, and what the user chose there.
  void ShowPatients(std::optional<std::int64_t> show);
  // Makes the visit the Pacientes window chose current, with its notes, linked to its patient and
  // version (for a correction when `correcting`), the patient's history kept for the report.
  void OpenStoredVisit(const TPatients& chosen, bool correcting);

  // Places the aligned panels in the client area; runs Panel4Resize when the central panel's
  // size changes (once the window has been created).
  void AlignControls();
  void SetFactorsPanelWidth(int width);
  void PlaceExplanationBox();
  void InstallAppHint();
  void ApplyCreationLayout();
  void ColourSwatches(int bitsPerPixel);
  // Label33..Label36, for the notes and new-patient commands.
  SummaryLabels IdentificationLabels() const;
  // What is assessed now: the scores and choices the session holds (those the chart shows), dated
  // the visit's day, as every document and window dates it.
  RiskModel::Assessment CurrentAssessment() const;
  // The print commands' request for the current assessment, with the notes, the advice (which the
  // advice window then holds too) and the print dialog's choices; nothing when the assessment
  // computes no result.
  std::optional<app::DocumentRequest> CurrentDocumentRequest(TAdvice& advice,
                                                             const TPrintDlg& printDlg) const;

  // First, so that it outlives every control that writes to it.
  app::PatientSession session_;

  TPanel* panel3_ = nullptr;
  TPanel* panel4_ = nullptr;
  TPanel* panel5_ = nullptr;
  TPanel* panel6_ = nullptr;
  TPanel* panel7_ = nullptr;
  TPanel* panel12_ = nullptr;
  TBevel* bevel1_ = nullptr;
  std::array<QAction*, app::kCommandCount> commandAction_{};      // by command
  std::array<QToolButton*, app::kCommandCount> commandButton_{};  // by command
  QLabel* label21_ = nullptr;
  QLabel* label22_ = nullptr;
  TAdjustmentBox* comboBox1_ = nullptr;
  TAdjustmentBox* comboBox2_ = nullptr;
  TScoreColumn* scoreColumn_ = nullptr;  // Panel2
  std::array<QLabel*, 4> identLabel_{};
  TPieFlytt* pieFlytt1_ = nullptr;
  std::array<TPanel*, kSectorCount> legendRow_{};  // Panel1, Panel8, Panel9, Panel10, Panel11
  std::array<TShape*, kSectorCount> shape_{};
  std::array<QLabel*, kSectorCount> legendCaption_{};  // Label23..Label27
  std::array<QLabel*, 5> noticeLabel_{};               // Label28..Label32
  // Made on first use (ExplanationBox): most sessions never show it, and start-up is spared the
  // text editor's setup and code.
  QPlainTextEdit* memo1_ = nullptr;

  int factorsPanelWidth_ = 224;  // stored; FormCreate widens it
  bool created_ = false;
  QSize lastCentralSize_;
  Dialogs dialogs_;
  platform::Printers printers_;
  std::unique_ptr<TSimulation> simulation_;
  std::unique_ptr<TOpenAssessment> openAssessment_;
  std::unique_ptr<TComparison> comparison_;
  std::unique_ptr<app::SpreadsheetCommand> spreadsheet_;
  std::unique_ptr<TTrainingCases> training_;
  std::function<std::unique_ptr<records::Record>()> recordOpener_;
  std::unique_ptr<app::RecordAccess> recordAccess_;
  std::unique_ptr<TPatients> patients_;
  QLabel* previousLabel_ = nullptr;
  QString lastPdfFolder_;  // where the last PDF of this run was saved
};
