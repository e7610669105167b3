// The trend page on a RecordingPrinter: the whole page op by op on a fixture in both colour
// modes, and a long history continued on numbered pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <QLatin1Char>
#include <QString>
#include <QStringList>

#include "platform/PrinterService.h"
#include "report/TrendPage.h"
#include "report/TrendPageGolden.h"

namespace {

using platform::RecordingPrinter;
using report::PrintColourMode;
using report::TrendPageData;
using report::TrendVisit;
using std::chrono::year;

constexpr int kPageWidth = 6000;
constexpr int kPageHeight = 8610;

// Three visits: a year, then three months apart; the middle one's chance a half.
TrendPageData Fixture() {
  TrendPageData page;
  page.name = QStringLiteral("Paciente Exemplo");
  page.ident = QStringLiteral("EX-0042");
  page.visits = {
      TrendVisit{year(2025) / 1 / 10,
                 {30, 25, 20, 15, 10},
                 QStringLiteral("10/01/2025"),
                 QStringLiteral("Examinador Exemplo")},
      TrendVisit{year(2026) / 1 / 10,
                 {52.5, 17.5, 12.5, 10, 7.5},
                 QStringLiteral("10/01/2026"),
                 QStringLiteral("Examinador Exemplo")},
      TrendVisit{year(2026) / 4 / 10,
                 {71, 9, 8, 7, 5},
                 QStringLiteral("10/04/2026"),
                 QStringLiteral("Examinadora Exemplo")},
  };
  return page;
}

QStringList Print(const TrendPageData& page, PrintColourMode mode) {
  RecordingPrinter printer(kPageWidth, kPageHeight);
  // Every text 100 x 40 pixels: the page's own widths are no part of the rules checked here.
  printer.Recording().SetTextExtent(100, 40);
  report::PrintTrendPage(page, report::PageScaleFor(kPageWidth, kPageHeight), mode, printer);
  return printer.Ops();
}

QStringList GoldenFor(PrintColourMode mode) {
  QStringList expected;
  const QStringList lines = QString::fromUtf8(kTrendPageGolden).split(QLatin1Char('\n'));
  for (const QString& line : lines.mid(1, lines.size() - 2)) {  // the raw string's own newlines
    const qsizetype bar = line.indexOf(QLatin1Char('|'));
    expected.append(bar < 0                           ? line
                    : mode == PrintColourMode::Colour ? line.mid(bar + 1)
                                                      : line.left(bar));
  }
  return expected;
}

TEST(TrendPageTest, WholePageMatchesTheRulesInBothColourModes) {
  for (const PrintColourMode mode : {PrintColourMode::BlackAndWhite, PrintColourMode::Colour}) {
    SCOPED_TRACE(mode == PrintColourMode::Colour ? "colour" : "black and white");
    const QStringList expected = GoldenFor(mode);
    const QStringList ops = Print(Fixture(), mode);
    for (qsizetype i = 0; i < std::min(ops.size(), expected.size()); ++i)
      ASSERT_EQ(ops[i].toStdString(), expected[i].toStdString()) << "op " << i;
    EXPECT_EQ(ops.size(), expected.size());
  }
}

// The texts and their tops, page by page.
struct Text {
  int page;
  int top;
  QString text;
};
std::vector<Text> Texts(const QStringList& ops) {
  std::vector<Text> texts;
  int page = 1;
  for (const QString& op : ops) {
    if (op == QStringLiteral("newpage"))
      ++page;
    else if (op.startsWith(QStringLiteral("text ")))
      texts.push_back(
          {page, op.section(QLatin1Char(' '), 2, 2).toInt(), op.section(QLatin1Char(' '), 3)});
  }
  return texts;
}

TEST(TrendPageTest, ALongHistoryContinuesOnNumberedPagesUnderTheTableHeader) {
  TrendPageData page = Fixture();
  page.visits.clear();
  for (int k = 0; k < 70; ++k)
    page.visits.push_back(TrendVisit{year(2001 + k / 3) / 1 / 10 + std::chrono::months(4 * (k % 3)),
                                     {40, 15, 15, 15, 15},
                                     QStringLiteral("Visita %1").arg(k + 1),
                                     QStringLiteral("Examinador Exemplo")});
  const std::vector<Text> texts = Texts(Print(page, PrintColourMode::BlackAndWhite));
  // 19 rows below the trend, 43 on a page of the table alone: three pages.
  const auto on = [&texts](const QString& text) {
    std::vector<int> pages;
    for (const Text& t : texts)
      if (t.text == text)
        pages.push_back(t.page);
    return pages;
  };
  EXPECT_EQ(on(QStringLiteral("Evolução")), std::vector<int>{1});
  EXPECT_EQ(on(QStringLiteral("Evolução (cont.)")), (std::vector<int>{2, 3}));
  EXPECT_EQ(on(QStringLiteral("Examinador")), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(on(QStringLiteral("Página 3 de 3")), std::vector<int>{3});
  EXPECT_EQ(on(QStringLiteral("Visita 19")), std::vector<int>{1});
  EXPECT_EQ(on(QStringLiteral("Visita 20")), std::vector<int>{2});
  EXPECT_EQ(on(QStringLiteral("Visita 62")), std::vector<int>{2});
  EXPECT_EQ(on(QStringLiteral("Visita 63")), std::vector<int>{3});
  // Every visit printed once, every row above its page's page line.
  for (int k = 1; k <= 70; ++k)
    EXPECT_EQ(on(QStringLiteral("Visita %1").arg(k)).size(), 1u) << k;
  for (const Text& t : texts)
    if (t.text.startsWith(QStringLiteral("Visita "))) {
      EXPECT_LT(t.top + 40, 8270) << t.text.toStdString();
    }
}

}  // namespace
