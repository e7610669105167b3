/*
 * Builds the main window and carries its data from the controls to the model and back to the
 * chart. The constructor lays out and connects the controls, then FormCreate sets the starting
 * state. A change in a score field or selector goes through ValidateAndApply into RiskModel, and
 * the count of missing scores that comes back tells PaintPie whether to show the chart or the
 * notice. Layout runs from AlignControls to Panel4Resize when the central panel changes size.
 * Toolbar commands that need a dialog do nothing while its pointer in dialogs_ is null.
 */
#include "app/My_pie.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QResizeEvent>
#include <QShortcut>
#include <QToolButton>

#include "advice/AdviceScores.h"
#include "advice/ComposeAdvice.h"
#include "app/About.h"
#include "app/AdjustmentBox.h"
#include "app/Advicedl.h"
#include "app/ChartLines.h"
#include "app/Helpbox.h"
#include "app/MainLayout.h"
#include "app/Panel.h"
#include "app/ScoreField.h"
#include "app/Shape.h"
#include "app/SpinButton.h"
#include "chart/PieFlytt.h"
#include "model/RiskModel.h"
#include "platform/Dialogs.h"
#include "platform/Hints.h"
#include "platform/Labels.h"
#include "platform/Screen.h"
#include "report/InputId.h"
#include "report/NotesCommand.h"
#include "report/PrintCommand.h"
#include "report/Printval.h"

namespace {

constexpr int kToolbarHeight = 42;
// Takes effect in step 8 of FormCreate; the constructor's own AlignControls call still uses the
// width factorsPanelWidth_ starts with.
constexpr int kFactorsPanelWidth = 235;
const QColor kHintColour(255, 255, 128);

}  // namespace

// AlignControls, ConnectHandlers and FormCreate dereference the panels, fields and buttons, so
// they have to follow the Build calls.
TForm1::TForm1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral(" Odontorisco - Avaliação do Risco de Cárie"));
  QFont font(QStringLiteral("System"));
  font.setPixelSize(13);
  setFont(font);
  platform::SetBlackText(*this);

  BuildToolbar();
  BuildFactorRows();
  BuildCentralArea();
  BuildExplanationBox();
  SetTabOrder();

  // Stored outer bounds: (1, 2), 907 x 678.
  move(1, 2);
  // resize() takes the size without the window frame, while the stored bounds include it. Both
  // side frames come off the width; the top and bottom frames and the caption come off the height.
  resize(907 - 2 * kFrameWidth, 678 - 2 * kFrameWidth - kCaptionHeight);
  AlignControls();

  ConnectHandlers();
  FormCreate();
}

// The hint facility is reached through a shared instance and not owned by the window, so the
// handler is taken out here instead of staying behind with a pointer to a destroyed form.
TForm1::~TForm1() {
  platform::HintFacility::Instance().SetHintHandler({});
}

// n counts from 1, as in the command names: 7 gives speedButton_[6]. The index is not checked.
QToolButton* TForm1::SpeedButton(int n) const {
  return speedButton_[n - 1];
}

// The three tables are parallel to maskEdit_ and spinButton_: entry k holds the handlers numbered
// k + 1. A factor row added or moved must change at the same place in all of them.
void TForm1::ConnectHandlers() {
  using Handler = void (TForm1::*)();
  static constexpr Handler kChange[10] = {
      &TForm1::MaskEdit1Change_Exit, &TForm1::MaskEdit2Change_Exit, &TForm1::MaskEdit3Change_Exit,
      &TForm1::MaskEdit4Change_Exit, &TForm1::MaskEdit5Change_Exit, &TForm1::MaskEdit6Change_Exit,
      &TForm1::MaskEdit7Change_Exit, &TForm1::MaskEdit8Change_Exit, &TForm1::MaskEdit9Change_Exit,
      &TForm1::MaskEdit10Change_Exit};
  static constexpr Handler kUp[10] = {&TForm1::SpinButton1UpClick, &TForm1::SpinButton2UpClick,
                                      &TForm1::SpinButton3UpClick, &TForm1::SpinButton4UpClick,
                                      &TForm1::SpinButton5UpClick, &TForm1::SpinButton6UpClick,
                                      &TForm1::SpinButton7UpClick, &TForm1::SpinButton8UpClick,
                                      &TForm1::SpinButton9UpClick, &TForm1::SpinButton10UpClick};
  static constexpr Handler kDown[10] = {
      &TForm1::SpinButton1DownClick, &TForm1::SpinButton2DownClick, &TForm1::SpinButton3DownClick,
      &TForm1::SpinButton4DownClick, &TForm1::SpinButton5DownClick, &TForm1::SpinButton6DownClick,
      &TForm1::SpinButton7DownClick, &TForm1::SpinButton8DownClick, &TForm1::SpinButton9DownClick,
      &TForm1::SpinButton10DownClick};
  for (int k = 0; k < 10; ++k) {
    // textChanged is also raised by setText, unlike textEdited. That is how a spin step gets into
    // the model: StepUp and StepDown only change the text, and this connection validates and
    // applies it.
    connect(maskEdit_[k], &QLineEdit::textChanged, this, kChange[k]);
    // Leaving a field runs the same check again, so a text that was refused is reported once more
    // when the focus moves on.
    connect(maskEdit_[k], &TScoreField::Exited, this, kChange[k]);
    connect(spinButton_[k], &TSpinButton::UpClick, this, kUp[k]);
    connect(spinButton_[k], &TSpinButton::DownClick, this, kDown[k]);
  }
  connect(comboBox1_, &TAdjustmentBox::Changed, this, &TForm1::ComboBox1Change);
  connect(comboBox2_, &TAdjustmentBox::Changed, this, &TForm1::ComboBox2Change);

  using Command = void (TForm1::*)(QObject*);
  // Pairs a button's number with its command. The numbers are 1-based and need not be in order,
  // since the loop looks each button up by number.
  const std::pair<int, Command> commands[] = {
      {1, &TForm1::SpeedButton1Click}, {4, &TForm1::SpeedButton4Click},
      {2, &TForm1::SpeedButton2Click}, {3, &TForm1::SpeedButton3Click},
      {8, &TForm1::SpeedButton8Click}, {5, &TForm1::SpeedButton5Click},
      {7, &TForm1::SpeedButton7Click}};
  for (const auto& [number, command] : commands) {
    QToolButton* button = speedButton_[number - 1];
    // The lambda holds its own copy of the member pointer, because the loop variable is gone by
    // the time the button is clicked. The button passes itself as the command's sender.
    connect(button, &QToolButton::clicked, this,
            [this, button, command = command] { (this->*command)(button); });
  }

  // Keyboard shortcuts of the commonest commands. Each one clicks its button, so a disabled
  // button (print before there is a chart) ignores its shortcut too.
  const std::pair<QKeySequence, int> shortcuts[] = {{QKeySequence(Qt::Key_F1), 3},
                                                    {QKeySequence(Qt::CTRL | Qt::Key_N), 4},
                                                    {QKeySequence(Qt::CTRL | Qt::Key_P), 7}};
  for (const auto& [keys, number] : shortcuts) {
    auto* shortcut = new QShortcut(keys, this);
    QToolButton* button = speedButton_[number - 1];
    connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
  }
}

// Sets the starting state in numbered steps whose order counts. The choices are set in step 3
// because PaintPie, reached from step 6, asks whether they are defined. created_ turns true only
// in step 8, after the creation layout, so that no earlier AlignControls call can run the resize
// rules.
void TForm1::FormCreate() {
  // 1. The display's colour depth, for the swatches below.
  const int bitsPerPixel = platform::DisplayBitsPerPixel();
  // 2.
  memo1_->hide();
  // 3.
  RiskModel::SetCountryChoice(RiskModel::kStandardSample);
  RiskModel::SetGroupChoice(RiskModel::kStandardSample);
  // 4. The notes start empty.
  notes_.Clear();
  // 5.
  comboBox1_->SetText(comboBox1_->itemText(0));
  comboBox2_->SetText(comboBox2_->itemText(0));
  // 6. The preset clinical judgement reaches the model; with nine blanks the notice shows.
  ValidateAndApply(*maskEdit_[9], 3, 10);
  // 7.
  ApplyCreationLayout();
  // 8. Widening the factor panel shrinks the central panel, whose resize rules then apply.
  created_ = true;
  // AlignControls runs inside this call. With created_ now true, a central panel whose size
  // differs from lastCentralSize_ goes on to Panel4Resize, which replaces the positions set in
  // step 7.
  SetFactorsPanelWidth(kFactorsPanelWidth);
  // 9.
  InstallAppHint();
  platform::HintFacility::Instance().SetHintColour(kHintColour);
  // 10., 11.
  memo1_->hide();
  // Placed again here so that the box has its position and stacking even if step 8 found no new
  // size and skipped Panel4Resize.
  PlaceExplanationBox();
  // 12.
  ColourSwatches(bitsPerPixel);
}

// Works on the four legend swatches by index. From 16 bits per pixel up they get the exact colours
// through a wide pen; below that, plain brush colours that a small palette can show.
void TForm1::ColourSwatches(int bitsPerPixel) {
  if (bitsPerPixel >= 16) {
    // A 12-pixel outline in the chart's sector colours covers nearly the whole swatch.
    shape_[0]->SetPen(12, QColor(100, 169, 50));
    shape_[1]->SetPen(12, QColor(102, 102, 255));
    shape_[2]->SetPen(12, QColor(255, 102, 102));
    shape_[3]->SetPen(12, QColor(117, 219, 249));
  } else {
    shape_[0]->SetBrushColour(QColor(0, 128, 0));
    shape_[1]->SetBrushColour(QColor(0, 0, 255));
    shape_[2]->SetBrushColour(QColor(255, 0, 0));
    shape_[3]->SetBrushColour(QColor(0, 128, 255));
    // The fourth swatch alone also has its pen width set to 0; its pen colour is read back and
    // passed in unchanged.
    shape_[3]->SetPen(0, shape_[3]->PenColour());
  }
}

// Used once, from FormCreate. Unlike ResizeLayout, CreationLayout does not take the screen width
// into account.
void TForm1::ApplyCreationLayout() {
  const app::CentralLayout layout =
      app::CreationLayout(panel4_->size(), panel6_->size(), panel7_->size());
  panel6_->move(panel6_->x(), layout.legendTop);
  pieFlytt1_->setGeometry(layout.chart);
  panel7_->move(layout.notice);
}

// Called by AlignControls, not by Qt, after panel4_ has its new geometry; the layout is computed
// from that size. The legend panel moves only vertically, keeping its x.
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
  memo1_->move(app::ExplanationBoxPlace(OuterHeight(), memo1_->height(), panel6_->width()));
  // Siblings overlap in stacking order, so the box is raised to keep the panels from covering it
  // when it is shown.
  memo1_->raise();
}

// Sets the handler anew on each call, so repeated calls from resizing are harmless. The QPointer
// turns null when the form is destroyed, and the handler then does nothing.
void TForm1::InstallAppHint() {
  platform::HintFacility::Instance().SetHintHandler([self = QPointer<TForm1>(this)] {
    if (self)
      self->AppHint();
  });
}

// The box follows the current hint: it is visible while the hint text is exactly "M1" and hidden
// for any other, including none.
void TForm1::AppHint() {
  memo1_->setVisible(platform::HintFacility::Instance().CurrentHint() == QLatin1String("M1"));
}

void TForm1::SetFactorsPanelWidth(int width) {
  factorsPanelWidth_ = width;
  AlignControls();
}

// Takes the place of a Qt layout: every geometry is derived from the window's current size and
// factorsPanelWidth_, so it can be called at any time after the panels exist.
void TForm1::AlignControls() {
  const app::AlignedRegions regions = app::AlignRegions(size(), kToolbarHeight, factorsPanelWidth_);
  panel3_->setGeometry(regions.toolbar);
  panel2_->setGeometry(regions.factors);
  panel4_->setGeometry(regions.central);
  // The selectors' panel keeps to the toolbar's right edge, inside its bevel.
  const int bevel = panel3_->BevelWidth();
  // The right edge ends one bevel inside the toolbar. With a toolbar 42 high and a bevel of 2, the
  // panel starts at y = 2 and is 38 high.
  panel5_->setGeometry(panel3_->width() - bevel - panel5_->width(), bevel, panel5_->width(),
                       panel3_->height() - 2 * bevel);
  // Skipped during construction and when the central size is unchanged. The new size is stored
  // before the call, so a nested pass with the same size stops here.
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
  QWidget::closeEvent(event);
  // Closed is what ends the program, as Run switches off quitting on the last closed window. A
  // refused close must therefore not raise it.
  if (event->isAccepted())
    emit Closed();
}

// Switches between two exclusive states: chart shown with buttons 7 and 5 enabled, or notice shown
// with both disabled. Up to three missing scores still give a chart; with four, the notice
// appears.
void TForm1::PaintPie(std::uint8_t missingCount) {
  // The model has adjustment values only for the three items; with the empty fourth item or an
  // edited text the results are not recomputed, so the notice is shown.
  const bool chart = missingCount < 4 && RiskModel::ChoicesDefined();
  if (chart) {
    for (QLabel* line : noticeLabel_)
      line->hide();
    pieFlytt1_->show();
    panel7_->hide();
    speedButton_[7 - 1]->setEnabled(true);
    speedButton_[5 - 1]->setEnabled(true);
    // Reads the percentages the model holds now, so SetScore must have run first; ValidateAndApply
    // keeps that order.
    pieFlytt1_->LoadValues(app::ChartLines(RiskModel::ChancePercent(),
                                           RiskModel::CircumstancesPercent(),
                                           RiskModel::SusceptibilityPercent(),
                                           RiskModel::BacteriaPercent(), RiskModel::DietPercent()));
  } else {
    for (QLabel* line : noticeLabel_)
      line->show();
    pieFlytt1_->hide();
    panel7_->show();
    speedButton_[7 - 1]->setEnabled(false);
    speedButton_[5 - 1]->setEnabled(false);
  }
}

// --- Toolbar commands ---

void TForm1::SpeedButton1Click(QObject*) {
  close();
}

void TForm1::SpeedButton4Click(QObject*) {
  // New patient.
  if (!dialogs_.patientIdent)
    return;
  // The command gets pointers to the live fields and labels, so what it writes there shows at
  // once, and a changed score text passes through the textChanged handlers.
  NewPatientTargets targets{};
  for (int k = 1; k <= 10; ++k)
    targets.scoreFields[k - 1] = maskEdit_[k - 1];
  targets.setGroupText = [this](const QString& text) { comboBox1_->SetText(text); };
  targets.summary = IdentificationLabels();
  NewPatientCommand(notes_, *dialogs_.patientIdent, targets);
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
    NotesCommand(*dialogs_.patientIdent, notes_, IdentificationLabels());
}

void TForm1::SpeedButton5Click(QObject*) {
  // Interpretation and proposed measures: composed for the fields' scores and the model's
  // chance, then shown modally; the result of the window is not used.
  if (!dialogs_.advice)
    return;
  std::vector<std::string> lines;
  // The scores come from the field texts at the moment of the click. The lines are composed and
  // set before the window opens, so it does not show those of an earlier assessment.
  ComposeAdvice(AdviceScoresFromTexts(FieldTexts()), lines);
  dialogs_.advice->SetAdviceLines(lines);
  platform::ExecModal(*dialogs_.advice);
}

// Copies the texts of the fields and selectors, then passes the advice window as two functions,
// one to set its lines and one to read them back as displayed. Both dialogs are needed, even if
// only the report ends up being printed.
void TForm1::SpeedButton7Click(QObject*) {
  if (!dialogs_.advice || !dialogs_.printDlg)
    return;
  report::PrintFieldTexts fields;
  for (int k = 1; k <= 10; ++k)
    fields.scoreText[k - 1] = maskEdit_[k - 1]->text();
  // The numbering is crossed: comboBox2_ holds the country and comboBox1_ the group, as in their
  // change handlers.
  fields.countryText = comboBox2_->currentText();
  fields.groupText = comboBox1_->currentText();
  TAdvice* advice = dialogs_.advice;
  const report::AdviceMemo memo{
      [advice](const std::vector<std::string>& lines) { advice->SetAdviceLines(lines); },
      [advice] { return advice->DisplayedLines(); }};
  report::RunPrintCommand(fields, notes_, *dialogs_.printDlg, memo, openPrinter_, this);
}

SummaryLabels TForm1::IdentificationLabels() const {
  return {identLabel_[0], identLabel_[1], identLabel_[2], identLabel_[3]};
}

std::array<std::string, 10> TForm1::FieldTexts() const {
  std::array<std::string, 10> texts;
  for (int k = 1; k <= 10; ++k)
    texts[k - 1] = maskEdit_[k - 1]->text().toStdString();
  return texts;
}
