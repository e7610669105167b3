#include "report/TrendPage.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include <QPoint>
#include <QRect>
#include <QStringList>

#include "chart/TrendDrawing.h"
#include "chart/TrendGeometry.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/PrinterService.h"
#include "report/IdentificationRows.h"
#include "report/PageFit.h"
#include "report/PageNumber.h"
#include "report/PrintReport.h"

namespace report {
namespace {

using platform::Canvas;
using platform::kBlack;

const QString kFont = QString::fromLatin1(platform::kSerifFace);

// The page's lengths, report units; the margin is every document's (PageScale.h).
constexpr int kMargin = static_cast<int>(kEdgeMarginUnits);
constexpr int kRight = static_cast<int>(kReportWidthUnits) - kMargin;
constexpr int kTitleTop = kMargin;
constexpr int kTrendTop = 2200;
constexpr int kTrendBottom = 8900;
constexpr int kTableTop = 9300;
constexpr int kLaterTableTop = 1300;
constexpr int kRowPitch = 330;
constexpr int kRuleBelowText = kRowPitch - 30;  // the header's rule, below its last line's top
constexpr int kRuleToFirstRow = 70;
// No row reaches below this: room for the page line above the edge margin.
constexpr int kRowsBottom = static_cast<int>(kReportHeightUnits - kEdgeMarginUnits) - 600;
// The date, the chance and the examiner; a cell keeps a gap from the next column.
constexpr std::array<int, 3> kColumnLeft = {kMargin, 2400, 5400};
constexpr int kColumnGap = 200;

// The trend's lengths on the page, report units: a line of half a millimetre, marks of about
// two and a half across.
chart::TrendLengths TrendLengthsFor(const PageScale& s) {
  return chart::TrendLengths{s.X(30), s.X(75), s.X(10), s.X(90), s.X(60), s.X(480)};
}

QString ChanceText(const TrendVisit& visit) {
  return WithPercentSign(DiagramValuesFor(visit.percent).percentText[IndexOf(Sector::Chance)]);
}

// A cell's text in lines within its column, in the canvas's current face; none for an empty text.
QStringList CellLines(Canvas& canvas, const PageScale& s, std::size_t column, const QString& text) {
  const int right = column + 1 < kColumnLeft.size() ? kColumnLeft[column + 1] - kColumnGap : kRight;
  return WrapWords(text, s.X(right - kColumnLeft[column]),
                   [&canvas](const QString& t) { return canvas.TextWidth(t); });
}

void SetHeaderFont(Canvas& canvas) {
  canvas.SetFont(kFont, 11, true);
}
void SetRowFont(Canvas& canvas) {
  canvas.SetFont(kFont, 11, false);
}

// The table laid out before anything is drawn, so that every page line knows the number of pages:
// the header's lines by column, the examiners' lines by visit, each row's height in lines and the
// index of each page's first row.
struct Table {
  std::array<QStringList, 3> header;
  int headerLines = 1;
  std::vector<QStringList> examiners;
  std::vector<int> rowLines;
  std::vector<std::size_t> starts;

  int FirstRowOffset() const {
    return kRowPitch * (headerLines - 1) + kRuleBelowText + kRuleToFirstRow;
  }
};

Table LayOutTable(Canvas& canvas, const PageScale& s, const TrendPageData& page) {
  Table table;
  const std::array<QString, 3> header = {QStringLiteral("Data"),
                                         QString::fromUtf8(FactsOf(Sector::Chance).caption),
                                         QStringLiteral("Examinador")};
  SetHeaderFont(canvas);
  for (std::size_t c = 0; c < header.size(); ++c) {
    table.header[c] = CellLines(canvas, s, c, header[c]);
    table.headerLines = std::max(table.headerLines, static_cast<int>(table.header[c].size()));
  }
  SetRowFont(canvas);
  for (const TrendVisit& visit : page.visits) {
    table.examiners.push_back(CellLines(canvas, s, 2, visit.examiner));
    table.rowLines.push_back(std::max(1, static_cast<int>(table.examiners.back().size())));
  }
  // Each page takes the rows that fit whole above kRowsBottom, at least one.
  table.starts = {0};
  int top = kTableTop + table.FirstRowOffset();
  for (std::size_t k = 0; k < table.rowLines.size(); ++k) {
    const int height = table.rowLines[k] * kRowPitch;
    if (k != table.starts.back() && top + height > kRowsBottom) {
      table.starts.push_back(k);
      top = kLaterTableTop + table.FirstRowOffset();
    }
    top += height;
  }
  return table;
}

void DrawTrend(Canvas& canvas, const PageScale& s, const TrendPageData& page,
               PrintColourMode mode) {
  std::vector<chart::TrendPoint> points;
  points.reserve(page.visits.size());
  for (const TrendVisit& visit : page.visits)
    points.push_back(chart::TrendPoint{visit.day, visit.percent});
  canvas.SetFont(kFont, 10, false);
  const QRect area(QPoint(s.X(kMargin), s.Y(kTrendTop)),
                   QPoint(s.X(kRight) - 1, s.Y(kTrendBottom) - 1));
  chart::PaintTrend(
      canvas, points, area, TrendLengthsFor(s),
      mode == PrintColourMode::Colour ? chart::ColourInk(24) : chart::BlackAndWhiteInk());
}

// The lines of a cell from its top, one pitch apart.
void DrawCell(Canvas& canvas, const PageScale& s, std::size_t column, int top,
              const QStringList& lines) {
  for (qsizetype line = 0; line < lines.size(); ++line)
    canvas.TextOut(s.X(kColumnLeft[column]), s.Y(top + kRowPitch * static_cast<int>(line)),
                   lines[line]);
}

// The header from `top` and its rule; returns the first row's top.
int DrawHeader(Canvas& canvas, const PageScale& s, const Table& table, int top) {
  SetHeaderFont(canvas);
  for (std::size_t c = 0; c < table.header.size(); ++c)
    DrawCell(canvas, s, c, top, table.header[c]);
  canvas.SetPen(2, kBlack);
  const int rule = s.Y(top + kRowPitch * (table.headerLines - 1) + kRuleBelowText);
  canvas.MoveTo(s.X(kMargin), rule);
  canvas.LineTo(s.X(kRight), rule);
  return top + table.FirstRowOffset();
}

}  // namespace

QString TrendPageTitle(bool continued) {
  return continued ? QString::fromUtf8("Evolução (cont.)") : QString::fromUtf8("Evolução");
}

void PrintTrendPage(const TrendPageData& page, const PageScale& s, PrintColourMode mode,
                    platform::PrinterService& printer) {
  platform::PrintDocument(printer, [&] {
    Canvas& canvas = printer.canvas();
    const Table table = LayOutTable(canvas, s, page);
    const std::size_t pages = table.starts.size();
    for (std::size_t p = 0; p < pages; ++p) {
      if (p > 0)
        printer.NewPage();
      canvas.SetFont(kFont, 16, true);
      canvas.TextOut(s.X(kMargin), s.Y(kTitleTop), TrendPageTitle(p > 0));
      if (p == 0) {
        DrawIdentificationRows(canvas, s, {page.name, page.ident});
        DrawTrend(canvas, s, page, mode);
      }
      int top = DrawHeader(canvas, s, table, p == 0 ? kTableTop : kLaterTableTop);
      SetRowFont(canvas);
      const std::size_t end = p + 1 < pages ? table.starts[p + 1] : page.visits.size();
      for (std::size_t k = table.starts[p]; k < end; ++k) {
        const TrendVisit& visit = page.visits[k];
        DrawCell(canvas, s, 0, top, {visit.date});
        DrawCell(canvas, s, 1, top, {ChanceText(visit)});
        DrawCell(canvas, s, 2, top, table.examiners[k]);
        top += table.rowLines[k] * kRowPitch;
      }
      DrawPageNumber(canvas, s, kFont, static_cast<int>(p) + 1, static_cast<int>(pages));
    }
  });
}

}  // namespace report
