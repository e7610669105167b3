// The report document on a RecordingPrinter: every drawing call compared with the rules for the
// title, legend, diagram, settings, factor table, identification and comments.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include <QLatin1Char>
#include <QStringList>

#include "platform/PrinterService.h"
#include "report/ComparisonPage.h"
#include "report/PrintReport.h"
#include "report/ReportDocumentGolden.h"
#include "support/ReportFixture.h"

namespace {

using platform::PrinterError;
using platform::RecordingPrinter;
using report::PrintColourMode;
using report::ReportData;

constexpr int kPageWidth = 6000;
constexpr int kPageHeight = 8610;

// 81 comment lines: line 11 empty, line 21 blanks only.
QStringList FixtureComments() {
  QStringList lines;
  for (int i = 1; i <= 81; ++i)
    lines.append(QStringLiteral("Linha %1").arg(i));
  lines[10] = QString();
  lines[20] = QStringLiteral("   ");
  return lines;
}

ReportData FixtureData(const QStringList* comments) {
  return report_fixture::ReportFixture(comments, report::PageScaleFor(kPageWidth, kPageHeight));
}

QStringList GoldenFor(PrintColourMode mode) {
  QStringList expected;
  const QStringList lines = QString::fromUtf8(kReportDocumentGolden).split(QLatin1Char('\n'));
  for (const QString& line : lines.mid(1, lines.size() - 2)) {  // the raw string's own newlines
    const qsizetype bar = line.indexOf(QLatin1Char('|'));
    if (bar < 0) {
      expected.append(line);
      continue;
    }
    const QString chosen = mode == PrintColourMode::Colour ? line.mid(bar + 1) : line.left(bar);
    if (!chosen.isEmpty())
      expected.append(chosen);
  }
  return expected;
}

QStringList Print(const ReportData& data, PrintColourMode mode = PrintColourMode::BlackAndWhite) {
  RecordingPrinter printer(kPageWidth, kPageHeight);
  report::PrintReport(data, mode, printer);
  return printer.Ops();
}

TEST(PrintReportTest, WholeDocumentMatchesTheRulesInBothColourModes) {
  const QStringList comments = FixtureComments();
  for (const PrintColourMode mode : {PrintColourMode::BlackAndWhite, PrintColourMode::Colour}) {
    SCOPED_TRACE(mode == PrintColourMode::Colour ? "colour" : "black and white");
    const QStringList expected = GoldenFor(mode);
    const QStringList ops = Print(FixtureData(&comments), mode);
    for (qsizetype i = 0; i < std::min(ops.size(), expected.size()); ++i)
      ASSERT_EQ(ops[i].toStdString(), expected[i].toStdString()) << "op " << i;
    EXPECT_EQ(ops.size(), expected.size());
  }
}

// The assessment code is one line between the title and the identification, drawn after the
// settings in their face; everything else stays as it is without a code.
TEST(PrintReportTest, PrintsTheAssessmentCodeBetweenTitleAndIdentification) {
  const QStringList comments = FixtureComments();
  ReportData data = FixtureData(&comments);
  QStringList expected = Print(data);
  const qsizetype settings = expected.indexOf(QStringLiteral("text 5180 960  Alto risco"));
  ASSERT_GT(settings, 0);
  expected.insert(settings + 1, QStringLiteral("font times new roman;10;regular"));
  expected.insert(settings + 2, QStringLiteral("text 640 500 Código da avaliação: 101Q-9A4T-9KWF"));
  data.assessmentCode = QStringLiteral("101Q-9A4T-9KWF");
  EXPECT_EQ(Print(data), expected);
}

// The ops from the comment heading to the end of the document.
QStringList CommentOps(const QStringList& ops) {
  const qsizetype heading = ops.indexOf(QStringLiteral("text 640 4122 Comentários"));
  return heading < 0 ? QStringList() : ops.mid(heading);
}

TEST(PrintReportTest, CommentsWithoutVisibleTextPrintOnlyTheHeading) {
  const std::vector<QStringList> cases = {
      {},
      {QString()},
      {QStringLiteral("   "), QString(), QStringLiteral("\t"), QStringLiteral(" \x01 ")},
  };
  for (const QStringList& comments : cases) {
    SCOPED_TRACE(comments.join(QLatin1Char('/')).toStdString());
    EXPECT_EQ(
        CommentOps(Print(FixtureData(&comments))),
        QStringList({QStringLiteral("text 640 4122 Comentários"),
                     QStringLiteral("font Times New Roman;10;regular"),
                     QStringLiteral("text 3000 8310 Página 1 de 1"), QStringLiteral("enddoc")}));
  }
  const QStringList trailingBlanks = {QString(), QStringLiteral("  x  ")};
  EXPECT_EQ(
      CommentOps(Print(FixtureData(&trailingBlanks))),
      QStringList({QStringLiteral("text 640 4122 Comentários"),
                   QStringLiteral("font Times New Roman;10;regular"),
                   QStringLiteral("text 640 4335 "), QStringLiteral("text 640 4463   x  "),
                   QStringLiteral("font Times New Roman;10;regular"),
                   QStringLiteral("text 3000 8310 Página 1 de 1"), QStringLiteral("enddoc")}));
}

// The page lines of a document, and whether each one ends its page.
QStringList PageLines(const QStringList& ops) {
  QStringList lines;
  for (qsizetype i = 0; i + 1 < ops.size(); ++i) {
    if (ops[i].startsWith(QStringLiteral("text 3000 8310 ")))
      lines << ops[i].mid(15) + (ops[i + 1] == u"newpage" || ops[i + 1] == u"enddoc"
                                     ? QString()
                                     : QStringLiteral(" (not last)"));
  }
  return lines;
}

QStringList Numbered(int pages) {
  QStringList lines;
  for (int page = 1; page <= pages; ++page)
    lines << QStringLiteral("Página %1 de %2").arg(page).arg(pages);
  return lines;
}

// Every page ends with its number out of the document's pages. Blank lines after the last
// written one print nothing and make no page.
TEST(PrintReportTest, CommentPagesBreakAfterLines25And80AndEveryPageIsNumbered) {
  struct Case {
    int lines;
    int newPages;
    QString lastOp;  // the last line's text op
    int blanksAfter = 0;
  };
  const std::vector<Case> cases = {
      {0, 0, QStringLiteral("text 640 4122 Comentários")},
      {25, 0, QStringLiteral("text 640 7407 L25")},  // 4335 + 24 x 128
      {26, 1, QStringLiteral("text 640 358 L26")},
      {80, 1, QStringLiteral("text 640 7270 L80")},  // 358 + 54 x 128
      {81, 2, QStringLiteral("text 640 358 L81")},
      {25, 0, QStringLiteral("text 640 7407 L25"), 1},
      {25, 0, QStringLiteral("text 640 7407 L25"), 40},
      {26, 1, QStringLiteral("text 640 358 L26"), 120},
      {80, 1, QStringLiteral("text 640 7270 L80"), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lines) + " and " + std::to_string(c.blanksAfter) + " blank");
    QStringList comments;
    for (int i = 1; i <= c.lines; ++i)
      comments.append(QStringLiteral("L%1").arg(i));
    for (int i = 0; i < c.blanksAfter; ++i)
      comments.append(i % 2 == 0 ? QString() : QStringLiteral(" \t "));
    const QStringList ops = Print(FixtureData(&comments));
    EXPECT_EQ(ops.count(QStringLiteral("newpage")), c.newPages);
    EXPECT_EQ(PageLines(ops), Numbered(c.newPages + 1));
    EXPECT_EQ(ops.count(QStringLiteral("text 640 150 Comentários (cont.)")), c.newPages);
    ASSERT_GE(ops.size(), 4);
    EXPECT_EQ(ops[ops.size() - 4], c.lastOp);
  }
}

// The comparison with an earlier assessment is a document of its own: one page, numbered, and
// none of the report's pages.
TEST(PrintReportTest, TheComparisonPageIsADocumentOfItsOwn) {
  report::ComparisonPageData page;
  page.thenDate = QStringLiteral("05/03/2026");
  page.nowDate = QStringLiteral("22/12/2026");
  RecordingPrinter printer(6000, 8610);
  report::PrintComparisonPage(page, {QStringLiteral("Paciente Exemplo"), {}, {}, {}},
                              report::PageScaleFor(6000, 8610), PrintColourMode::BlackAndWhite,
                              printer);
  const QStringList& ops = printer.Ops();
  ASSERT_FALSE(ops.isEmpty());
  EXPECT_EQ(ops.first(), QStringLiteral("begindoc"));
  EXPECT_EQ(ops.last(), QStringLiteral("enddoc"));
  EXPECT_EQ(ops.count(QStringLiteral("begindoc")), 1);
  EXPECT_EQ(ops.count(QStringLiteral("newpage")), 0);
  EXPECT_EQ(PageLines(ops), Numbered(1));
  EXPECT_FALSE(ops.filter(QStringLiteral("Comparação com a avaliação de 05/03/2026")).isEmpty());
  EXPECT_TRUE(ops.filter(QStringLiteral("Comentários")).isEmpty());
}

TEST(PrintReportTest, SingleCharacterPercentagesAreMovedRightInTheLegend) {
  // PX = 1830 on the fixture page; one character moves right by round(104 x 0.5) = 52.
  const std::vector<std::pair<QString, int>> cases = {{QStringLiteral("7"), 1882},
                                                      {QStringLiteral("0"), 1882},
                                                      {QStringLiteral("45"), 1830},
                                                      {QStringLiteral("-3"), 1830},
                                                      {QStringLiteral("100"), 1830}};
  for (const auto& [text, x] : cases) {
    ReportData data = FixtureData(nullptr);
    data.percentText[IndexOf(Sector::Bacteria)] = text;
    EXPECT_TRUE(Print(data).contains(QStringLiteral("text %1 2821 %2 %").arg(x).arg(text)))
        << text.toStdString();
  }
}

TEST(PrintReportTest, LegendPercentagesThatWouldReachTheFrameMoveLeftInsideIt) {
  // The frame's inside ends at 2105 - 6 = 2099, the divider at 1760 + 2; the clearance is
  // round(60 x 0.5) = 30 pixels. Measured 200 pixels wide, only "7 %" (moved right to 1882)
  // would reach it; at 250 all would, and "100 %" at 300 is held by the divider's clearance.
  struct Case {
    int width;
    std::array<int, kSectorCount> x;  // chance, diet, bacteria, susceptibility, circumstances
  };
  const std::vector<Case> cases = {{0, {1830, 1882, 1830, 1830, 1830}},
                                   {200, {1830, 1869, 1830, 1830, 1830}},
                                   {250, {1819, 1819, 1819, 1819, 1819}},
                                   {300, {1792, 1792, 1792, 1792, 1792}}};
  const std::array<int, kSectorCount> y = {2250, 2584, 2821, 3058, 3295};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    RecordingPrinter printer(kPageWidth, kPageHeight);
    printer.Recording().SetTextExtent(c.width, 10);
    ReportData data = FixtureData(nullptr);
    data.percentText[IndexOf(Sector::Chance)] = QStringLiteral("100");
    report::PrintReport(data, PrintColourMode::BlackAndWhite, printer);
    for (std::size_t i = 0; i < kSectorCount; ++i) {
      const QString op =
          QStringLiteral("text %1 %2 %3 %").arg(c.x[i]).arg(y[i]).arg(data.percentText[i]);
      EXPECT_TRUE(printer.Ops().contains(op)) << op.toStdString();
    }
  }
}

TEST(PrintReportTest, DietSectorClosesTheCircleWhateverTheDietPercentage) {
  // Only chance, circumstances, susceptibility and bacteria place the boundaries; the diet sector
  // ends at three o'clock even when the five do not add up to 100.
  ReportData data = FixtureData(nullptr);
  data.sector[IndexOf(Sector::Diet)] = 0.0;
  const QStringList ops = Print(data);
  EXPECT_TRUE(ops.contains(QStringLiteral("pie 2714 1580 4224 3090 4153 2656 4224 2335")));
}

TEST(PrintReportTest, FailingPrinterStillEndsTheDocument) {
  const QStringList comments = FixtureComments();
  RecordingPrinter printer(kPageWidth, kPageHeight);
  printer.FailAt(RecordingPrinter::Step::NewPage, 2);
  EXPECT_THROW(report::PrintReport(FixtureData(&comments), PrintColourMode::Colour, printer),
               PrinterError);
  EXPECT_FALSE(printer.InDocument());
  EXPECT_EQ(printer.Ops().count(QStringLiteral("begindoc")), 1);
  EXPECT_EQ(printer.Ops().last(), QStringLiteral("enddoc"));
  EXPECT_TRUE(printer.Ops().contains(QStringLiteral("text 640 7270 Linha 80")));
  EXPECT_FALSE(printer.Ops().contains(QStringLiteral("text 640 358 Linha 81")));
}

}  // namespace
