#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Factors.h"

// The columns of a spreadsheet of assessments: the names the header gives them, matched ignoring
// case, accents and surrounding blanks, and the result columns the output adds.
namespace batch {

// A column the program reads: the ten score columns, one for each factor in the order of their
// numbers, follow the date (ScoreColumn gives the one of a factor).
enum class Column {
  Name,
  Identification,
  Date,
  FirstScore,
  Country = FirstScore + kFactorCount,
  Group,
};
inline constexpr std::size_t kColumnCount = static_cast<std::size_t>(Column::Group) + 1;

// The column's name in the header, as the format writes it.
std::string_view ColumnName(Column column);
// The score column of a factor.
constexpr Column ScoreColumn(RiskFactor factor) {
  return static_cast<Column>(static_cast<int>(Column::FirstScore) + NumberOf(factor) - 1);
}

// The columns the output adds after the input's, in order.
inline constexpr std::array<std::string_view, 9> kResultColumns = {"chance",
                                                                   "dieta",
                                                                   "bacteria",
                                                                   "suscetibilidade",
                                                                   "circunstancias",
                                                                   "faixa",
                                                                   "escores_informados",
                                                                   "codigo",
                                                                   "erro"};

// The text as header names are compared: lower case, without accents, without blanks around it.
std::string FoldedName(std::string_view text);

// Where the header puts each column the program reads, and which of its columns are the results
// of an earlier run (they are replaced, not passed through).
struct HeaderMap {
  static constexpr std::size_t kAbsent = static_cast<std::size_t>(-1);
  // By column: the header field that names it, or kAbsent. A plain index, which a record's Field
  // reads as an empty field when absent: the rows read it for every field they assess.
  std::array<std::size_t, kColumnCount> position = [] {
    std::array<std::size_t, kColumnCount> absent{};
    absent.fill(kAbsent);
    return absent;
  }();
  std::vector<bool> dropped;  // by header field: a result column of an earlier run

  std::optional<std::size_t> Of(Column column) const {
    const std::size_t at = position[static_cast<std::size_t>(column)];
    return at == kAbsent ? std::nullopt : std::optional<std::size_t>(at);
  }
};

struct HeaderCheck {
  HeaderMap map;
  std::vector<Column> missing;   // required columns the header lacks
  std::vector<Column> repeated;  // columns the header names twice
};
HeaderCheck ReadHeader(const std::vector<std::string>& fields, std::size_t count);

}  // namespace batch
