// Bad rows: each reported with its line, column and reason, its result columns left empty, and
// the run going on with the rows after it.
#include <QByteArray>

#include <gtest/gtest.h>

#include "BatchTestSupport.h"

namespace {

using namespace batch_test;

constexpr const char* kHeader =
    "nome;identificacao;data;experiencia_carie;doencas_relacionadas;dieta_conteudo;"
    "dieta_frequencia;placa;mutans;fluor;secrecao_salivar;capacidade_tampao;avaliacao_clinica;"
    "pais_area;grupo\r\n";
constexpr const char* kGoodRow = "Paciente Exemplo;C-1;05/03/2026;2;1;2;2;2;2;2;1;1;1;1;1\r\n";

struct BadRow {
  const char* what;
  const char* row;     // the bad row, its line end included
  const char* column;  // the column reported, or "" for the row as a whole
  const char* reason;  // a part of the reason
};

class BadRows : public ::testing::TestWithParam<BadRow> {};

TEST_P(BadRows, ReportedWithLineColumnAndReasonAndTheRunGoesOn) {
  const BadRow& c = GetParam();
  BatchOver run;
  const QByteArray input = QByteArray(kHeader) + kGoodRow + c.row + kGoodRow;
  const batch::RunReport& report = run.Over(input);
  EXPECT_EQ(report.ExitCode(), 1) << c.what;
  EXPECT_EQ(report.rows, 3u) << c.what;
  EXPECT_EQ(report.failed, 1u) << c.what;
  ASSERT_EQ(run.errors.size(), 1u) << c.what;
  const batch::RowError& error = run.errors[0];
  EXPECT_EQ(error.line, 3u) << c.what;
  const std::string expected = *c.column ? std::string("coluna ") + c.column + ": " : "";
  EXPECT_EQ(error.text.substr(0, expected.size()), expected) << c.what << ": " << error.text;
  EXPECT_NE(error.text.find(c.reason), std::string::npos) << c.what << ": " << error.text;
  EXPECT_EQ(error.Report(), (*c.column ? "linha 3, " : "linha 3: ") + error.text);
  // Nothing of the row's values in the report.
  EXPECT_EQ(error.text.find("Exemplo"), std::string::npos);

  const auto records = RecordsOf(ReadAll(run.output), ';', batch::Encoding::Utf8);
  ASSERT_EQ(records.size(), 4u) << c.what;
  const std::size_t chance = 15;
  for (const std::size_t good : {1u, 3u}) {
    EXPECT_FALSE(records[good][chance].empty()) << c.what << ": row " << good << " assessed";
    EXPECT_EQ(records[good].back(), "") << c.what;
  }
  const std::vector<std::string>& bad = records[2];
  ASSERT_EQ(bad.size(), 24u) << c.what;
  for (std::size_t k = chance; k < 23; ++k)
    EXPECT_EQ(bad[k], "") << c.what << ": result column " << k << " empty";
  EXPECT_NE(bad[23].find(c.reason), std::string::npos) << c.what << ": " << bad[23];
}

INSTANTIATE_TEST_SUITE_P(
    EachReported, BadRows,
    ::testing::Values(
        BadRow{"letters", "B;C-2;05/03/2026;a;1;2;2;2;2;2;1;1;1;1;1\r\n", "experiencia_carie",
               "não é um escore"},
        BadRow{"a digit beyond the scale", "B;C-2;05/03/2026;2;1;2;2;2;4;2;1;1;1;1;1\r\n", "mutans",
               "fora da escala (use um número de 0 a 3"},
        BadRow{"beyond a scale of 0 to 2", "B;C-2;05/03/2026;2;3;2;2;2;2;2;1;1;1;1;1\r\n",
               "doencas_relacionadas", "de 0 a 2"},
        BadRow{"two digits", "B;C-2;05/03/2026;2;1;2;2;12;2;2;1;1;1;1;1\r\n", "placa",
               "fora da escala"},
        BadRow{"a decimal", "B;C-2;05/03/2026;2;1;2;2;2;2;2,5;1;1;1;1;1\r\n", "fluor",
               "não é um escore"},
        BadRow{"six scores", "B;C-2;05/03/2026;2;1;2;2;2;2;;;;;1;1\r\n", "",
               "6 escores informados; são necessários pelo menos 7"},
        BadRow{"text after a closing quote", "\"B\"x;C-2;05/03/2026;2;1;2;2;2;2;2;1;1;1;1;1\r\n",
               "", "texto depois das aspas"},
        BadRow{"a quote never closed", "\"B;C-2;05/03/2026;2;1;2;2;2;2;2;1;1;1;1;1\r\n", "",
               "aspas abertas e nunca fechadas"},
        BadRow{"no calendar day", "B;C-2;31/02/2026;2;1;2;2;2;2;2;1;1;1;1;1\r\n", "data",
               "não é uma data dd/mm/aaaa"},
        BadRow{"a date written otherwise", "B;C-2;2026-03-05;2;1;2;2;2;2;2;1;1;1;1;1\r\n", "data",
               "não é uma data"},
        BadRow{"a day no code holds", "B;C-2;05/03/1999;2;1;2;2;2;2;2;1;1;1;1;1\r\n", "data",
               "fora de 01/01/2000"},
        BadRow{"an unknown group", "B;C-2;05/03/2026;2;1;2;2;2;2;2;1;1;1;1;médio\r\n", "grupo",
               "Alto risco"},
        BadRow{"more fields than the header", "B;C-2;05/03/2026;2;1;2;2;2;2;2;1;1;1;1;1;x\r\n", "",
               "a linha tem 16 campos e o cabeçalho, 15"}));

// Every problem of a row is reported, not only the first.
TEST(BadRowsAll, EveryProblemOfARowReported) {
  BatchOver run;
  run.Over(QByteArray(kHeader) + "B;C-2;32/01/2026;x;1;2;2;2;9;2;1;1;1;4;1\r\n");
  ASSERT_EQ(run.errors.size(), 4u);
  EXPECT_EQ(run.errors[0].text.substr(0, 24), "coluna experiencia_carie");
  EXPECT_EQ(run.errors[1].text.substr(0, 13), "coluna mutans");
  EXPECT_EQ(run.errors[2].text.substr(0, 16), "coluna pais_area");
  EXPECT_EQ(run.errors[3].text.substr(0, 11), "coluna data");
  EXPECT_EQ(run.report.ExitCode(), 1);
}

// A quoted line break moves the lines after it: the line reported is the file's.
TEST(BadRowsAll, TheLineReportedCountsTheLinesInsideQuotes) {
  BatchOver run;
  run.Over(QByteArray(kHeader) + "\"Paciente\nExemplo\";C-1;;2;1;2;2;2;2;2;1;1;1;1;1\r\n" +
           "B;C-2;;2;1;2;2;2;7;2;1;1;1;1;1\r\n");
  ASSERT_EQ(run.errors.size(), 1u);
  EXPECT_EQ(run.errors[0].line, 4u);
}

}  // namespace
