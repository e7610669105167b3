#include "records/PatientIndex.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace records {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(FoldedForSearch, FoldsCaseAccentsAndBlanks) {
  struct Case {
    const char* text;
    const char* folded;
  };
  const Case cases[] = {
      {"João", "joao"},
      {"CONCEIÇÃO", "conceicao"},
      {"  Maria \t da\n\nConceição  ", "maria da conceicao"},
      {"Ana\xC2\xA0Lúcia", "ana lucia"},  // a no-break space
      {"ÀÁÂÃÄÅàáâãäå ÈÉÊËèéêë ÌÍÎÏìíîï", "aaaaaaaaaaaa eeeeeeee iiiiiiii"},
      {"ÒÓÔÕÖØòóôõöø ÙÚÛÜùúûü ÝýÿÑñ", "oooooooooooo uuuuuuuu yyynn"},
      {"Ærø Straße Þór Ðóra", "aero strasse thor dora"},
      {"Łukasz Żółć Šťastný Őrség Œuvre Ĳssel", "lukasz zolc stastny orseg oeuvre ijssel"},
      {"İğdır Čapek Ŧest ſ", "igdir capek test s"},
      {"× ÷", "× ÷"},      // signs, no letters: kept
      {"Ωμέγα", "Ωμέγα"},  // beyond Latin: kept as it is
      {"a\xFF"
       "b",
       "a\xEF\xBF\xBD"
       "b"},                                     // no UTF-8: U+FFFD
      {"\xC3", "\xEF\xBF\xBD"},                  // a sequence cut short
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},  // overlong
      {"", ""},
      {"   ", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FoldedForSearch(c.text), c.folded) << c.text;
}

PatientLine Line(std::int64_t key, const char* name, const char* ident = "", const char* cpf = "",
                 const char* cns = "") {
  PatientLine line;
  line.key = key;
  line.name = name;
  line.ident = ident;
  line.cpf = cpf;
  line.cns = cns;
  return line;
}

// Fictional patients, given out of order.
PatientIndex Fixture() {
  PatientIndex index;
  index.PutAll({
      Line(11, "Zuleica Imaginária", "P-0042", "52998224725", "898001073005358"),
      Line(12, "João Pedro Inventado", "2024/77"),
      Line(13, "ÁUREA SEM-NOME", "", "11144477735"),
      Line(14, "Joãozinho Faz-de-Conta", "Bela", "", "700000000000005"),
      Line(15, "Ana", "Bela"),
      Line(16, "Maria da Conceição Fictícia", "12345"),
      Line(17, "joana d'Arc Suposta"),
  });
  return index;
}

std::vector<std::int64_t> KeysFound(const PatientIndex& index, std::string_view typed) {
  std::vector<std::int64_t> keys;
  for (const std::size_t position : index.Find(typed))
    keys.push_back(index.Line(position).key);
  return keys;
}

TEST(PatientIndex, EmptyTextFindsEveryLineByFoldedName) {
  const PatientIndex index = Fixture();
  ASSERT_EQ(index.Size(), 7U);
  EXPECT_THAT(KeysFound(index, ""), ElementsAre(15, 13, 17, 12, 14, 16, 11));
  EXPECT_THAT(KeysFound(index, "  "), ElementsAre(15, 13, 17, 12, 14, 16, 11));
  for (std::size_t position = 0; position < index.Size(); ++position)
    EXPECT_EQ(index.PositionOf(index.Line(position).key), position);
  EXPECT_EQ(index.PositionOf(99), std::nullopt);
}

TEST(PatientIndex, FindsAsTheListShows) {
  const PatientIndex index = Fixture();
  struct Case {
    const char* typed;
    std::vector<std::int64_t> keys;
  };
  const Case cases[] = {
      {"joao", {12, 14}},  // without the accent, in name order
      {"JOÃO", {12, 14}},  // with it, in capitals
      {"jo", {17, 12, 14}},
      {"ao ped", {12}},                // across a word's end
      {"  pedro   inventado ", {12}},  // blanks as typed
      {"conceicao", {16}},
      {"aurea", {13}},
      {"sem-nome", {13}},
      {"d'arc", {17}},
      {"bela", {15, 14}},  // the identification
      {"p-0042", {11}},
      {"ana bela", {}},  // name and identification are two fields
      {"xyz", {}},
      // Numbers: the identification's digits, the CPF, the CNS, with or without punctuation.
      {"0042", {11}},
      {"2024/77", {12}},
      {"202477", {12}},
      {"529.982.247-25", {11}},
      {"52998224725", {11}},
      {"982247", {11}},
      {"111.444", {13}},
      {"898 0010 7300 5358", {11}},
      {"7000000", {14}},
      {"123", {16}},   // identification 12345
      {"5898", {}},    // the end of a CPF and the start of a CNS
      {"joao 5", {}},  // not a number, and no name holds it
  };
  for (const Case& c : cases)
    EXPECT_EQ(KeysFound(index, c.typed), c.keys) << c.typed;
}

TEST(PatientIndex, PutReplacesTheLineWithItsKeyAndKeepsTheOrder) {
  PatientIndex index = Fixture();
  index.Put(Line(12, "Benedito Renomeado", "2024/77"));
  EXPECT_EQ(index.Size(), 7U);
  EXPECT_THAT(KeysFound(index, ""), ElementsAre(15, 13, 12, 17, 14, 16, 11));
  EXPECT_THAT(KeysFound(index, "joao"), ElementsAre(14));
  EXPECT_EQ(index.Line(*index.PositionOf(12)).name, "Benedito Renomeado");

  index.Put(Line(20, "Aaron Primeiro"));
  EXPECT_THAT(KeysFound(index, "a"), ::testing::Contains(20));
  EXPECT_EQ(index.PositionOf(20), 0U);
  EXPECT_EQ(index.PositionOf(11), 7U);

  // Within one batch the last line of a key wins.
  index.PutAll({Line(30, "Primeira Versão"), Line(30, "Segunda Versão")});
  EXPECT_EQ(index.Size(), 9U);
  EXPECT_THAT(KeysFound(index, "versao"), ElementsAre(30));
  EXPECT_EQ(index.Line(*index.PositionOf(30)).name, "Segunda Versão");

  // Two patients of the same name are both kept, in the order of their keys.
  index.Put(Line(5, "Ana"));
  EXPECT_THAT(KeysFound(index, "ana"), ElementsAre(5, 15, 17));

  index.Clear();
  EXPECT_EQ(index.Size(), 0U);
  EXPECT_THAT(index.Find(""), IsEmpty());
  EXPECT_THAT(index.Find("ana"), IsEmpty());
  EXPECT_EQ(index.PositionOf(15), std::nullopt);
}

// Many lines at once are ordered in one pass, a few are put one by one: both ways end alike,
// replacements included.
TEST(PatientIndex, ManyLinesAtOnceEndAsOneByOne) {
  const char* const names[] = {"Ana", "Ângela", "anabela", "Bento", "Bênção", "Zé", "Zeca", "Íris"};
  std::vector<PatientLine> lines;
  for (std::int64_t key = 1; key <= 200; ++key) {
    const std::string ident = std::to_string(key * 7);
    const std::string name = std::string(names[key % 8]) + " " + std::to_string(key % 13);
    lines.push_back(Line(key % 150 + 1, name.c_str(), ident.c_str()));  // 50 keys come twice
  }
  PatientIndex atOnce;
  atOnce.PutAll(lines);
  PatientIndex oneByOne;
  for (const PatientLine& line : lines)
    oneByOne.Put(line);
  ASSERT_EQ(atOnce.Size(), 150U);
  ASSERT_EQ(oneByOne.Size(), 150U);
  for (const char* typed : {"", "ana", "angela 1", "bencao", "ze", "iris 1", "14", "700"}) {
    const std::vector<std::size_t> found = atOnce.Find(typed);
    EXPECT_EQ(found, oneByOne.Find(typed)) << typed;
    std::vector<std::string> foundNames;
    foundNames.reserve(found.size());
    for (const std::size_t position : found)
      foundNames.push_back(atOnce.Line(position).name);
    EXPECT_TRUE(std::is_sorted(
        foundNames.begin(), foundNames.end(),
        [](const auto& a, const auto& b) { return FoldedForSearch(a) < FoldedForSearch(b); }))
        << typed;
  }
  for (std::size_t position = 0; position < atOnce.Size(); ++position) {
    EXPECT_EQ(atOnce.Line(position), oneByOne.Line(position));
    EXPECT_EQ(atOnce.PositionOf(atOnce.Line(position).key), position);
  }
  // The later line of a key is the one kept.
  EXPECT_EQ(atOnce.Line(*atOnce.PositionOf(3)).ident, std::to_string(152 * 7));
}

}  // namespace
}  // namespace records
