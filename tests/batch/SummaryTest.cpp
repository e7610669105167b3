// The summary's figures from a run: the children by bracket, the quartiles of the chance as the
// spreadsheets' QUARTIL.INC computes them, the errors as reported.
#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include "BatchTestSupport.h"
#include "batch/Summary.h"

namespace {

using namespace batch_test;

TEST(Summary, QuartilesInterpolateBetweenRanks) {
  EXPECT_EQ(batch::QuantileOfSorted({}, 0.5), 0);
  EXPECT_EQ(batch::QuantileOfSorted({7}, 0.25), 7);
  const std::vector<double> four = {1, 2, 3, 4};
  EXPECT_DOUBLE_EQ(batch::QuantileOfSorted(four, 0.25), 1.75);
  EXPECT_DOUBLE_EQ(batch::QuantileOfSorted(four, 0.5), 2.5);
  EXPECT_DOUBLE_EQ(batch::QuantileOfSorted(four, 0.75), 3.25);
  EXPECT_DOUBLE_EQ(batch::QuantileOfSorted({1, 2, 3, 4, 5}, 0.5), 3);
}

TEST(Summary, FiguresOfARun) {
  BatchOver run;
  run.Over(
      "experiencia_carie;doencas_relacionadas;dieta_conteudo;dieta_frequencia;placa;mutans;fluor;"
      "secrecao_salivar;capacidade_tampao;avaliacao_clinica\n"
      "0;0;0;0;0;0;0;0;0;0\n3;2;3;3;3;3;3;3;2;3\n2;1;2;2;2;2;2;1;1;1\n2;1;2;2;2;9;2;1;1;1\n");
  const report::BatchSummary summary =
      batch::SummaryOf(run.report, QStringLiteral("e.csv"), QStringLiteral("15/06/2026"));
  EXPECT_EQ(summary.rows, 4);
  EXPECT_EQ(summary.assessed, 3);
  int total = 0;
  for (const int count : summary.byBracket)
    total += count;
  EXPECT_EQ(total, 3);
  EXPECT_EQ(summary.byBracket[4], 1) << "all zeros: 80-100";
  EXPECT_EQ(summary.bracketNames[2], QStringLiteral("40-60"));
  std::vector<double> chances = run.report.chances;
  std::sort(chances.begin(), chances.end());
  EXPECT_EQ(summary.median, chances[1]);
  EXPECT_TRUE(summary.hasQuartiles);
  ASSERT_EQ(summary.errors.size(), 1);
  EXPECT_EQ(summary.errors[0], QStringLiteral("linha 5, coluna mutans: fora da escala (use um "
                                              "número de 0 a 3 ou deixe em branco)"));
  EXPECT_EQ(summary.errorCount, 1);
}

}  // namespace
