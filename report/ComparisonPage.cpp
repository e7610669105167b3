#include "report/ComparisonPage.h"

#include <vector>

#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/PrinterService.h"
#include "report/IdentificationRows.h"
#include "report/PageNumber.h"
#include "report/PageScale.h"
#include "report/PrintReport.h"
#include "report/TextBox.h"

namespace report {
namespace {

using platform::Canvas;
using platform::kBlack;

const QString kFont = QString::fromLatin1(platform::kSerifFace);

// The page's lengths, report units; the margin is every document's (PageScale.h).
constexpr int kMargin = static_cast<int>(kEdgeMarginUnits);
constexpr int kTitleTop = kMargin;
// The diagrams as the patient's page sets its two (SideBySideDiagrams), captions from here.
constexpr int kCaptionTop = 3000;
// The tables below the diagrams' lowest percentages; one row pitch for both.
constexpr int kSectorTableTop = 7950;
constexpr int kFactorTableTop = 10400;
constexpr int kRowPitch = 330;
constexpr int kSwatchSide = 220;
constexpr int kCaptionLeft = kMargin + kSwatchSide + 120;
constexpr std::array<int, 4> kColumnLeft = {kMargin, 6000, 7300, 8600};

struct Printer {
  Canvas& canvas;
  std::vector<TextBox> printed;

  void Print(int x, int y, const QString& text) {
    canvas.TextOut(x, y, text);
    printed.push_back(TextBox{x, y, canvas.TextWidth(text), canvas.TextHeight(text)});
  }
};

void DrawDiagrams(Printer& out, const PageScale& s, const ComparisonPageData& page,
                  PrintColourMode mode) {
  const std::array<QString, 2> captions = {QStringLiteral("Em ") + page.thenDate,
                                           QStringLiteral("Em ") + page.nowDate};
  const std::array<const DiagramValues*, 2> values = {&page.then, &page.now};
  out.canvas.SetFont(kFont, 14, true);
  for (std::size_t d = 0; d < captions.size(); ++d)
    out.Print(s.X(SideBySideDiagrams::kCentreX[d]) - out.canvas.TextWidth(captions[d]) / 2,
              s.Y(kCaptionTop), captions[d]);
  for (std::size_t d = 0; d < captions.size(); ++d) {
    const DiagramPlace place{SideBySideDiagrams::kCentreX[d],
                             kCaptionTop + SideBySideDiagrams::kCaptionToCentre,
                             SideBySideDiagrams::kPieRadius};
    DrawDiagramSectors(out.canvas, s, place, *values[d], mode);
    SetDiagramPercentFont(out.canvas);
    const std::vector<TextBox> labels =
        DrawDiagramPercentages(out.canvas, s, place, *values[d], out.printed);
    out.printed.insert(out.printed.end(), labels.begin(), labels.end());
  }
}

void DrawHeader(Printer& out, const PageScale& s, int top,
                const std::array<const char*, 4>& cells) {
  out.canvas.SetFont(kFont, 11, true);
  for (std::size_t c = 0; c < cells.size(); ++c) {
    if (*cells[c] != '\0')
      out.Print(s.X(kColumnLeft[c]), s.Y(top), QString::fromUtf8(cells[c]));
  }
  out.canvas.SetPen(2, kBlack);
  const int rule = s.Y(top + kRowPitch - 30);
  out.canvas.MoveTo(s.X(kMargin), rule);
  out.canvas.LineTo(s.X(kReportWidthUnits - kMargin), rule);
  out.canvas.SetFont(kFont, 11, false);
}

void DrawSectorTable(Printer& out, const PageScale& s, const ComparisonPageData& page,
                     PrintColourMode mode) {
  DrawHeader(out, s, kSectorTableTop, {"Setor", "Antes", "Hoje", "Mudança"});
  int top = kSectorTableTop + kRowPitch + 40;
  for (const SectorFacts& facts : kSectors) {
    const SectorRow& row = page.sector[IndexOf(facts.sector)];
    const int y = s.Y(top);
    // The swatch keys the diagrams, hatched in black and white as their sectors are.
    const SectorFill fill = FillOf(mode, facts.sector);
    const int swatchTop = y + (out.canvas.TextHeight(QStringLiteral("X")) - s.Y(kSwatchSide)) / 2;
    out.canvas.SetPen(2, kBlack);
    out.canvas.SetBrush(fill.kind, fill.colour);
    out.canvas.Rectangle(s.X(kMargin), swatchTop, s.X(kMargin + kSwatchSide),
                         swatchTop + s.Y(kSwatchSide));
    out.canvas.SetBrush(platform::BrushKind::Clear, fill.colour);
    out.Print(s.X(kCaptionLeft), y, QString::fromUtf8(facts.caption));
    out.Print(s.X(kColumnLeft[1]), y, row.then);
    out.Print(s.X(kColumnLeft[2]), y, row.now);
    out.Print(s.X(kColumnLeft[3]), y, row.change);
    top += kRowPitch;
  }
}

void DrawFactorTable(Printer& out, const PageScale& s, const ComparisonPageData& page) {
  DrawHeader(out, s, kFactorTableTop, {"Fator", "Antes", "Hoje", ""});
  int top = kFactorTableTop + kRowPitch + 40;
  for (const FactorFacts& facts : kFactors) {
    const FactorRow& row = page.factor[static_cast<std::size_t>(NumberOf(facts.factor) - 1)];
    const int y = s.Y(top);
    out.Print(s.X(kMargin), y, QString::fromUtf8(facts.caption));
    out.Print(s.X(kColumnLeft[1]), y, row.then);
    out.Print(s.X(kColumnLeft[2]), y, row.now);
    out.Print(s.X(kColumnLeft[3]), y, row.trend);
    top += kRowPitch;
  }
}

}  // namespace

QString ComparisonPageTitle(const QString& thenDate) {
  return QStringLiteral("Comparação com a avaliação de ") + thenDate;
}

void DrawComparisonPage(Canvas& canvas, const PageScale& s, const ComparisonPageData& page,
                        const Identification& who, PrintColourMode mode) {
  Printer out{canvas, {}};
  canvas.SetFont(kFont, 16, true);
  out.Print(s.X(kMargin), s.Y(kTitleTop), ComparisonPageTitle(page.thenDate));
  const std::vector<TextBox> identification =
      DrawIdentificationRows(canvas, s, {who.name, who.ident, who.date, who.examiner});
  out.printed.insert(out.printed.end(), identification.begin(), identification.end());
  DrawDiagrams(out, s, page, mode);
  DrawSectorTable(out, s, page, mode);
  DrawFactorTable(out, s, page);
}

void PrintComparisonPage(const ComparisonPageData& page, const Identification& who,
                         const PageScale& s, PrintColourMode mode,
                         platform::PrinterService& printer) {
  platform::PrintDocument(printer, [&] {
    DrawComparisonPage(printer.canvas(), s, page, who, mode);
    DrawPageNumber(printer.canvas(), s, kFont, 1, 1);
  });
}

}  // namespace report
