#include "model/AssessmentCode.h"

#include <algorithm>
#include <array>
#include <utility>

#include "common/AssessmentCodeLabel.h"
#include "common/Factors.h"
#include "common/Text.h"
#include "model/ScoreText.h"

namespace RiskModel {
namespace {

using namespace std::chrono;

constexpr std::string_view kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
static_assert(kAlphabet.size() == 32);

constexpr int kBitsPerSymbol = 5;

// The symbol's value 0..31 for a typed character, the look-alikes read as the digits they
// resemble; -1 for any other character.
int SymbolValue(char c) {
  if (c >= 'a' && c <= 'z')
    c = static_cast<char>(c - 'a' + 'A');
  if (c == 'O')
    return 0;
  if (c == 'I' || c == 'L')
    return 1;
  const std::size_t at = kAlphabet.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool Blank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool Ignored(char c) {
  return Blank(c) || c == '-';
}

// Where the label ends in text from `from` on, each blank of the label matching any run of
// blanks, none included; npos when it is not there.
std::size_t AfterLabel(std::string_view text, std::size_t from) {
  std::size_t at = from;
  for (std::size_t i = 0; i < kAssessmentCodeLabel.size(); ++i) {
    if (Blank(kAssessmentCodeLabel[i])) {
      while (at < text.size() && Blank(text[at]))
        ++at;
    } else if (at < text.size() && text[at] == kAssessmentCodeLabel[i]) {
      ++at;
    } else {
      return std::string_view::npos;
    }
  }
  return at;
}

// Multiplication by x in GF(32) = GF(2)[x] / (x^5 + x^2 + 1).
int TimesX(int value) {
  value <<= 1;
  return (value & 0x20) != 0 ? value ^ 0x25 : value;
}

// The symbols as the coefficients of a polynomial, the first symbol the highest, evaluated at x:
// zero for a sound code. A wrong symbol adds e * x^k, a swap of two different neighbours
// (a + b) * (x + 1) * x^k, neither of them zero in the field.
template <typename Symbols>
int Syndrome(const Symbols& symbols, std::size_t count) {
  int sum = 0;
  for (std::size_t i = 0; i < count; ++i)
    sum = TimesX(sum) ^ symbols[i];
  return sum;
}

// Version 1's layout, fixed when its first codes were printed: the factors and scales below are
// version 1's own, not the program's factor facts, so that every version 1 code reads as it did
// whatever the factors become. Factors that no longer agree with this table (an eleventh factor,
// another scale, another order) need a new version beside this one; the check below the table
// stops the build until there is one.
namespace version1 {

struct Factor {
  RiskFactor factor;  // the factor of the score field at this place, fields 1 to 10
  int maximum;        // the top of its scale 0..maximum
};

constexpr std::array<Factor, 10> kFactorsOfCode = {{
    {RiskFactor::CariesExperience, 3},
    {RiskFactor::RelatedDiseases, 2},
    {RiskFactor::DietContents, 3},
    {RiskFactor::DietFrequency, 3},
    {RiskFactor::PlaqueAmount, 3},
    {RiskFactor::MutansStreptococci, 3},
    {RiskFactor::FluorideProgramme, 3},
    {RiskFactor::SalivaSecretion, 3},
    {RiskFactor::BufferCapacity, 2},
    {RiskFactor::ClinicalJudgement, 3},
}};
constexpr unsigned kChoices = 3;  // each adjustment choice 1..3

constexpr int kVersion = 1;                         // the first symbol
constexpr std::size_t kSymbols = 12;                // the check symbol included
constexpr std::size_t kDataSymbols = kSymbols - 2;  // less the version and check
constexpr int kDayBits = 16;
constexpr int kInputBits = 26;  // the scores and the choices as one number, below kInputCount
constexpr sys_days kFirstDay{2000y / January / 1d};

// Each factor's states: not given, then its scores 0..maximum.
constexpr std::uint64_t StatesOf(const Factor& factor) {
  return static_cast<std::uint64_t>(factor.maximum) + 2;
}

constexpr std::uint64_t kInputCount = [] {
  std::uint64_t count = std::uint64_t{kChoices} * kChoices;
  for (const Factor& factor : kFactorsOfCode)
    count *= StatesOf(factor);
  return count;
}();
static_assert(kInputCount == 56'250'000);
static_assert(kInputCount <= (std::uint64_t{1} << kInputBits));
static_assert(kDataSymbols * kBitsPerSymbol >= kInputBits + kDayBits);

// The length and the days the header names are version 1's, the version this program writes.
static_assert(kAssessmentCodeVersion == kVersion && kAssessmentCodeSymbols == kSymbols);
static_assert(sys_days{kFirstCodeDay} == kFirstDay);
static_assert((sys_days{kLastCodeDay} - kFirstDay).count() == (1 << kDayBits) - 1);

// The program's factors must be version 1's, field by field, for the program to write version 1.
static_assert(
    [] {
      if (kFactorCount != static_cast<int>(kFactorsOfCode.size()))
        return false;
      for (std::size_t i = 0; i < kFactorsOfCode.size(); ++i) {
        if (NumberOf(kFactorsOfCode[i].factor) != static_cast<int>(i) + 1 ||
            kFactors[i].factor != kFactorsOfCode[i].factor ||
            kFactors[i].maximum != kFactorsOfCode[i].maximum)
          return false;
      }
      return true;
    }(),
    "the factors are no longer those of version 1 of the assessment code: make a new version "
    "for them and keep version 1 reading as it does");

bool InRange(const year_month_day& date) {
  return date.ok() && sys_days{date} >= kFirstDay &&
         sys_days{date} - kFirstDay < days{std::int64_t{1} << kDayBits};
}

// The scores and choices as one number: the country choice in the lowest place, then the
// group choice, then field 1 to field 10, each field's place holding 0 for not given and
// score + 1 otherwise. Nothing when a value has no place.
std::optional<std::uint64_t> InputNumber(const ScoreNumbers& scores, unsigned country,
                                         unsigned group) {
  if (country < 1 || country > kChoices || group < 1 || group > kChoices)
    return std::nullopt;
  std::uint64_t number = 0;
  for (std::size_t field = kFactorsOfCode.size(); field-- > 0;) {
    const std::optional<int>& score = scores[field];  // read in place, not copied whole
    if (score && (*score < 0 || *score > kFactorsOfCode[field].maximum))
      return std::nullopt;
    const std::uint64_t state = score ? static_cast<std::uint64_t>(*score) + 1 : 0;
    number = number * StatesOf(kFactorsOfCode[field]) + state;
  }
  number = number * kChoices + (group - 1u);
  return number * kChoices + (country - 1u);
}

// The inverse of InputNumber for a number below kInputCount.
void ReadInputNumber(std::uint64_t number, Assessment& a) {
  a.country = static_cast<std::uint8_t>(number % kChoices + 1);
  number /= kChoices;
  a.group = static_cast<std::uint8_t>(number % kChoices + 1);
  number /= kChoices;
  for (std::size_t field = 0; field < kFactorsOfCode.size(); ++field) {
    const std::uint64_t state = number % StatesOf(kFactorsOfCode[field]);
    number /= StatesOf(kFactorsOfCode[field]);
    a.scores[field] = state == 0 ? std::string(kBlankScore) : std::to_string(state - 1);
  }
}

// The code's data bits, I * 2^16 + D, or nothing when the assessment has a value no code holds.
std::optional<std::uint64_t> DataOf(const ScoreNumbers& scores, unsigned country, unsigned group,
                                    const year_month_day& date) {
  const std::optional<std::uint64_t> inputs = InputNumber(scores, country, group);
  if (!inputs || !InRange(date))
    return std::nullopt;
  const auto dayNumber = static_cast<std::uint64_t>((sys_days{date} - kFirstDay).count());
  return *inputs << kDayBits | dayNumber;
}

// The assessment of a sound version 1 code's symbols; nothing when a field holds a value no
// assessment has.
template <typename Symbols>
std::optional<Assessment> AssessmentOf(const Symbols& symbols) {
  std::uint64_t data = 0;
  for (std::size_t i = 0; i < kDataSymbols; ++i)
    data = data << kBitsPerSymbol | static_cast<std::uint64_t>(symbols[1 + i]);
  const std::uint64_t inputs = data >> kDayBits;  // the reserved bits above must be 0 too
  if (inputs >= kInputCount)
    return std::nullopt;
  Assessment assessment;
  ReadInputNumber(inputs, assessment);
  assessment.date = year_month_day{kFirstDay + days{data & ((1u << kDayBits) - 1)}};
  return assessment;
}

}  // namespace version1

bool InCodeRange(const year_month_day& date) {
  // Calendar days compare in the order of time as (year, month, day): no count of days needed.
  return date.ok() && date >= kFirstCodeDay && date <= kLastCodeDay;
}

// A number of one or two digits (day, month) or of exactly four (year).
std::optional<unsigned> ReadDatePart(std::string_view text, std::size_t minDigits,
                                     std::size_t maxDigits) {
  if (text.size() < minDigits || text.size() > maxDigits)
    return std::nullopt;
  unsigned value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9')
      return std::nullopt;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value;
}

std::optional<year_month_day> ReadDayMonthYear(std::string_view text) {
  // The usual form, dd/mm/aaaa, read in place: what the parts below read of it.
  if (text.size() == 10 && text[2] == '/' && text[5] == '/') {
    constexpr std::array<std::size_t, 8> kDigitAt = {0, 1, 3, 4, 6, 7, 8, 9};
    std::array<unsigned, 8> digits{};
    bool allDigits = true;
    for (std::size_t k = 0; k < kDigitAt.size(); ++k) {
      digits[k] = static_cast<unsigned>(static_cast<unsigned char>(text[kDigitAt[k]]) - '0');
      allDigits &= digits[k] <= 9;
    }
    if (!allDigits)
      return std::nullopt;
    return year_month_day{
        year{static_cast<int>(digits[4] * 1000 + digits[5] * 100 + digits[6] * 10 + digits[7])},
        month{digits[2] * 10 + digits[3]}, day{digits[0] * 10 + digits[1]}};
  }
  // The first two slashes, looked for in place: the text is a few characters long.
  std::size_t first = std::string_view::npos;
  std::size_t second = std::string_view::npos;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '/')
      continue;
    if (first != std::string_view::npos) {
      second = i;
      break;
    }
    first = i;
  }
  if (second == std::string_view::npos)
    return std::nullopt;
  const auto d = ReadDatePart(text.substr(0, first), 1, 2);
  const auto m = ReadDatePart(text.substr(first + 1, second - first - 1), 1, 2);
  const auto y = ReadDatePart(text.substr(second + 1), 4, 4);
  if (!d || !m || !y)
    return std::nullopt;
  return year_month_day{year{static_cast<int>(*y)}, month{*m}, day{*d}};
}

}  // namespace

std::optional<std::string> EncodeAssessment(const Assessment& assessment) {
  // A text that is neither the blank nor a number has no place, unlike a score not given.
  const ScoreNumbers scores = NumbersOf(assessment.scores);
  for (std::size_t field = 0; field < scores.size(); ++field)
    if (!scores[field] && assessment.scores[field] != kBlankScore)
      return std::nullopt;
  return EncodeAssessment(scores, assessment.country, assessment.group, assessment.date);
}

std::optional<std::string> EncodeAssessment(const ScoreNumbers& scores, std::uint8_t country,
                                            std::uint8_t group, year_month_day date) {
  CodeText code;
  if (!WriteCode(scores, country, group, date, code))
    return std::nullopt;
  return std::string(code.View());
}

bool WriteCode(const ScoreNumbers& scores, std::uint8_t country, std::uint8_t group,
               year_month_day date, CodeText& code) {
  // The version this program writes: the version, then the data bits from the most significant,
  // then the check symbol.
  const std::optional<std::uint64_t> data = version1::DataOf(scores, country, group, date);
  if (!data)
    return false;
  std::array<int, version1::kSymbols> symbols;
  symbols[0] = version1::kVersion;
  for (std::size_t i = 0; i < version1::kDataSymbols; ++i) {
    const int shift = static_cast<int>(version1::kDataSymbols - 1 - i) * kBitsPerSymbol;
    symbols[1 + i] = static_cast<int>(*data >> shift & 31u);
  }
  symbols.back() = TimesX(Syndrome(symbols, symbols.size() - 1));

  static_assert(version1::kSymbols + version1::kSymbols / 4 <=
                std::tuple_size_v<decltype(code.chars)>);
  std::size_t length = 0;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    if (i > 0 && i % 4 == 0)
      code.chars[length++] = '-';
    code.chars[length++] = kAlphabet[static_cast<std::size_t>(symbols[i])];
  }
  code.size = length;
  return true;
}

DecodeResult DecodeAssessment(std::string_view typed) {
  DecodeResult result;
  std::array<int, kAssessmentCodeMaxSymbols> symbols{};
  for (std::size_t at = 0; at < typed.size(); ++at) {
    if (Ignored(typed[at]))
      continue;
    const int value = SymbolValue(typed[at]);
    if (value < 0) {
      result.status = CodeStatus::BadSymbol;
      result.badAt = at;
      return result;
    }
    if (result.symbols < symbols.size())
      symbols[result.symbols] = value;
    ++result.symbols;
  }

  const std::size_t count = result.symbols;
  if (count == 0)
    return result;  // Empty
  // A version 1 code of another length is told by its length, before the check would fail.
  if (count < 2 || count > kAssessmentCodeMaxSymbols ||
      (symbols[0] == version1::kVersion && count != version1::kSymbols)) {
    result.status = CodeStatus::WrongLength;
    return result;
  }
  if (Syndrome(symbols, count) != 0) {
    result.status = CodeStatus::CheckFailed;
    return result;
  }
  if (symbols[0] > kAssessmentCodeVersion) {
    result.status = CodeStatus::LaterVersion;
    result.version = symbols[0];
    return result;
  }
  // Version 0 is not used.
  const std::optional<Assessment> assessment =
      symbols[0] == version1::kVersion ? version1::AssessmentOf(symbols) : std::nullopt;
  if (!assessment) {
    result.status = CodeStatus::OutOfRange;
    return result;
  }
  result.assessment = *assessment;
  result.version = version1::kVersion;
  result.status = CodeStatus::Valid;
  return result;
}

std::vector<std::string> FindAssessmentCodes(std::string_view text) {
  std::vector<std::string> codes;
  const std::string_view firstWord = kAssessmentCodeLabel.substr(0, kAssessmentCodeLabel.find(' '));
  for (std::size_t from = text.find(firstWord); from != std::string_view::npos;
       from = text.find(firstWord, from + 1)) {
    std::size_t at = AfterLabel(text, from);
    if (at == std::string_view::npos)
      continue;
    const std::size_t begin = at;
    while (at < text.size() && (text[at] == '-' || SymbolValue(text[at]) >= 0))
      ++at;
    const std::string_view code = text.substr(begin, at - begin);
    if (code.find_first_not_of('-') != std::string_view::npos &&
        std::find(codes.begin(), codes.end(), code) == codes.end())
      codes.emplace_back(code);
  }
  return codes;
}

std::optional<std::string> FindAssessmentCode(std::string_view text) {
  std::vector<std::string> codes = FindAssessmentCodes(text);
  if (codes.empty())
    return std::nullopt;
  return std::move(codes.front());
}

NotesDate ReadNotesDate(std::string_view notesDate) {
  const std::string_view text = TrimmedOf(notesDate, kCellBlanks);  // the blanks around it
  if (text.empty())
    return {};
  const std::optional<year_month_day> written = ReadDayMonthYear(text);
  if (!written || !written->ok())
    return {NotesDateCheck::NotADay, {}};
  if (!InCodeRange(*written))
    return {NotesDateCheck::OutOfRange, {}};
  return {NotesDateCheck::Valid, *written};
}

NotesDateCheck CheckNotesDate(std::string_view notesDate) {
  return ReadNotesDate(notesDate).check;
}

std::optional<year_month_day> WrittenDay(std::string_view text) {
  const std::optional<year_month_day> written = ReadDayMonthYear(TrimmedOf(text, kCellBlanks));
  if (!written || !written->ok())
    return std::nullopt;
  return written;
}

year_month_day AssessmentDateFrom(std::string_view notesDate, year_month_day today) {
  const NotesDate read = ReadNotesDate(notesDate);
  return read.check == NotesDateCheck::Valid ? read.day : today;
}

}  // namespace RiskModel
