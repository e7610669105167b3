// Score entry on the real main window: the spin steps at the edges of the scales, the keys and the
// auto-repeat of the spin buttons, typed scores, and the rejection of a bad field text.
#include <cctype>
#include <ostream>
#include <string>

#include <QApplication>
#include <QChar>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLatin1String>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/controls/ScoreField.h"

namespace {

enum class Step { Up, Down };
enum class Handler { Runs, DoesNotRun, Either };

struct StepCase {
  int factor;
  const char* start;
  Step step;
  const char* expected;
  Handler handler;
};

// A model copy that differs from both texts, so the model shows whether the change handler ran.
std::string Marker(const QString& a, const QString& b) {
  for (const char* candidate : {"1", "2", " ", "0"})
    if (a != QLatin1String(candidate) && b != QLatin1String(candidate))
      return candidate;
  return "3";
}

class StepTest : public MainWindowTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTest, SetsTheTextAndAppliesItOnlyWhenItChanges) {
  const StepCase& c = GetParam();
  TForm1& f = Open();
  TScoreField* field = f.MaskEdit(c.factor);
  field->setText(QString::fromLatin1(c.start));
  messages.clear();
  const QString expected = QString::fromLatin1(c.expected);
  const std::string marker = Marker(field->text(), expected);
  f.Session().SetScore(c.factor, marker);

  c.step == Step::Up ? ClickUp(c.factor) : ClickDown(c.factor);

  EXPECT_EQ(field->text(), expected);
  EXPECT_EQ(QApplication::focusWidget(), field);
  EXPECT_TRUE(messages.isEmpty());
  const std::string stored = Store().StoredScore(c.factor);
  if (c.handler == Handler::Runs) {
    EXPECT_EQ(stored, expected.toStdString());
  } else if (c.handler == Handler::DoesNotRun) {
    EXPECT_EQ(stored, marker);
  }
}

INSTANTIATE_TEST_SUITE_P(ScoreScales, StepTest,
                         ::testing::Values(StepCase{1, " ", Step::Up, "0", Handler::Runs},
                                           StepCase{1, "2", Step::Up, "3", Handler::Runs},
                                           StepCase{1, "3", Step::Up, "3", Handler::DoesNotRun},
                                           StepCase{2, "1", Step::Up, "2", Handler::Runs},
                                           StepCase{2, "2", Step::Up, "2", Handler::DoesNotRun},
                                           StepCase{9, "2", Step::Up, "2", Handler::DoesNotRun},
                                           StepCase{10, "1", Step::Up, "2", Handler::Runs},
                                           StepCase{1, "x", Step::Up, " ", Handler::Runs},
                                           StepCase{1, "0", Step::Down, " ", Handler::Runs},
                                           StepCase{1, " ", Step::Down, " ", Handler::Either},
                                           StepCase{1, "3", Step::Down, "2", Handler::Runs},
                                           StepCase{9, "2", Step::Down, "1", Handler::Runs},
                                           StepCase{1, "x", Step::Down, " ", Handler::Runs}));

TEST_F(MainWindowTest, ArrowKeysStepTheFieldWhileTheSpinButtonHasTheFocus) {
  TForm1& f = Open();
  TSpinButton* spin = f.SpinButton(4);
  spin->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(spin->hasFocus());

  QTest::keyClick(spin, Qt::Key_Up);
  EXPECT_EQ(f.MaskEdit(4)->text(), "0");
  QTest::keyClick(f.SpinButton(4), Qt::Key_Up);
  EXPECT_EQ(f.MaskEdit(4)->text(), "1");
  QTest::keyClick(f.SpinButton(4), Qt::Key_Down);
  EXPECT_EQ(f.MaskEdit(4)->text(), "0");
  EXPECT_EQ(Store().StoredScore(4), "0");
}

TEST_F(MainWindowTest, HoldingAnArrowRepeatsOnlyAfterTheFirstDelay) {
  TForm1& f = Open();
  TSpinArrow* up = f.SpinButton(1)->UpButton();

  // Released before the first repeat: one step. (A machine that stalls past the delay
  // proves nothing either way.)
  QElapsedTimer held;
  held.start();
  QTest::mousePress(up, Qt::LeftButton);
  QTest::qWait(TSpinArrow::kFirstRepeatMs - 150);
  QTest::mouseRelease(up, Qt::LeftButton);
  if (held.elapsed() < TSpinArrow::kFirstRepeatMs) {
    EXPECT_EQ(f.MaskEdit(1)->text(), "0");
  }
  f.MaskEdit(1)->setText(" ");

  // Held well past it: the repeats carry the field on to its maximum.
  QTest::mousePress(up, Qt::LeftButton);
  QTest::qWait(TSpinArrow::kFirstRepeatMs + 5 * TSpinArrow::kRepeatIntervalMs + 300);
  QTest::mouseRelease(up, Qt::LeftButton);
  EXPECT_EQ(f.MaskEdit(1)->text(), "3");
}

struct KeyCase {
  const char* what;
  int factor;
  const char* start;
  QChar typed;  // a character key; else `key`
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* expected;
  const char* message;  // nullptr: none
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.what;
}

class TypedKeyTest : public MainWindowTest, public ::testing::WithParamInterface<KeyCase> {};

// Dentists type the scores: a digit sets one and Space, Delete and Backspace blank it, each through
// the field's check; any other key leaves field and store as they were.
TEST_P(TypedKeyTest, SetsOrBlanksTheScoreThroughTheCheckOrLeavesItAlone) {
  const KeyCase& c = GetParam();
  TForm1& f = Open();
  TScoreField* field = f.MaskEdit(c.factor);
  field->setText(QString::fromLatin1(c.start));
  ASSERT_EQ(Store().StoredScore(c.factor), c.start);
  field->setFocus(Qt::TabFocusReason);
  QApplication::clipboard()->setText(QStringLiteral("2"));  // what Ctrl+V would paste
  messages.clear();

  if (c.typed.isNull())
    QTest::keyClick(field, c.key, c.modifiers);
  else
    QTest::keyClick(field, c.typed.toLatin1(), c.modifiers);

  EXPECT_EQ(field->text(), QString::fromLatin1(c.expected));
  EXPECT_EQ(Store().StoredScore(c.factor), c.expected);
  EXPECT_EQ(messages, c.message ? QStringList{QString::fromLatin1(c.message)} : QStringList{});
  EXPECT_EQ(QApplication::focusWidget(), field);
}

constexpr Qt::Key kCharacter = Qt::Key_unknown;  // the case types its character

INSTANTIATE_TEST_SUITE_P(
    ScoreFields, TypedKeyTest,
    ::testing::Values(
        KeyCase{"digit", 3, " ", '2', kCharacter, Qt::NoModifier, "2", nullptr},
        KeyCase{"digit over a digit", 1, "3", '0', kCharacter, Qt::NoModifier, "0", nullptr},
        KeyCase{"keypad digit", 4, "1", QChar(), Qt::Key_3, Qt::KeypadModifier, "3", nullptr},
        KeyCase{"top of a 0-2 scale", 9, "0", '2', kCharacter, Qt::NoModifier, "2", nullptr},
        KeyCase{"above a 0-2 scale", 9, "1", '3', kCharacter, Qt::NoModifier, "1",
                "Value out of range"},
        KeyCase{"above a 0-3 scale", 1, " ", '7', kCharacter, Qt::NoModifier, " ",
                "Value out of range"},
        KeyCase{"Space", 5, "2", QChar(), Qt::Key_Space, Qt::NoModifier, " ", nullptr},
        KeyCase{"Delete", 6, "3", QChar(), Qt::Key_Delete, Qt::NoModifier, " ", nullptr},
        KeyCase{"Backspace", 10, "1", QChar(), Qt::Key_Backspace, Qt::NoModifier, " ", nullptr},
        KeyCase{"letter", 3, "1", 'a', kCharacter, Qt::NoModifier, "1", nullptr},
        KeyCase{"minus", 3, "1", '-', kCharacter, Qt::NoModifier, "1", nullptr},
        KeyCase{"shifted 1", 3, "1", '!', kCharacter, Qt::ShiftModifier, "1", nullptr},
        KeyCase{"Ctrl+2", 3, "1", QChar(), Qt::Key_2, Qt::ControlModifier, "1", nullptr},
        KeyCase{"Ctrl+V", 3, "1", QChar(), Qt::Key_V, Qt::ControlModifier, "1", nullptr},
        KeyCase{"Ctrl+Z", 3, "1", QChar(), Qt::Key_Z, Qt::ControlModifier, "1", nullptr},
        KeyCase{"Left", 3, "1", QChar(), Qt::Key_Left, Qt::NoModifier, "1", nullptr},
        KeyCase{"Enter", 3, "1", QChar(), Qt::Key_Return, Qt::NoModifier, "1", nullptr}),
    [](const ::testing::TestParamInfo<KeyCase>& param) {
      std::string name = param.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
          ch = '_';
      return name;
    });

// The way through the rows by keyboard: a digit, Tab past the spin button to the next field, and
// so on; seven typed scores draw the chart.
TEST_F(MainWindowTest, ScoresTypedRowByRowDrawTheChart) {
  TForm1& f = Open();
  f.MaskEdit(1)->setFocus(Qt::TabFocusReason);
  const QString typed = QStringLiteral("210321");
  for (const QChar digit : typed) {
    QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(QApplication::focusWidget(), f.MaskEdit(7));
  for (int k = 1; k <= 6; ++k)
    EXPECT_EQ(QString::fromStdString(Store().StoredScore(k)), typed.at(k - 1)) << k;
  EXPECT_TRUE(ChartShown());
  EXPECT_TRUE(messages.isEmpty());
}

struct BadTextCase {
  int factor;
  const char* text;
  const char* message;
};

class BadTextTest : public MainWindowTest, public ::testing::WithParamInterface<BadTextCase> {};

TEST_P(BadTextTest, IsReportedAndLeavesModelAndChartUntouched) {
  const BadTextCase& c = GetParam();
  TForm1& f = Open();
  for (int k = 1; k <= 6; ++k)
    ClickUp(k);  // seven scores: the chart is shown
  ClickUp(c.factor);
  ASSERT_TRUE(ChartShown());
  const QStringList chartBefore = ChartItems();
  const std::string storedBefore = Store().StoredScore(c.factor);
  const double chanceBefore = Store().ChancePercent();
  f.MaskEdit(7)->setFocus();

  f.MaskEdit(c.factor)->setText(QString::fromLatin1(c.text));

  EXPECT_EQ(messages, QStringList{QString::fromLatin1(c.message)});
  EXPECT_EQ(Store().StoredScore(c.factor), storedBefore);
  EXPECT_EQ(Store().ChancePercent(), chanceBefore);
  EXPECT_EQ(ChartItems(), chartBefore);
  EXPECT_TRUE(ChartShown());
  EXPECT_EQ(QApplication::focusWidget(), f.MaskEdit(c.factor));
}

INSTANTIATE_TEST_SUITE_P(ScoreTexts, BadTextTest,
                         ::testing::Values(BadTextCase{1, "x", "Not a numerical value"},
                                           BadTextCase{1, "-", "Not a numerical value"},
                                           BadTextCase{9, "", "Not a numerical value"},
                                           BadTextCase{1, "4", "Value out of range"},
                                           BadTextCase{2, "3", "Value out of range"},
                                           BadTextCase{9, "9", "Value out of range"}));

TEST_F(MainWindowTest, LeavingAFieldReappliesItsText) {
  TForm1& f = Open();
  for (int k = 1; k <= 6; ++k)
    ClickUp(k);
  f.MaskEdit(2)->setFocus();
  f.Session().SetScore(2, " ");  // the model's copy drifts; leaving the field restores it
  f.MaskEdit(5)->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Store().StoredScore(2), "0");
  EXPECT_TRUE(ChartShown());
}

}  // namespace
