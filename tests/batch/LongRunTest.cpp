// A spreadsheet of thousands of rows, assessed as it is read on one processor or on several
// threads in blocks, comes out as it went in: each output row after its input row, the problems
// reported in the order of their lines, the FHIR resources numbered as the data rows, the
// summary's figures those of every row; and the files are the same byte for byte however many
// processors assessed it.
#include <QByteArray>
#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BatchTestSupport.h"

namespace {

using namespace batch_test;

// The spreadsheet's text, the identifications of its data rows, the lines of its bad rows and the
// identifications of the rows assessed.
struct LongSpreadsheet {
  QByteArray csv;
  std::vector<std::string> identifications;
  std::vector<std::size_t> badLines;
  std::vector<std::string> assessed;
};

LongSpreadsheet MakeLongSpreadsheet() {
  constexpr int kRows = 9000;
  QByteArray csv =
      "nome;identificacao;experiencia_carie;doencas_relacionadas;dieta_conteudo;dieta_frequencia;"
      "placa;mutans;fluor;secrecao_salivar;capacidade_tampao;avaliacao_clinica;grupo\r\n";
  std::size_t line = 2;                      // the line the next row starts on
  std::vector<std::string> identifications;  // of the data rows, in order
  std::vector<std::size_t> badLines;         // the lines of the rows with a bad score
  std::vector<std::string> assessed;         // the identifications of the rows assessed
  for (int i = 0; i < kRows; ++i) {
    if (i % 1000 == 17) {  // a blank row, which is no data row
      csv += " ; ;;;;;;;;;;;\r\n";
      ++line;
    }
    const std::string id = "E-" + std::to_string(i);
    const bool quoted = i % 250 == 3;  // a name over two lines
    const bool bad = i % 97 == 5;
    csv += quoted ? "\"Criança\r\nExemplo\";" : "Criança Exemplo;";
    csv += id + ";" + std::to_string(i % 4) + ";1;2;" + std::to_string(i % 3) + ";2;" +
           (bad ? "x" : "1") + ";1;0;2;1;" + std::to_string(i % 3 + 1) + "\r\n";
    identifications.push_back(id);
    if (bad)
      badLines.push_back(line);
    else
      assessed.push_back(id);
    line += quoted ? 2 : 1;
  }
  return {csv, identifications, badLines, assessed};
}

class LongRun : public testing::TestWithParam<std::size_t> {};

TEST_P(LongRun, RowsErrorsAndResourcesInTheOrderOfTheFile) {
  const auto [csv, identifications, badLines, assessed] = MakeLongSpreadsheet();
  BatchOver run;
  batch::RunOptions options;
  options.fhir = run.dir.filePath(QStringLiteral("saida.ndjson"));
  options.processors = GetParam();
  const batch::RunReport& report = run.Over(csv, options);
  EXPECT_EQ(report.ExitCode(), 1);
  EXPECT_EQ(report.rows, identifications.size());
  EXPECT_EQ(report.failed, badLines.size());
  EXPECT_EQ(report.chances.size(), assessed.size());

  const auto records = RecordsOf(ReadAll(run.output), ';', batch::Encoding::Utf8);
  ASSERT_EQ(records.size(), identifications.size() + 1);
  std::size_t misplaced = 0;
  for (std::size_t i = 0; i < identifications.size(); ++i)
    if (records[i + 1][1] != identifications[i] && ++misplaced <= 5)
      ADD_FAILURE() << "output row " << i + 1 << " is " << records[i + 1][1];
  EXPECT_EQ(misplaced, 0u);

  std::vector<std::size_t> reported;
  for (const batch::RowError& error : run.errors)
    reported.push_back(error.line);
  EXPECT_EQ(reported, badLines);

  // The resources in order, each numbered as its data row and naming its child.
  const QList<QByteArray> resources = ReadAll(options.fhir).split('\n');
  ASSERT_EQ(resources.size(), static_cast<qsizetype>(assessed.size()) + 1);  // the last is empty
  std::size_t row = 0;
  for (std::size_t k = 0; k < assessed.size(); ++k) {
    while (identifications[row] != assessed[k])
      ++row;
    const QByteArray& resource = resources[static_cast<qsizetype>(k)];
    const QByteArray id =
        "\"id\":\"linha-" + QByteArray::number(static_cast<qulonglong>(row + 1)) + "\"";
    const QByteArray subject = "{\"value\":\"" + QByteArray(assessed[k].c_str()) + "\"}";
    if ((!resource.contains(id) || !resource.contains(subject)) && ++misplaced <= 5)
      ADD_FAILURE() << "resource " << k + 1 << ": " << resource.left(160).constData();
  }
  EXPECT_EQ(misplaced, 0u);

  // The same files as a run on a single processor writes.
  if (GetParam() != 1) {
    BatchOver single;
    batch::RunOptions one;
    one.fhir = single.dir.filePath(QStringLiteral("saida.ndjson"));
    one.processors = 1;
    const batch::RunReport& alone = single.Over(csv, one);
    EXPECT_EQ(alone.chances, report.chances);
    EXPECT_EQ(alone.byBracket, report.byBracket);
    EXPECT_EQ(ReadAll(single.output), ReadAll(run.output));
    EXPECT_EQ(ReadAll(one.fhir), ReadAll(options.fhir));
  }
}

INSTANTIATE_TEST_SUITE_P(Processors, LongRun, testing::Values(1, 2, 4));

}  // namespace
