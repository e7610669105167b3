#include "batch/RowAssessment.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "common/Text.h"
#include "model/AssessmentCode.h"
#include "model/RiskModel.h"
#include "model/Simulation.h"

namespace batch {

namespace {

// The field of the column, empty when the header has no such column (Field reads an index past
// the record's fields as an empty field).
std::string_view FieldOf(const Record& record, const HeaderMap& map, Column column) {
  return record.Field(map.position[static_cast<std::size_t>(column)]);
}

std::string ScaleReason(const char* what, int maximum) {
  std::string reason(what);
  reason.append(" (use um número de 0 a ");
  reason.append(std::to_string(maximum));
  reason.append(" ou deixe em branco)");
  return reason;
}

// "00" to "99", each as the two characters' codes in one number, the first in the low byte.
constexpr std::array<std::uint16_t, 100> kDigitPairs = [] {
  std::array<std::uint16_t, 100> pairs{};
  for (unsigned n = 0; n < pairs.size(); ++n)
    pairs[n] = static_cast<std::uint16_t>(('0' + n / 10) | ('0' + n % 10) << 8);
  return pairs;
}();

// The magnitude in hundredths, rounded to the nearest from the double's exact value and a tie to
// the even one, as std::to_chars rounds it; nothing for a magnitude of 2^52 or more and for a
// value that is not finite. The magnitude is m * 2^-shift for the whole mantissa m, so the
// product 100 * m (below 2^60) holds the hundredths in its bits from `shift` up and the rest
// below them; past a shift of 61 the magnitude is below a quarter of a hundredth.
std::optional<std::uint64_t> RoundedHundredths(double value) {
  constexpr int kFractionBits = 52;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const int exponent = static_cast<int>((bits >> kFractionBits) & 0x7ff);
  const int shift = exponent == 0 ? 1074 : 1075 - exponent;
  if (exponent == 0x7ff || shift <= 0)
    return std::nullopt;
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << kFractionBits) - 1);
  const std::uint64_t mantissa =
      exponent == 0 ? fraction : fraction | std::uint64_t{1} << kFractionBits;
  if (shift > 61)
    return 0;
  const std::uint64_t scaled = mantissa * 100;
  std::uint64_t hundredths = scaled >> shift;
  const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  // Without a branch: the rows' percentages fall above and below the half in no order.
  hundredths += static_cast<std::uint64_t>(rest > half) |
                (static_cast<std::uint64_t>(rest == half) & hundredths);
  return hundredths;
}

// The value with two decimals as std::to_chars writes it, the point replaced by the mark; nothing
// when it takes more than kPercentTextSize characters.
char* WriteByToChars(double value, char decimalMark, char* out) {
  const auto [end, error] =
      std::to_chars(out, out + kPercentTextSize, value, std::chars_format::fixed, 2);
  if (error != std::errc())
    return out;
  std::replace(out, end, '.', decimalMark);
  return end;
}

}  // namespace

std::optional<std::uint8_t> ReadChoice(std::string_view text) {
  // The usual cell is the digit alone, which needs no trimming.
  const std::string_view trimmed = text.size() == 1 ? text : TrimmedOf(text, kCellBlanks);
  if (trimmed.empty())
    return RiskModel::kStandardSample;
  if (trimmed.size() == 1)  // the usual case, without folding
    return trimmed[0] >= '1' && trimmed[0] <= '3'
               ? std::optional<std::uint8_t>(static_cast<std::uint8_t>(trimmed[0] - '0'))
               : std::nullopt;
  const std::string folded = FoldedName(text);
  if (folded.empty())
    return RiskModel::kStandardSample;
  for (std::uint8_t choice = 1; choice <= 3; ++choice) {
    if (folded.size() == 1 && folded[0] == static_cast<char>('0' + choice))
      return choice;
    if (folded == FoldedName(RiskModel::ChoiceCaption(choice)))
      return choice;
  }
  return std::nullopt;
}

std::optional<std::string> ScoreProblem(std::string_view text, int maximum) {
  text = TrimmedOf(text, kCellBlanks);
  if (text.empty() || ScaleDigit(text, maximum))
    return std::nullopt;
  bool digits = true;
  for (const char c : text)
    digits = digits && c >= '0' && c <= '9';
  return ScaleReason(digits ? "fora da escala" : "não é um escore", maximum);
}

RowOutcome AssessRow(const Record& record, const HeaderMap& map,
                     std::chrono::year_month_day today) {
  RiskModel::SectorQuantities quantities;
  return AssessRow(record, map, today, quantities);
}

RowOutcome AssessRow(const Record& record, const HeaderMap& map, std::chrono::year_month_day today,
                     RiskModel::SectorQuantities& quantities) {
  RowOutcome outcome;
  if (record.fault != Record::Fault::None) {
    outcome.problems.push_back({std::nullopt, FaultReason(record.fault)});
    return outcome;
  }
  for (const FactorFacts& facts : kFactors) {
    const Column column = ScoreColumn(facts.factor);
    const std::string_view text = FieldOf(record, map, column);
    const std::optional<int> digit = ScaleDigit(text, facts.maximum);
    if (!digit) {
      if (const std::optional<std::string> problem = ScoreProblem(text, facts.maximum))
        outcome.problems.push_back({column, *problem});
      continue;  // else blank: not given
    }
    // As the window reads the digit it was typed as (ReadWholeNumber). Stored as its value: a
    // copy of the optional would be read back whole from its two parts just stored.
    outcome.scores[static_cast<std::size_t>(NumberOf(facts.factor) - 1)] = *digit;
    ++outcome.scoresGiven;
  }

  const std::optional<std::uint8_t> country = ReadChoice(FieldOf(record, map, Column::Country));
  const std::optional<std::uint8_t> group = ReadChoice(FieldOf(record, map, Column::Group));
  if (!country)
    outcome.problems.push_back({Column::Country, std::string(kChoiceReason)});
  if (!group)
    outcome.problems.push_back({Column::Group, std::string(kChoiceReason)});
  outcome.country = country.value_or(0);
  outcome.group = group.value_or(0);

  const RiskModel::NotesDate date = RiskModel::ReadNotesDate(FieldOf(record, map, Column::Date));
  switch (date.check) {
    case RiskModel::NotesDateCheck::NotADay:
      outcome.problems.push_back({Column::Date, "não é uma data dd/mm/aaaa"});
      break;
    case RiskModel::NotesDateCheck::OutOfRange:
      outcome.problems.push_back({Column::Date, "fora de 01/01/2000 a 06/06/2179"});
      break;
    case RiskModel::NotesDateCheck::Blank:
    case RiskModel::NotesDateCheck::Valid:
      break;
  }
  outcome.date = date.check == RiskModel::NotesDateCheck::Valid ? date.day : today;

  if (!outcome.problems.empty())
    return outcome;
  if (outcome.scoresGiven < kFactorCount - 3) {
    std::string reason = std::to_string(outcome.scoresGiven);
    reason.append(" escores informados; são necessários pelo menos ");
    reason.append(std::to_string(kFactorCount - 3));
    outcome.problems.push_back({std::nullopt, std::move(reason)});
    return outcome;
  }
  outcome.result = RiskModel::ResultFor(outcome.scores, outcome.country, outcome.group, quantities);
  if (!outcome.result || !RiskModel::WriteCode(outcome.scores, outcome.country, outcome.group,
                                               outcome.date, outcome.code)) {
    outcome.result.reset();
    outcome.problems.push_back({std::nullopt, "o modelo não calcula esta avaliação"});
    return outcome;
  }
  outcome.bracket = BracketOf(outcome.result->Chance);
  return outcome;
}

std::string FaultReason(Record::Fault fault) {
  switch (fault) {
    case Record::Fault::TextAfterQuote:
      return "texto depois das aspas que fecham um campo";
    case Record::Fault::UnclosedQuote:
      return "aspas abertas e nunca fechadas";
    case Record::Fault::None:
      break;
  }
  return {};
}

std::string ProblemsText(const std::vector<RowProblem>& problems) {
  std::string text;
  for (const RowProblem& problem : problems) {
    if (!text.empty())
      text += "; ";
    if (problem.column) {
      text += ColumnName(*problem.column);
      text += ": ";
    }
    text += problem.reason;
  }
  return text;
}

char* WritePercent(double percent, char decimalMark, char* out) {
  const std::optional<std::uint64_t> hundredths = RoundedHundredths(percent);
  if (!hundredths)
    return WriteByToChars(percent, decimalMark, out);
  if (std::signbit(percent))
    *out++ = '-';
  if (*hundredths < 100000) {
    // Below 1000, as every percentage is: one to three digits before the mark, the mark and the
    // two decimals, formed in one word without a branch on the number of digits (the rows'
    // percentages have one, two or three in no order) and stored at once; the room the caller
    // gives holds the whole word.
    const auto whole = static_cast<unsigned>(*hundredths / 100);
    const auto cents = static_cast<unsigned>(*hundredths % 100);
    const unsigned leading = (whole < 10) + (whole < 100);  // the places the zeros would take
    std::uint64_t word = ('0' + whole / 100) | std::uint64_t{kDigitPairs[whole % 100]} << 8 |
                         std::uint64_t{static_cast<unsigned char>(decimalMark)} << 24 |
                         std::uint64_t{kDigitPairs[cents]} << 32;
    word >>= 8 * leading;
    if constexpr (std::endian::native == std::endian::big)
      word = __builtin_bswap64(word);
    std::memcpy(out, &word, sizeof word);
    return out + 6 - leading;
  }
  // Below 2^52 hundredths: at most 14 digits before the mark.
  out = std::to_chars(out, out + 16, *hundredths / 100).ptr;
  const auto cents = static_cast<unsigned>(*hundredths % 100);
  *out++ = decimalMark;
  *out++ = static_cast<char>('0' + cents / 10);
  *out++ = static_cast<char>('0' + cents % 10);
  return out;
}

char* WriteResultCells(const RowOutcome& outcome, char separator, char decimalMark, char* out) {
  const RiskModel::SectorResult& r = *outcome.result;
  for (const double percent : {r.Chance, r.Diet, r.Bacteria, r.Susceptibility, r.Circumstances}) {
    *out++ = separator;
    out = WritePercent(percent, decimalMark, out);
  }
  *out++ = separator;
  const std::string_view bracket = BracketName(outcome.bracket);
  out = std::copy(bracket.begin(), bracket.end(), out);
  *out++ = separator;
  out = std::to_chars(out, out + 3, outcome.scoresGiven).ptr;
  *out++ = separator;
  out = std::copy_n(outcome.code.chars.data(),
                    std::min(outcome.code.size, RiskModel::kAssessmentCodeMaxSymbols * 5 / 4), out);
  *out++ = separator;
  return out;
}

void AppendPercent(double percent, char decimalMark, std::string& out) {
  char text[kPercentTextSize];
  out.append(text, WritePercent(percent, decimalMark, text));
}

}  // namespace batch
