// The Pacientes list over the record's patient index, and which patient the notes are of when
// storing.
#include <chrono>
#include <vector>

#include <QString>

#include <gtest/gtest.h>

#include "app/records/PatientList.h"
#include "app/records/StoreCommand.h"
#include "records/PatientIndex.h"

namespace {

using namespace std::chrono;

constexpr year_month_day kToday{year{2026}, month{5}, day{20}};

records::PatientIndex ThreePatients() {
  records::PatientIndex index;
  index.Put({11, "João Exemplo", "A-1", "", "", year{2016} / month{5} / day{21},
             year{2026} / month{3} / day{12}, 62.5});
  index.Put({12, "Joana Teste", "A-2", "", "", std::nullopt, std::nullopt, std::nullopt});
  index.Put({13, "Zeca da Silva Fictício", "", "", "", year{2010} / month{5} / day{20},
             std::nullopt, std::nullopt});
  return index;
}

TEST(PatientList, ShowsTheFoundLinesInTheirOrder) {
  const records::PatientIndex index = ThreePatients();
  TPatientList list;
  list.SetIndex(&index, kToday);
  EXPECT_EQ(list.rowCount(), 0);
  list.SetFound(index.Find("jo"));
  ASSERT_EQ(list.rowCount(), 2);
  const auto cell = [&list](int row, int column) {
    return list.data(list.index(row, column), Qt::DisplayRole).toString();
  };
  // Ordered by name: Joana before João.
  EXPECT_EQ(cell(0, TPatientList::kName), QStringLiteral("Joana Teste"));
  EXPECT_EQ(cell(1, TPatientList::kName), QStringLiteral("João Exemplo"));
  // A birthday tomorrow: still 9. No birth, no visit: blanks.
  EXPECT_EQ(cell(1, TPatientList::kAge), QStringLiteral("9"));
  EXPECT_EQ(cell(0, TPatientList::kAge), QString());
  EXPECT_EQ(cell(1, TPatientList::kLastVisit), QStringLiteral("12/03/2026"));
  EXPECT_EQ(cell(1, TPatientList::kChance), QStringLiteral("62%"));
  EXPECT_EQ(cell(0, TPatientList::kChance), QString());
  EXPECT_EQ(list.KeyAt(1), 11);
  EXPECT_EQ(list.RowOf(11), 1);
  EXPECT_EQ(list.RowOf(13), -1);  // not found by "jo"

  list.SetFound(index.Find(""));
  EXPECT_EQ(list.rowCount(), 3);
  EXPECT_EQ(list.data(list.index(2, TPatientList::kAge), Qt::DisplayRole).toString(),
            QStringLiteral("16"));
}

TEST(MatchOfNotes, TheIdentificationDecidesElseTheWholeNameIsOffered) {
  const records::PatientIndex index = ThreePatients();
  const struct {
    RiskModel::Patient notes;
    std::optional<records::PatientKey> key;
    bool byIdent;
  } cases[] = {
      {{"Outro Nome", "A-2"}, 12, true},
      {{"joao  EXEMPLO", ""}, 11, false},
      {{"João Exemplo", "A-9"}, 11, false},
      {{"João", ""}, std::nullopt, false},  // a part of a name is no match
      {{"", "a-1"}, std::nullopt, false},   // identifications are the clinic's, exactly
      {{"", ""}, std::nullopt, false},
  };
  for (const auto& c : cases) {
    const app::NotesMatch match = app::MatchOfNotes(index, c.notes);
    ASSERT_EQ(match.position.has_value(), c.key.has_value()) << c.notes.name << c.notes.ident;
    if (c.key) {
      EXPECT_EQ(index.Line(*match.position).key, *c.key) << c.notes.name;
      EXPECT_EQ(match.byIdent, c.byIdent) << c.notes.name;
    }
  }
}

}  // namespace
