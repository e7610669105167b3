// The advice button of the real main window: the scores are spun in, the button is clicked and
// the advice window shows the text composed for exactly those scores and the model's chance.
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QLatin1Char>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include "CommandFixture.h"
#include "advice/ChanceBracket.h"
#include "advice/ComposeAdvice.h"
#include "app/dialogs/Advicedl.h"

namespace {

// Seven given scores (three blanks, one per character in field order) and the bracket their
// chance falls into with both settings at " Amostra padrão".
struct ScoreSet {
  const char* scores;
  ChanceBracket bracket;
};

void PrintTo(const ScoreSet& set, std::ostream* os) {
  *os << '"' << set.scores << '"';
}

// Given scores read as numbers, blanks as not given: what the user entered, not what the fields
// happen to hold.
AdviceScores Entered(const char* scores) {
  AdviceScores entered;
  for (int k = 1; k <= 10; ++k) {
    if (scores[k - 1] != ' ')
      entered.Set(FactorNumbered(k), static_cast<std::int16_t>(scores[k - 1] - '0'));
  }
  return entered;
}

QString Joined(const std::vector<std::string>& lines) {
  QStringList text;
  for (const std::string& line : lines)
    text << QString::fromStdString(line);
  return text.join(QLatin1Char('\n'));
}

class CommandAdviceTest : public CommandTest, public ::testing::WithParamInterface<ScoreSet> {
 protected:
  // Clicks the advice button; the advice window, when it opens, is read and closed with OK.
  // Returns the memo's text as it was while the window was open.
  QString ShowAdvice() {
    QString shown;
    answer = [&](QDialog& dialog) {
      EXPECT_EQ(&dialog, windows->Advice.get());
      dialog.show();
      QApplication::processEvents();
      shown = windows->Advice->MemoAdvice()->toPlainText();
      QTest::mouseClick(windows->Advice->OKBtn(), Qt::LeftButton);
      EXPECT_FALSE(dialog.isVisible());
      return dialog.result();
    };
    const qsizetype before = opened.size();
    Click(5);
    EXPECT_EQ(opened.size(), before + 1) << "the advice window did not open";
    return shown;
  }
};

TEST_P(CommandAdviceTest, ShowsTheComposedTextForTheScoresAndChanceOnceEachTime) {
  SpinAll(GetParam().scores);
  ASSERT_TRUE(form().SpeedButton(5)->isEnabled());
  const double chance = Store().ChancePercent();
  ASSERT_EQ(BracketOf(chance), GetParam().bracket) << "chance " << chance;
  std::vector<std::string> expected;
  ComposeAdvice(Entered(GetParam().scores), chance, expected);
  ASSERT_FALSE(expected.empty());

  const QString first = ShowAdvice();
  EXPECT_EQ(first, Joined(expected));
  // A second click composes afresh into the same memo: the same text, not the text twice.
  EXPECT_EQ(ShowAdvice(), first);
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(OneSetPerBracket, CommandAdviceTest,
                         ::testing::Values(ScoreSet{"21222 2 22", ChanceBracket::k0020},
                                           ScoreSet{"1 2222 211", ChanceBracket::k2040},
                                           ScoreSet{"11 21 1221", ChanceBracket::k4060},
                                           ScoreSet{"21 2111 11", ChanceBracket::k6080},
                                           ScoreSet{"00 0 0 001", ChanceBracket::k80100}),
                         [](const ::testing::TestParamInfo<ScoreSet>& parameter) {
                           std::string name(BracketName(parameter.param.bracket));
                           return "Bracket" + name.replace(name.find('-'), 1, "to");
                         });

class CommandAdviceAgainTest : public CommandTest {};

TEST_F(CommandAdviceAgainTest, FollowsAScoreChangedBetweenTwoOpenings) {
  SpinAll("21 2111 11");
  QString first;
  answer = [&](QDialog&) {
    first = windows->Advice->MemoAdvice()->toPlainText();
    return int(QDialog::Accepted);
  };
  Click(5);
  // Fluoride 1 -> 3 and saliva secretion given as 3: the opening paragraph and the chance change.
  Spin(7, QStringLiteral("3"));
  Spin(8, QStringLiteral("3"));
  std::vector<std::string> expected;
  ComposeAdvice(Entered("21 2113311"), Store().ChancePercent(), expected);
  QString second;
  answer = [&](QDialog&) {
    second = windows->Advice->MemoAdvice()->toPlainText();
    return int(QDialog::Accepted);
  };
  Click(5);
  ASSERT_EQ(opened, QStringList({QStringLiteral("Advice"), QStringLiteral("Advice")}));
  EXPECT_NE(second, first);
  EXPECT_EQ(second, Joined(expected));
}

}  // namespace
