// The summary of a spreadsheet's assessment, op by op on a 6000 x 8610 page (0.5 pixels per
// report unit, positions worked out from the drawing's units) with texts measured 200 x 50.
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "platform/PrinterService.h"
#include "report/PrintBatchSummary.h"

namespace {

using platform::RecordingPrinter;

report::BatchSummary Fixture() {
  report::BatchSummary summary;
  summary.file = QStringLiteral("escolas.csv");
  summary.date = QStringLiteral("15/06/2026");
  summary.rows = 10;
  summary.assessed = 9;
  summary.byBracket = {4, 2, 0, 1, 2};
  summary.bracketNames = {QStringLiteral("0-20"), QStringLiteral("20-40"), QStringLiteral("40-60"),
                          QStringLiteral("60-80"), QStringLiteral("80-100")};
  summary.hasQuartiles = true;
  summary.lowerQuartile = 20.25;
  summary.median = 50.5;
  summary.upperQuartile = 75;
  summary.errors = {QStringLiteral("linha 3, coluna mutans: fora da escala"),
                    QStringLiteral("linha 8: 6 escores informados")};
  summary.errorCount = 3;
  return summary;
}

TEST(PrintBatchSummaryTest, OnePageOpByOp) {
  RecordingPrinter printer(6000, 8610);
  printer.Recording().SetTextExtent(200, 50);
  report::PrintBatchSummary(Fixture(), printer);
  const QStringList expected = {
      "begindoc", "font Times New Roman;14;bold", "text 928 65 Resumo da avaliação da planilha",
      "font Times New Roman;10;regular", "text 870 400 Planilha: escolas.csv",
      "text 870 550 Avaliada em: 15/06/2026", "text 870 700 Crianças: 10, avaliadas 9, com erro 1",
      "font Times New Roman;12;bold",
      "text 870 1150 Chance de evitar novas cáries: crianças por faixa (%)",
      "font Times New Roman;10;regular",
      // The axes: 2400..10800 across, 3000..7600 down.
      "pen 1 #000000", "moveto 1200 1500", "lineto 1200 3800", "lineto 5400 3800",
      // Five slots of 1680 units, each bar 0.6 of its slot, the tallest (4) reaching the top; the
      // count 260 units above the bar, the bracket 80 below the axis, both centred (200 wide).
      "brush solid #64a932", "rect 1368 1500 1872 3800", "brush clear #ffffff", "text 1520 1370 4",
      "text 1520 3840 0-20", "brush solid #64a932", "rect 2208 2650 2712 3800",
      "brush clear #ffffff", "text 2360 2520 2", "text 2360 3840 20-40",
      // No bar for a bracket without children, only its count.
      "brush clear #ffffff", "text 3200 3670 0", "text 3200 3840 40-60", "brush solid #64a932",
      "rect 3888 3225 4392 3800", "brush clear #ffffff", "text 4040 3095 1", "text 4040 3840 60-80",
      "brush solid #64a932", "rect 4728 2650 5232 3800", "brush clear #ffffff", "text 4880 2520 2",
      "text 4880 3840 80-100", "font Times New Roman;10;regular",
      "text 870 4250 Chance: mediana 50,50 %, primeiro quartil 20,25 %, terceiro quartil 75,00 %",
      "font Times New Roman;12;bold",
      "text 870 4550 Linhas com erro (3 erros):", "font Times New Roman;10;regular",
      "text 870 4750 linha 3, coluna mutans: fora da escala",
      "text 870 4900 linha 8: 6 escores informados",
      "text 870 5050 ... e mais 1 erro, na coluna erro da saída.", "enddoc"};
  EXPECT_EQ(printer.Ops(), expected);
}

// More errors than the page holds: the lines down to the page's foot (300 units above the
// margin's 16620, lines every 300 from 9500), then how many more.
TEST(PrintBatchSummaryTest, ErrorsBeyondThePageAreCounted) {
  report::BatchSummary summary = Fixture();
  summary.errors.clear();
  for (int i = 0; i < 200; ++i)
    summary.errors << QStringLiteral("linha %1: erro").arg(i + 2);
  summary.errorCount = 250;
  RecordingPrinter printer(6000, 8610);
  printer.Recording().SetTextExtent(200, 50);
  report::PrintBatchSummary(summary, printer);
  const QStringList errorLines = printer.Ops().filter(QStringLiteral(": erro"));
  ASSERT_EQ(errorLines.size(), 22);
  EXPECT_EQ(errorLines.back(), QStringLiteral("text 870 7900 linha 23: erro"));
  EXPECT_EQ(printer.Ops().at(printer.Ops().size() - 2),
            QStringLiteral("text 870 8050 ... e mais 228 erros, na coluna erro da saída."));
  EXPECT_EQ(printer.Ops().filter(QStringLiteral("newpage")).size(), 0);
}

TEST(PrintBatchSummaryTest, NothingAssessedNoErrors) {
  report::BatchSummary summary = Fixture();
  summary.byBracket = {};
  summary.hasQuartiles = false;
  summary.errors.clear();
  summary.errorCount = 0;
  RecordingPrinter printer(6000, 8610);
  report::PrintBatchSummary(summary, printer);
  EXPECT_TRUE(
      printer.Ops().contains(QStringLiteral("text 870 4250 Nenhuma criança foi avaliada.")));
  EXPECT_TRUE(printer.Ops().contains(QStringLiteral("text 870 4550 Nenhuma linha com erro.")));
  EXPECT_EQ(printer.Ops().filter(QStringLiteral("rect")).size(), 0);
}

}  // namespace
