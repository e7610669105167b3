#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "advice/ChanceBracket.h"
#include "batch/Columns.h"
#include "batch/Csv.h"
#include "common/Text.h"
#include "model/AssessmentCode.h"
#include "model/Normalisation.h"

// One row of a spreadsheet read as an assessment and assessed as the main window assesses it.
namespace batch {

// What is wrong with a row: the column (nothing for the row as a whole) and why, in Portuguese.
struct RowProblem {
  std::optional<Column> column;
  std::string reason;
};

struct RowOutcome {
  // What the row assesses: the scores by entry number (nothing for one not given), the two
  // choices and the day.
  RiskModel::ScoreNumbers scores;  // each nothing until read
  std::uint8_t country = 0;
  std::uint8_t group = 0;
  std::chrono::year_month_day date{};
  std::optional<RiskModel::SectorResult> result;  // when the row has no problem
  int scoresGiven = 0;
  ChanceBracket bracket = ChanceBracket::k0020;
  RiskModel::CodeText code;  // the assessment code, grouped
  std::vector<RowProblem> problems;

  bool Ok() const { return problems.empty(); }
};

// Reads and assesses one record by the header's map. A blank date takes `today`; blank choices
// take "Amostra padrão".
RowOutcome AssessRow(const Record& record, const HeaderMap& map, std::chrono::year_month_day today);
// The same, the model's quantities left in `quantities`, which a caller assessing many rows keeps
// from one to the next.
RowOutcome AssessRow(const Record& record, const HeaderMap& map, std::chrono::year_month_day today,
                     RiskModel::SectorQuantities& quantities);

// A choice column's value: blank (the standard sample), 1..3 or a caption of the selectors
// ("Amostra padrão", "Baixo risco", "Alto risco", matched ignoring case and accents); nothing for
// anything else.
std::optional<std::uint8_t> ReadChoice(std::string_view text);
// What is wrong with a choice column's value ReadChoice does not read.
inline constexpr std::string_view kChoiceReason =
    "use 1, 2, 3, Amostra padrão, Baixo risco ou Alto risco";

// The score a score column's value gives for a factor of the scale 0..maximum: the digit of the
// scale it is, blanks around it allowed; nothing for anything else.
constexpr std::optional<int> ScaleDigit(std::string_view text, int maximum) {
  if (text.size() != 1)  // the usual cell is the digit alone, which needs no trimming
    text = TrimmedOf(text, kCellBlanks);
  if (text.size() != 1 || text[0] < '0' || text[0] - '0' > maximum)
    return std::nullopt;
  return text[0] - '0';
}

// What is wrong with a score column's value for a factor of the scale 0..maximum: nothing for a
// blank (a score not given) or a digit of the scale.
std::optional<std::string> ScoreProblem(std::string_view text, int maximum);

// The reason of a record's reading fault.
std::string FaultReason(Record::Fault fault);

// The problems as the output's `erro` column says them ("mutans: fora da escala de 0 a 3; ...").
std::string ProblemsText(const std::vector<RowProblem>& problems);

// A percentage with two decimals and the dialect's decimal mark ("43,21").
void AppendPercent(double percent, char decimalMark, std::string& out);
// The same written at `out`, which has room for kPercentTextSize characters; returns the end.
inline constexpr std::size_t kPercentTextSize = 64;
char* WritePercent(double percent, char decimalMark, char* out);

// The result columns of a row assessed without a problem, each after a separator, and the
// separator before the empty `erro`: the five percentages with the decimal mark, the bracket, the
// scores given and the code, written at `out`, which has room for kResultCellsSize characters;
// returns the end.
inline constexpr std::size_t kResultCellsSize =
    5 * (1 + kPercentTextSize) + 7 + 3 + 1 + RiskModel::kAssessmentCodeMaxSymbols * 5 / 4 + 1;
char* WriteResultCells(const RowOutcome& outcome, char separator, char decimalMark, char* out);

}  // namespace batch
