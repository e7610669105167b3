// Score texts without a window: checking against a scale and the spin steps.
#include <gtest/gtest.h>

#include "model/ScoreText.h"

namespace {

using RiskModel::ScoreCheck;

struct CheckCase {
  const char* text;
  int maximum;
  ScoreCheck expected;
};

TEST(ScoreTextTest, ChecksATextAgainstTheScale) {
  const CheckCase cases[] = {
      {" ", 3, ScoreCheck::Acceptable},  {"0", 3, ScoreCheck::Acceptable},
      {"3", 3, ScoreCheck::Acceptable},  {"2", 2, ScoreCheck::Acceptable},
      {"3", 2, ScoreCheck::OutOfRange},  {"9", 3, ScoreCheck::OutOfRange},
      {"-1", 3, ScoreCheck::OutOfRange}, {"+2", 3, ScoreCheck::Acceptable},
      {"", 3, ScoreCheck::NotANumber},   {"a", 3, ScoreCheck::NotANumber},
      {"  ", 3, ScoreCheck::NotANumber}, {"1 ", 3, ScoreCheck::NotANumber},
  };
  for (const CheckCase& c : cases)
    EXPECT_EQ(RiskModel::CheckScoreText(c.text, c.maximum), c.expected)
        << '"' << c.text << "\" against 0-" << c.maximum;
}

struct StepCase {
  const char* text;
  int maximum;
  const char* up;
  const char* down;
};

TEST(ScoreTextTest, StepsUpToTheMaximumAndDownToTheBlank) {
  const StepCase cases[] = {
      {" ", 3, "0", " "},  // up from the blank starts the scale; down stays blank
      {"0", 3, "1", " "},  // down from 0 gives the blank
      {"2", 3, "3", "1"}, {"3", 3, "3", "2"},  // the top stays
      {"2", 2, "2", "1"}, {"x", 3, " ", " "},  // a text that is not a number becomes blank
      {"7", 3, "7", "6"}, {"-2", 3, "-1", " "},
  };
  for (const StepCase& c : cases) {
    EXPECT_EQ(RiskModel::SteppedUp(c.text, c.maximum), c.up) << '"' << c.text << '"';
    EXPECT_EQ(RiskModel::SteppedDown(c.text), c.down) << '"' << c.text << '"';
  }
}

TEST(ScoreTextTest, RepeatedStepsWalkTheWholeScale) {
  std::string text = " ";
  for (const char* expected : {"0", "1", "2", "3", "3"}) {
    text = RiskModel::SteppedUp(text, 3);
    EXPECT_EQ(text, expected);
  }
  for (const char* expected : {"2", "1", "0", " ", " "}) {
    text = RiskModel::SteppedDown(text);
    EXPECT_EQ(text, expected);
  }
}

}  // namespace
