/*
 * Matches the names of a header line to the columns the program reads. ReadHeader folds each field
 * and looks it up first among the known names, then among the result columns, and last gathers the
 * score columns that no field named. Both tables are compared with folded text, so their entries
 * have to be lower case and unaccented themselves.
 */
#include "batch/Columns.h"

#include <algorithm>

#include "common/Text.h"

namespace batch {

namespace {

// Indexed by the value of Column, so the order has to follow the enum: ColumnName and ReadHeader
// both go from one to the other by position.
constexpr std::array<std::string_view, kColumnCount> kNames = {"nome",
                                                               "identificacao",
                                                               "data",
                                                               "experiencia_carie",
                                                               "doencas_relacionadas",
                                                               "dieta_conteudo",
                                                               "dieta_frequencia",
                                                               "placa",
                                                               "mutans",
                                                               "fluor",
                                                               "secrecao_salivar",
                                                               "capacidade_tampao",
                                                               "avaliacao_clinica",
                                                               "pais_area",
                                                               "grupo"};

// The accented letters of Portuguese (and the other Latin-1 ones) by their UTF-8 second byte
// after 0xC3, lower case and unaccented.
char UnaccentedC3(unsigned char second) {
  constexpr std::string_view kFrom80 =
      "aaaaaa?ceeeeiiii?nooooo?ouuuuy??aaaaaa?ceeeeiiii?nooooo?ouuuuy?y";
  // A byte below 0x80 wraps round to a huge index, which the size test rejects. For 0xA7, the
  // second byte of ç, the index is 39, which holds 'c'.
  const std::size_t index = static_cast<std::size_t>(second) - 0x80;
  return index < kFrom80.size() && kFrom80[index] != '?' ? kFrom80[index] : '\0';
}

}  // namespace

std::string_view ColumnName(Column column) {
  return kNames[static_cast<std::size_t>(column)];
}

std::string FoldedName(std::string_view text) {
  text = TrimmedOf(text, kLineBlanks);
  // A no-break space takes two bytes in UTF-8. Each call cuts one off and trims again, so a mix of
  // blanks and no-break spaces goes too.
  if (text.starts_with("\xC2\xA0") || text.ends_with("\xC2\xA0"))
    return FoldedName(text.starts_with("\xC2\xA0") ? text.substr(2)
                                                   : text.substr(0, text.size() - 2));
  std::string folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == 0xC3 && i + 1 < text.size()) {
      const char plain = UnaccentedC3(static_cast<unsigned char>(text[i + 1]));
      if (plain != '\0') {
        folded.push_back(plain);
        ++i;
        continue;
      }
    }
    folded.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : text[i]);
  }
  return folded;
}

// `count` sets the limit because a record's field list can be longer than the record; it must not
// exceed the size of `fields`.
HeaderCheck ReadHeader(const std::vector<std::string>& fields, std::size_t count) {
  HeaderCheck check;
  check.map.dropped.assign(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string name = FoldedName(fields[i]);
    const auto* known = std::find(kNames.begin(), kNames.end(), name);
    if (known != kNames.end()) {
      auto& slot = check.map.position[static_cast<std::size_t>(known - kNames.begin())];
      // The first field with a name keeps the column; a later one is only reported.
      if (slot != HeaderMap::kAbsent)
        check.repeated.push_back(static_cast<Column>(known - kNames.begin()));
      else
        slot = i;
      continue;
    }
    if (std::find(kResultColumns.begin(), kResultColumns.end(), name) != kResultColumns.end())
      check.map.dropped[i] = true;
  }
  // Only the score columns are required: a header without a name or a date adds nothing to
  // `missing`.
  for (const FactorFacts& facts : kFactors) {
    const Column column = ScoreColumn(facts.factor);
    if (!check.map.Of(column))
      check.missing.push_back(column);
  }
  return check;
}

}  // namespace batch
