// Keyboard use: the toolbar by Tab, Space and Enter, the command shortcuts, and Enter and Escape
// in every dialog, shown through the real modal loop.
#include <functional>
#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "PrintCommandFixture.h"
#include "app/controls/AdjustmentBox.h"
#include "app/dialogs/About.h"
#include "app/dialogs/Advicedl.h"
#include "app/dialogs/Helpbox.h"
#include "app/dialogs/InputId.h"
#include "app/dialogs/Printval.h"
#include "app/dialogs/Tsmcode.h"
#include "platform/PrinterService.h"

namespace {

// The main window with its dialogs attached; every modal showing is recorded and answered with
// Cancel instead of blocking.
class KeyboardTest : public MainWindowTest {
 protected:
  TForm1& OpenWithDialogs() {
    TForm1& f = Open();
    f.AttachDialogs({&about, &help, &notes, &advice, &printDlg});
    f.SetPrinters(print_test::TestPrinters([](const platform::PrinterChoice&) {
      return std::make_unique<platform::RecordingPrinter>();
    }));
    platform::SetModalHandler([this](QDialog& dialog) {
      shown << dialog.objectName();
      return int(QDialog::Rejected);
    });
    return f;
  }

  // Seven given scores (with the preset clinical judgement): the chart is drawn and the advice
  // and print buttons are enabled.
  void GiveSevenScores() {
    for (int k = 1; k <= 6; ++k)
      ClickUp(k);
  }

  TAboutBox about;
  THelpBox1 help;
  TPatientIdent notes;
  TAdvice advice;
  TPrintDlg printDlg;
  QStringList shown;
};

}  // namespace

TEST_F(KeyboardTest, TabReachesEveryEnabledToolbarButtonAfterTheFactorRowsThenTheSelectors) {
  TForm1& f = OpenWithDialogs();
  GiveSevenScores();
  ASSERT_TRUE(f.SpeedButton(7)->isEnabled());
  f.SpinButton(10)->setFocus(Qt::TabFocusReason);
  QStringList order;
  for (int i = 0; i < 16; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* w = QApplication::focusWidget();
    if (qobject_cast<TAdjustmentBox*>(w->parentWidget()) != nullptr)
      w = w->parentWidget();
    order << w->objectName();
  }
  EXPECT_EQ(order, QStringList({"SpeedButton1", "SpeedButton4", "SpeedButton2", "SpeedButton3",
                                "SpeedButton8", "SpeedButton5", "SpeedButton7", "SpeedButton9",
                                "SpeedButton10", "SpeedButton11", "SpeedButton12", "SpeedButton16",
                                "SpeedButton17", "SpeedButton14", "SpeedButton15", "ComboBox2"}));
  // The focused button shows a focus mark.
  const QImage unfocused = f.SpeedButton(4)->grab().toImage();
  f.SpeedButton(4)->setFocus(Qt::TabFocusReason);
  EXPECT_NE(f.SpeedButton(4)->grab().toImage(), unfocused);
  // Shift+Tab walks back from the first button into the factor rows.
  f.SpeedButton(1)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f.SpeedButton(1), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), f.SpinButton(10));
}

TEST_F(KeyboardTest, SpaceEnterAndReturnOnAFocusedToolbarButtonRunItsCommand) {
  TForm1& f = OpenWithDialogs();
  GiveSevenScores();
  const struct {
    int button;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* dialog;
  } cases[] = {
      {3, Qt::Key_Space, Qt::NoModifier, "HelpBox1"},
      {2, Qt::Key_Return, Qt::NoModifier, "AboutBox"},
      {8, Qt::Key_Enter, Qt::KeypadModifier, "PatientIdent"},
      {5, Qt::Key_Return, Qt::NoModifier, "Advice"},
      {7, Qt::Key_Space, Qt::NoModifier, "PrintDlg"},
      {11, Qt::Key_Return, Qt::NoModifier, "Simulation"},
  };
  for (const auto& c : cases) {
    shown.clear();
    QToolButton* button = f.SpeedButton(c.button);
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus()) << c.button;
    QTest::keyClick(button, c.key, c.modifiers);
    EXPECT_EQ(shown, QStringList{QString::fromLatin1(c.dialog)}) << c.button;
  }
  // Enter on the new-patient button blanks the scores, once the question is answered Yes.
  platform::SetQuestionHandler([](const QString&) { return true; });
  f.SpeedButton(4)->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f.SpeedButton(4), Qt::Key_Return);
  EXPECT_EQ(f.MaskEdit(1)->text(), QStringLiteral(" "));
  EXPECT_FALSE(f.SpeedButton(7)->isEnabled());
}

TEST_F(KeyboardTest, ClickingAToolbarButtonLeavesTheFocusInTheScoreField) {
  TForm1& f = OpenWithDialogs();
  f.MaskEdit(4)->setFocus(Qt::TabFocusReason);
  QTest::mouseClick(f.SpeedButton(3), Qt::LeftButton);
  EXPECT_EQ(shown, QStringList{"HelpBox1"});
  EXPECT_EQ(QApplication::focusWidget(), f.MaskEdit(4));
}

TEST_F(KeyboardTest, ShortcutsRunHelpNewPatientAndPrintButNotADisabledCommand) {
  TForm1& f = OpenWithDialogs();
  f.MaskEdit(1)->setFocus(Qt::TabFocusReason);

  QTest::keyClick(f.MaskEdit(1), Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(shown.isEmpty()) << "print is disabled until there is a chart";

  QTest::keyClick(f.MaskEdit(1), Qt::Key_F1);
  EXPECT_EQ(shown, QStringList{"HelpBox1"});

  GiveSevenScores();
  shown.clear();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(shown, QStringList{"PrintDlg"});

  // With scores entered, Ctrl+N asks first; Yes starts the new patient.
  QStringList questions;
  platform::SetQuestionHandler([&questions](const QString& text) {
    questions << text;
    return true;
  });
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(questions.size(), 1);
  for (int k = 1; k <= 9; ++k)
    EXPECT_EQ(f.MaskEdit(k)->text(), QStringLiteral(" ")) << k;
  EXPECT_EQ(f.MaskEdit(10)->text(), QStringLiteral("1"));
  EXPECT_FALSE(ChartShown());
}

TEST_F(KeyboardTest, CtrlNAsksBeforeDiscardingScoresOrNotesAndNoKeepsEverything) {
  TForm1& f = OpenWithDialogs();
  QStringList questions;
  bool answer = false;
  platform::SetQuestionHandler([&](const QString& text) {
    questions << text;
    return answer;
  });
  const auto pressCtrlN = [&f] {
    f.MaskEdit(1)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.MaskEdit(1), Qt::Key_N, Qt::ControlModifier);
  };
  const QString question =
      QStringLiteral("Iniciar um novo paciente? Os escores e as notas atuais serão apagados.");

  // Nothing entered yet: nothing to lose, no question.
  pressCtrlN();
  EXPECT_TRUE(questions.isEmpty());

  // Notes only (the scores as at start): the question comes, and No keeps the notes.
  platform::SetModalHandler([](QDialog& dialog) {
    auto& notesDialog = static_cast<TPatientIdent&>(dialog);
    notesDialog.Edit1()->setText(QStringLiteral("Maria"));
    return int(QDialog::Accepted);
  });
  QTest::mouseClick(f.SpeedButton(8), Qt::LeftButton);
  ASSERT_EQ(f.Notes().patient.name, "Maria");
  pressCtrlN();
  EXPECT_EQ(questions, QStringList{question});
  EXPECT_EQ(f.Notes().patient.name, "Maria");
  EXPECT_EQ(f.Label33()->text(), QStringLiteral("Maria"));

  // Scores and notes: No keeps every score, the chart and the notes.
  GiveSevenScores();
  const QStringList chart = ChartItems();
  questions.clear();
  pressCtrlN();
  EXPECT_EQ(questions, QStringList{question});
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(f.MaskEdit(k)->text(), QStringLiteral("0")) << k;
  EXPECT_TRUE(ChartShown());
  EXPECT_EQ(ChartItems(), chart);
  EXPECT_EQ(f.Notes().patient.name, "Maria");

  // Yes discards them.
  answer = true;
  pressCtrlN();
  EXPECT_EQ(f.MaskEdit(1)->text(), QStringLiteral(" "));
  EXPECT_TRUE(f.Notes().IsEmpty());
  EXPECT_EQ(f.Label33()->text(), QStringLiteral("Nome"));

  platform::SetQuestionHandler({});
}

TEST_F(KeyboardTest, ArrowKeysStepAScoreAgainAndAgainWhereverTheFocusGoes) {
  TForm1& f = OpenWithDialogs();
  // From the spin button: the first step moves the focus to the field, which keeps stepping.
  f.SpinButton(3)->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 3; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(f.MaskEdit(3)->text(), QStringLiteral("2"));
  EXPECT_EQ(Store().StoredScore(3), "2");
  for (int i = 0; i < 5; ++i)  // held at the top of the scale, then down again
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(f.MaskEdit(3)->text(), QStringLiteral("3"));
  for (int i = 0; i < 3; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(f.MaskEdit(3)->text(), QStringLiteral("0"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(f.MaskEdit(3)->text(), QStringLiteral(" "));
  EXPECT_EQ(Store().StoredScore(3), " ");

  // From the field itself, reached by Tab.
  f.MaskEdit(9)->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 3; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
  EXPECT_EQ(f.MaskEdit(9)->text(), QStringLiteral("2")) << "the buffer capacity stops at 2";
  EXPECT_EQ(QApplication::focusWidget(), f.MaskEdit(9));
  EXPECT_TRUE(messages.isEmpty());
}

namespace {

struct DialogKeyCase {
  const char* name;
  // The widget that takes the key once the dialog is shown (empty: the widget the dialog itself
  // focused when it opened).
  std::function<QWidget*(QDialog&)> target;
  Qt::Key key;
  int expected;  // the modal result, or kStaysOpen
};

constexpr int kStaysOpen = -1;

// Shows the dialog through the real modal loop, presses the key in it and returns the modal
// result; a dialog that the key did not close is closed with kStaysOpen. The key is handled
// before keyClick returns, so whether it closed the dialog is known at once, however slowly the
// window came up.
int PressInModalDialog(QDialog& dialog, const std::function<QWidget*(QDialog&)>& target,
                       Qt::Key key) {
  QTimer::singleShot(0, &dialog, [&dialog, &target, key] {
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog)) << dialog.objectName().toStdString();
    QWidget* widget = target ? target(dialog) : dialog.focusWidget();
    if (widget == nullptr) {
      ADD_FAILURE() << "no widget to press in " << dialog.objectName().toStdString();
      dialog.done(kStaysOpen);
      return;
    }
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget, key);
    if (dialog.isVisible())
      dialog.done(kStaysOpen);
  });
  return platform::ExecModal(dialog);
}

}  // namespace

class DialogKeysTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { platform::InstallFontSubstitutions(); }
  TestHooksGuard hooks_;
  void SetUp() override {
    // Escape after editing the notes asks before discarding them: Yes.
    platform::SetQuestionHandler([](const QString&) { return true; });
  }
};

TEST_F(DialogKeysTest, EnterConfirmsAndEscapeCancelsInEveryDialog) {
  TAboutBox about;
  THelpBox1 help;
  TAdvice advice;
  TPatientIdent notes;
  TPrintDlg printDlg;
  auto memoOfAdvice = [&advice](QDialog&) -> QWidget* { return advice.MemoAdvice(); };
  auto memoOfHelp = [&help](QDialog&) -> QWidget* { return help.Memo1(); };
  auto edit = [&notes](int n) {
    return [&notes, n](QDialog&) -> QWidget* {
      QLineEdit* edits[] = {notes.Edit1(), notes.Edit2(), notes.Edit3(), notes.Edit4()};
      return edits[n - 1];
    };
  };
  auto notesMemo = [&notes](QDialog&) -> QWidget* { return notes.SMemo1(); };
  auto checkBox2 = [&printDlg](QDialog&) -> QWidget* { return printDlg.CheckBox2(); };
  auto radioButton2 = [&printDlg](QDialog&) -> QWidget* { return printDlg.RadioButton2(); };

  const struct {
    QDialog* dialog;
    DialogKeyCase c;
  } cases[] = {
      // Advice: Escape has the effect of OK.
      {&advice, {"advice OK", nullptr, Qt::Key_Return, QDialog::Accepted}},
      {&advice, {"advice memo", memoOfAdvice, Qt::Key_Return, QDialog::Accepted}},
      {&advice, {"advice Escape", memoOfAdvice, Qt::Key_Escape, QDialog::Accepted}},
      {&about, {"about OK", nullptr, Qt::Key_Enter, QDialog::Accepted}},
      {&about, {"about Escape", nullptr, Qt::Key_Escape, QDialog::Rejected}},
      {&help, {"help OK", nullptr, Qt::Key_Return, QDialog::Accepted}},
      {&help, {"help memo", memoOfHelp, Qt::Key_Return, QDialog::Accepted}},
      {&help, {"help Escape", memoOfHelp, Qt::Key_Escape, QDialog::Rejected}},
      // Notes: Enter in an edit field is OK; in the memo it starts a new line.
      {&notes, {"notes Edit1", nullptr, Qt::Key_Return, QDialog::Accepted}},
      {&notes, {"notes Edit3", edit(3), Qt::Key_Enter, QDialog::Accepted}},
      {&notes, {"notes Edit4 Escape", edit(4), Qt::Key_Escape, QDialog::Rejected}},
      {&notes, {"notes memo", notesMemo, Qt::Key_Return, kStaysOpen}},
      {&notes, {"notes memo Escape", notesMemo, Qt::Key_Escape, QDialog::Rejected}},
      {&printDlg, {"print OK", nullptr, Qt::Key_Return, QDialog::Accepted}},
      {&printDlg, {"print check box", checkBox2, Qt::Key_Return, QDialog::Accepted}},
      {&printDlg, {"print radio Escape", radioButton2, Qt::Key_Escape, QDialog::Rejected}},
  };
  const int memoBlocks = notes.SMemo1()->blockCount();
  for (const auto& [dialog, c] : cases) {
    EXPECT_EQ(PressInModalDialog(*dialog, c.target, c.key), c.expected) << c.name;
    EXPECT_FALSE(dialog->isVisible()) << c.name;
  }
  EXPECT_EQ(notes.SMemo1()->blockCount(), memoBlocks + 1) << "Enter in the memo starts a line";
}

TEST_F(DialogKeysTest, PrintChoicesAreReachableAndChangeableByKeyboard) {
  TPrintDlg dialog;
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  ASSERT_EQ(QApplication::focusWidget(), dialog.OKBtn());
  // Tab from OK: Cancel, then the choices, back to OK.
  QStringList order;
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    order << QApplication::focusWidget()->objectName();
  }
  EXPECT_EQ(order, QStringList({"CancelBtn", "CheckBox1", "CheckBox2", "RadioButton1"}));
  // Space clears the check box; an arrow key moves the colour choice.
  dialog.CheckBox2()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(dialog.CheckBox2(), Qt::Key_Space);
  EXPECT_FALSE(dialog.Chosen(app::DocumentId::Interpretation));
  dialog.RadioButton1()->setFocus(Qt::TabFocusReason);
  QTest::keyClick(dialog.RadioButton1(), Qt::Key_Right);
  EXPECT_EQ(dialog.ColourMode(), report::PrintColourMode::Colour);
  dialog.hide();
}
