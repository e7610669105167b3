// The assessment code: every assessment read back as it was written, the check catching every
// wrong symbol and neighbour swap, the typed forms, the other versions and the day rule.
#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "common/Factors.h"
#include "model/AssessmentCode.h"
#include "model/Normalisation.h"

namespace {

using namespace RiskModel;
using namespace std::chrono;

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// The assessment numbered index: each factor from 1 to 10 takes the blank or a score of its
// scale, then the pair of choices; the day is given.
Assessment AssessmentNumbered(long index, year_month_day date) {
  Assessment a;
  for (const FactorFacts& f : kFactors) {
    const long states = f.maximum + 2;
    const long state = index % states;
    index /= states;
    a.scores[static_cast<std::size_t>(NumberOf(f.factor) - 1)] =
        state == f.maximum + 1 ? std::string(kBlankScore) : std::to_string(state);
  }
  a.country = static_cast<std::uint8_t>(index % 3 + 1);
  a.group = static_cast<std::uint8_t>(index / 3 % 3 + 1);
  a.date = date;
  return a;
}

constexpr long kScoreSets = 5L * 5 * 4 * 5 * 5 * 5 * 5 * 5 * 4 * 5;  // 6 250 000

year_month_day DayAfterFirst(long days) {
  return year_month_day{sys_days{kFirstCodeDay} + std::chrono::days{days}};
}

// The code's symbols without the hyphens.
std::string Ungrouped(const std::string& code) {
  std::string symbols;
  for (const char c : code) {
    if (c != '-')
      symbols += c;
  }
  return symbols;
}

// The check symbol appended as the format describes it: with the symbols as the coefficients of
// a polynomial over GF(32) = GF(2)[x] / (x^5 + x^2 + 1), the first the highest, the whole code
// has the value 0 at x.
std::string WithCheck(const std::string& symbols) {
  const auto times2 = [](int v) { return (v << 1 & 0x20) != 0 ? (v << 1) ^ 0x25 : v << 1; };
  int sum = 0;
  for (const char c : symbols)
    sum = times2(sum) ^ static_cast<int>(kAlphabet.find(c));
  return symbols + kAlphabet[static_cast<std::size_t>(times2(sum))];
}

// Every score set, the blanks included, comes back whole: each under one of the nine pairs of
// choices in turn (so the numbers written reach the last assessment's), on a day that moves on
// with it.
TEST(AssessmentCodeTest, EveryScoreSetComesBackAsItWasWritten) {
  long failures = 0;
  for (long set = 0; set < kScoreSets; ++set) {
    const long index = set + kScoreSets * (set % 9);
    const Assessment a = AssessmentNumbered(index, DayAfterFirst(set * 7919 % 65536));
    const std::optional<std::string> code = EncodeAssessment(a);
    const DecodeResult back = code ? DecodeAssessment(*code) : DecodeResult{};
    if ((!code || back.status != CodeStatus::Valid || back.assessment != a) && ++failures <= 5)
      ADD_FAILURE() << "assessment " << index << ": " << code.value_or("(none)");
  }
  EXPECT_EQ(failures, 0);
}

TEST(AssessmentCodeTest, EveryDayOfTheRangeAndOnlyThoseAreWritten) {
  for (long d = 0; d < 65536; ++d) {
    const Assessment a = AssessmentNumbered(d * 97 % (kScoreSets * 9), DayAfterFirst(d));
    const std::optional<std::string> code = EncodeAssessment(a);
    ASSERT_TRUE(code) << d;
    ASSERT_EQ(DecodeAssessment(*code).assessment.date, a.date) << *code;
  }
  EXPECT_EQ(DayAfterFirst(65535), kLastCodeDay);

  // Nothing for values a code cannot hold.
  const Assessment good = AssessmentNumbered(12345, 2026y / December / 22d);
  ASSERT_TRUE(EncodeAssessment(good));
  const auto with = [&good](auto change) {
    Assessment a = good;
    change(a);
    return a;
  };
  const Assessment refused[] = {
      with([](Assessment& a) { a.date = 1999y / December / 31d; }),
      with([](Assessment& a) { a.date = 2179y / June / 7d; }),
      with([](Assessment& a) { a.date = 2023y / February / 29d; }),
      with([](Assessment& a) { a.country = 0; }),
      with([](Assessment& a) { a.group = 4; }),
      with([](Assessment& a) { a.scores[1] = "3"; }),  // related diseases run 0-2
      with([](Assessment& a) { a.scores[0] = "9"; }),
      with([](Assessment& a) { a.scores[0] = ""; }),
      with([](Assessment& a) { a.scores[0] = "x"; }),
  };
  for (const Assessment& a : refused)
    EXPECT_FALSE(EncodeAssessment(a)) << *EncodeAssessment(good);
}

// Version 1 holds the choices 1..3 of its own table; the model's choices must be those, or the
// program needs a new version of the code to write the others.
TEST(AssessmentCodeTest, WritesExactlyTheChoicesTheModelDefines) {
  const Assessment good = AssessmentNumbered(777, 2026y / December / 22d);
  for (int choice = 0; choice <= 255; ++choice) {
    Assessment country = good;
    Assessment group = good;
    country.country = static_cast<std::uint8_t>(choice);
    group.group = static_cast<std::uint8_t>(choice);
    const bool defined = ChoiceDefined(static_cast<std::uint8_t>(choice));
    EXPECT_EQ(EncodeAssessment(country).has_value(), defined) << "country " << choice;
    EXPECT_EQ(EncodeAssessment(group).has_value(), defined) << "group " << choice;
  }
}

// The worked example of model/AssessmentCode.md.
TEST(AssessmentCodeTest, WritesTheDocumentedExample) {
  Assessment a;
  a.scores = {"2", " ", "1", "3", "0", "2", "1", "0", "1", "1"};
  a.country = 1;
  a.group = 3;
  a.date = 2026y / December / 22d;
  EXPECT_EQ(EncodeAssessment(a), "101Q-9A4T-9KWF");
}

// Every wrong symbol in every place and every swap of two different neighbours, in a large
// sample of codes: each refused by the check.
TEST(AssessmentCodeTest, CheckCatchesEveryWrongSymbolAndNeighbourSwap) {
  std::mt19937_64 random(20261222);
  std::uniform_int_distribution<long> input(0, kScoreSets * 9 - 1);
  std::uniform_int_distribution<long> day(0, 65535);
  long caught = 0;
  long missed = 0;
  for (int sample = 0; sample < 20000; ++sample) {
    const std::string code =
        Ungrouped(*EncodeAssessment(AssessmentNumbered(input(random), DayAfterFirst(day(random)))));
    for (std::size_t i = 0; i < code.size(); ++i) {
      for (const char other : kAlphabet) {
        if (other == code[i])
          continue;
        std::string wrong = code;
        wrong[i] = other;
        (DecodeAssessment(wrong).status == CodeStatus::CheckFailed ? caught : missed) += 1;
      }
      if (i + 1 < code.size() && code[i] != code[i + 1]) {
        std::string swapped = code;
        std::swap(swapped[i], swapped[i + 1]);
        (DecodeAssessment(swapped).status == CodeStatus::CheckFailed ? caught : missed) += 1;
      }
    }
  }
  EXPECT_EQ(missed, 0);
  EXPECT_GT(caught, 20000 * 12 * 31);
}

TEST(AssessmentCodeTest, ReadsTheFormsACodeIsTypedIn) {
  const Assessment a = AssessmentNumbered(0, kFirstCodeDay);
  const std::string code = *EncodeAssessment(a);
  ASSERT_NE(code.find('0'), std::string::npos);
  ASSERT_NE(code.find('1'), std::string::npos);
  const auto replaced = [&code](char from, char to) {
    std::string typed = code;
    for (char& c : typed)
      c = c == from ? to : c;
    return typed;
  };
  std::string lower = code;
  for (char& c : lower)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string forms[] = {
      code,
      Ungrouped(code),
      lower,
      "  " + code.substr(0, 4) + " " + code.substr(5, 4) + " \t" + code.substr(10) + " ",
      "-" + code.substr(0, 2) + "--" + code.substr(2) + "-",
      replaced('0', 'O'),
      replaced('0', 'o'),
      replaced('1', 'I'),
      replaced('1', 'i'),
      replaced('1', 'L'),
      replaced('1', 'l'),
  };
  for (const std::string& typed : forms) {
    const DecodeResult back = DecodeAssessment(typed);
    EXPECT_EQ(back.status, CodeStatus::Valid) << typed;
    EXPECT_EQ(back.assessment, a) << typed;
  }
}

TEST(AssessmentCodeTest, TellsWhatIsWrongWithATypedCode) {
  const std::string code = Ungrouped(*EncodeAssessment(AssessmentNumbered(4242, kLastCodeDay)));
  struct Case {
    std::string typed;
    CodeStatus status;
    std::size_t symbols;
  };
  const Case cases[] = {
      {"", CodeStatus::Empty, 0},
      {" - -\t", CodeStatus::Empty, 0},
      {code.substr(0, 11), CodeStatus::WrongLength, 11},
      {code + "0", CodeStatus::WrongLength, 13},
      {"7", CodeStatus::WrongLength, 1},
      {WithCheck("2" + std::string(15, 'A')), CodeStatus::WrongLength, 17},
      {code.substr(0, 11) + "Z", CodeStatus::CheckFailed, 12},
      // Later versions, of other lengths too, when the check holds; the check is common to all.
      {WithCheck("2" + code.substr(1, 10)), CodeStatus::LaterVersion, 12},
      {WithCheck("Z" + std::string(14, '7')), CodeStatus::LaterVersion, 16},
      {WithCheck("3ABCDEF"), CodeStatus::LaterVersion, 8},
      {code.substr(0, 11) + (code[11] == 'Q' ? "R" : "Q"), CodeStatus::CheckFailed, 12},
      // A sound check over values no assessment has: version 0, an input number past the last
      // assessment, the reserved bits set.
      {WithCheck("0" + code.substr(1, 10)), CodeStatus::OutOfRange, 12},
      {WithCheck("1ZZZZZZZZZZ"), CodeStatus::OutOfRange, 12},
      {WithCheck("11000000000"), CodeStatus::OutOfRange, 12},
  };
  for (const Case& c : cases) {
    const DecodeResult back = DecodeAssessment(c.typed);
    EXPECT_EQ(back.status, c.status) << c.typed;
    EXPECT_EQ(back.symbols, c.symbols) << c.typed;
  }
  EXPECT_EQ(DecodeAssessment(WithCheck("3ABCDEF")).version, 3);

  // A character outside the alphabet, the letter U and any other byte included, with its place.
  const std::pair<std::string, std::size_t> bad[] = {
      {"1ABU-0000", 3}, {"1AB-*", 4}, {"\xc3\xa7" + code, 0}, {code.substr(0, 5) + "_", 5}};
  for (const auto& [typed, at] : bad) {
    const DecodeResult back = DecodeAssessment(typed);
    EXPECT_EQ(back.status, CodeStatus::BadSymbol) << typed;
    EXPECT_EQ(back.badAt, at) << typed;
  }
}

TEST(AssessmentCodeTest, TakesTheNotesDateWhenItIsACalendarDay) {
  const year_month_day today = 2025y / March / 14d;
  const std::pair<const char*, year_month_day> cases[] = {
      {"22/12/2026", 2026y / December / 22d},
      {" 5/3/2024 \t", 2024y / March / 5d},
      {"29/02/2024", 2024y / February / 29d},
      {"01/01/2000", kFirstCodeDay},
      {"29/02/2023", today},
      {"31/04/2024", today},
      {"00/01/2024", today},
      {"31/12/1999", today},
      {"07/06/2179", today},
      {"22/12/26", today},
      {"22/12/02026", today},
      {"122/12/2026", today},
      {"22.12.2026", today},
      {"22/12/2026 x", today},
      {"22 de dezembro de 2026,", today},
      {"", today},
      {"   ", today},
  };
  for (const auto& [notes, expected] : cases)
    EXPECT_EQ(AssessmentDateFrom(notes, today), expected) << '"' << notes << '"';
}

}  // namespace

TEST(AssessmentCodeTest, FindsTheCodeAfterItsLabelInADocumentsText) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"Odontorisco\nCódigo da avaliação: 101Q-9A4T-9KWF\nNome:", "101Q-9A4T-9KWF"},
      {"Código da avaliação: 101Q-9A4T-9KWF     Nome: Paciente", "101Q-9A4T-9KWF"},
      {"Código da\navaliação:\t101q-9a4t-9kwf.", "101q-9a4t-9kwf"},
      {"Código da avaliação:101Q", "101Q"},
      // The first label with a code after it.
      {"Código da avaliação: —\nCódigo da avaliação: 1ABC", "1ABC"},
      {"Código da avaliação: 1AAA\fCódigo da avaliação: 1BBB", "1AAA"},
      {"Código da avaliação: ", std::nullopt},
      {"Código da avaliação: --", std::nullopt},
      {"Código avaliação: 101Q-9A4T-9KWF", std::nullopt},
      {"Interpretação preliminar e medidas propostas", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, code] : cases)
    EXPECT_EQ(FindAssessmentCode(text), code) << text;
}

// A file that joins several documents: every code once, in the order of the pages.
TEST(AssessmentCodeTest, FindsEveryCodeOfAJoinedDocumentOnceInOrder) {
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"Código da avaliação: 1BBB\nNome: A\fCódigo da avaliação: 1AAA\nNome: B\f"
       "Código da avaliação: 1BBB",
       {"1BBB", "1AAA"}},
      {"Código da avaliação: —\nCódigo da avaliação: 1ABC-DEFG", {"1ABC-DEFG"}},
      {"Código da avaliação: --", {}},
      {"", {}},
  };
  for (const auto& [text, codes] : cases)
    EXPECT_EQ(FindAssessmentCodes(text), codes) << text;
}
