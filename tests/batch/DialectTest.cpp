// The spreadsheets as the usual spreadsheet programs save them, read and written back in their
// own dialect, each row with the numbers the main window shows for its scores.
#include <QByteArray>
#include <QLatin1String>
#include <QString>

#include <gtest/gtest.h>

#include <map>

#include "BatchTestSupport.h"
#include "advice/ChanceBracket.h"
#include "batch/Columns.h"

namespace {

using namespace batch_test;
using batch::Encoding;

// The three children every fixture holds, by identification.
struct Child {
  RiskModel::ScoreTexts scores;
  std::uint8_t country, group;
  std::chrono::year_month_day date;
  const char* name;
};
const std::map<std::string, Child>& Children() {
  using namespace std::chrono;
  static const std::map<std::string, Child> children = {
      {"C-001",
       {{"2", "1", "2", "2", "2", "2", "2", "1", "1", "1"},
        1,
        1,
        year{2026} / 3 / 5,
        "Paciente Exemplo"}},
      {"C-002",
       {{"0", "0", "1", "1", "1", "1", "0", "0", "0", "1"},
        2,
        3,
        year{2025} / 11 / 10,
        "João Ação"}},
      {"C-003",
       {{"3", "2", "3", "3", "3", "3", "3", "3", "2", " "}, 1, 3, kToday, "Maria Conceição"}},
  };
  return children;
}

struct DialectCase {
  const char* file;
  char separator;
  Encoding encoding;
  bool bom;
  bool crlf;
  const char* passedThrough;  // an extra column whose values must come out as they went in
  const char* passedValue;    // its value for C-002
};

class Dialects : public ::testing::TestWithParam<DialectCase> {};

TEST_P(Dialects, EveryRowAsTheWindowComputesItInTheInputsDialect) {
  const DialectCase& c = GetParam();
  BatchOver run;
  const QByteArray bytes =
      ReadAll(QStringLiteral(ODONTORISCO_BATCH_FIXTURES "/") + QLatin1String(c.file));
  ASSERT_FALSE(bytes.isEmpty()) << c.file;
  const batch::RunReport& report = run.Over(bytes);
  ASSERT_EQ(report.ExitCode(), 0) << report.message.toStdString();
  EXPECT_EQ(report.rows, 3u);
  EXPECT_EQ(report.dialect.separator, c.separator);
  EXPECT_EQ(report.dialect.encoding, c.encoding);

  const QByteArray out = ReadAll(run.output);
  EXPECT_EQ(out.startsWith("\xEF\xBB\xBF"), c.bom);
  EXPECT_EQ(out.contains("\r\n"), c.crlf);
  if (c.encoding == Encoding::Windows1252) {
    EXPECT_TRUE(out.contains("Jo\xE3o A\xE7\xE3o")) << "the names in Windows-1252";
  }

  const auto records = RecordsOf(out, c.separator, c.encoding);
  ASSERT_EQ(records.size(), 4u);
  const std::vector<std::string>& header = records[0];
  std::map<std::string, std::size_t> at;
  for (std::size_t i = 0; i < header.size(); ++i)
    at[batch::FoldedName(header[i])] = i;
  ASSERT_TRUE(at.count("identificacao") && at.count("chance") && at.count("erro"));
  EXPECT_EQ(header.size() - at["chance"], batch::kResultColumns.size())
      << "the result columns come last";

  const char mark = c.separator == ';' ? ',' : '.';
  for (std::size_t r = 1; r < records.size(); ++r) {
    const std::vector<std::string>& row = records[r];
    ASSERT_EQ(row.size(), header.size());
    const Child& child = Children().at(row[at["identificacao"]]);
    EXPECT_EQ(row[at["nome"]], child.name);
    const WindowResult window =
        WindowComputes(child.scores, child.country, child.group, child.date, mark);
    const char* percentColumns[] = {"chance", "dieta", "bacteria", "suscetibilidade",
                                    "circunstancias"};
    for (std::size_t k = 0; k < 5; ++k)
      EXPECT_EQ(row[at[percentColumns[k]]], window.texts[k]) << percentColumns[k] << " row " << r;
    EXPECT_EQ(row[at["faixa"]], BracketName(BracketOf(window.percents[0])));
    EXPECT_EQ(row[at["codigo"]], window.code);
    const int given = child.scores[9] == " " ? 9 : 10;
    EXPECT_EQ(row[at["escores_informados"]], std::to_string(given));
    EXPECT_EQ(row[at["erro"]], "");
    if (c.passedThrough && row[at["identificacao"]] == "C-002") {
      EXPECT_EQ(row[at[c.passedThrough]], c.passedValue);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    AsSpreadsheetsSaveThem, Dialects,
    ::testing::Values(
        DialectCase{"excel_utf8_ponto_e_virgula.csv", ';', Encoding::Utf8, true, true, nullptr,
                    nullptr},
        DialectCase{"libreoffice_virgula.csv", ',', Encoding::Utf8, false, false, nullptr, nullptr},
        DialectCase{"excel_windows1252.csv", ';', Encoding::Windows1252, false, true, nullptr,
                    nullptr},
        DialectCase{"libreoffice_quebras_de_linha.csv", ';', Encoding::Utf8, false, false,
                    "observacoes", "Disse \"não\" ao flúor\nvolta em maio"},
        DialectCase{"colunas_reordenadas.csv", ';', Encoding::Utf8, false, true, "turma", "1B"}));

// The output read back as input gives the same file: the earlier run's result columns are
// replaced, not passed through twice.
TEST(RoundTrip, TheOutputReadAsInputGivesTheSameOutput) {
  for (const char* file : {"excel_utf8_ponto_e_virgula.csv", "excel_windows1252.csv",
                           "libreoffice_quebras_de_linha.csv", "libreoffice_virgula.csv"}) {
    BatchOver first;
    first.Over(ReadAll(QStringLiteral(ODONTORISCO_BATCH_FIXTURES "/") + QLatin1String(file)));
    const QByteArray once = ReadAll(first.output);
    BatchOver second;
    ASSERT_EQ(second.Over(once).ExitCode(), 0) << file;
    EXPECT_EQ(ReadAll(second.output), once) << file;
  }
  // Rows with errors too.
  BatchOver first;
  first.Over(
      "placa;mutans;experiencia_carie;doencas_relacionadas;dieta_conteudo;"
      "dieta_frequencia;fluor;secrecao_salivar;capacidade_tampao;avaliacao_clinica\n"
      "1;2;3;1;1;1;1;1;1;1\n7;2;3;1;1;1;1;1;1;1\n");
  const QByteArray once = ReadAll(first.output);
  BatchOver second;
  EXPECT_EQ(second.Over(once).ExitCode(), 1);
  EXPECT_EQ(ReadAll(second.output), once);
}

// A file read in pieces reads as the whole: records across the pieces' borders, a CRLF split.
TEST(RecordReader, PiecesOfAnySizeReadAsTheWhole) {
  const std::string text = "a;\"b;\r\n\"\"c\"\"\";d\r\n;;\r\n\"x\"\r\ne";
  const auto read = [](const std::string& all, std::size_t piece) {
    batch::RecordReader reader(';');
    std::vector<std::vector<std::string>> records;
    batch::Record record;
    for (std::size_t at = 0; at <= all.size(); at += piece) {
      const bool last = at + piece >= all.size();
      reader.Feed(std::string_view(all).substr(at, piece), last);
      while (reader.Next(record))
        records.emplace_back(
            record.fields.begin(),
            record.fields.begin() + static_cast<std::ptrdiff_t>(record.fieldCount));
      if (last)
        break;
    }
    return records;
  };
  const std::vector<std::vector<std::string>> expected = {
      {"a", "b;\r\n\"c\"", "d"}, {"", "", ""}, {"x"}, {"e"}};
  for (std::size_t piece = 1; piece <= text.size(); ++piece)
    EXPECT_EQ(read(text, piece), expected) << "pieces of " << piece;
}

}  // namespace
