#include "report/PrintBatchSummary.h"

#include <QLatin1Char>

#include <algorithm>

#include "common/Colour.h"
#include "common/Sectors.h"
#include "platform/Fonts.h"
#include "platform/PrinterService.h"
#include "report/PageScale.h"

namespace report {
namespace {

const QString kFace = QString::fromLatin1(platform::kSerifFace);

// The chart's box, report units: the bars stand on its bottom, the tallest reaching its top.
constexpr double kChartLeft = 2400, kChartRight = 10800, kChartTop = 3000, kChartBottom = 7600;
constexpr double kLinePitch = 300;

QString Percent(double value) {
  return QString::number(value, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace

void PrintBatchSummary(const BatchSummary& summary, platform::PrinterService& printer) {
  platform::PrintDocument(printer, [&] {
    platform::Canvas& canvas = printer.canvas();
    const PageScale s = PageScaleFor(printer.PageWidth(), printer.PageHeight());
    const int left = s.X(1740);

    canvas.SetFont(kFace, 14, true);
    canvas.TextOut(s.X(1856), s.Y(130), QStringLiteral("Resumo da avaliação da planilha"));
    canvas.SetFont(kFace, 10, false);
    canvas.TextOut(left, s.Y(800), QStringLiteral("Planilha: %1").arg(summary.file));
    canvas.TextOut(left, s.Y(800 + kLinePitch),
                   QStringLiteral("Avaliada em: %1").arg(summary.date));
    canvas.TextOut(left, s.Y(800 + 2 * kLinePitch),
                   QStringLiteral("Crianças: %1, avaliadas %2, com erro %3")
                       .arg(summary.rows)
                       .arg(summary.assessed)
                       .arg(summary.rows - summary.assessed));

    // The bar chart: one bar a bracket, in the chance's colour, its count above it.
    canvas.SetFont(kFace, 12, true);
    canvas.TextOut(left, s.Y(2300),
                   QStringLiteral("Chance de evitar novas cáries: crianças por faixa (%)"));
    const int most =
        std::max(1, *std::max_element(summary.byBracket.begin(), summary.byBracket.end()));
    const double slot = (kChartRight - kChartLeft) / 5;
    canvas.SetFont(kFace, 10, false);
    canvas.SetPen(1, kBlack);
    canvas.MoveTo(s.X(kChartLeft), s.Y(kChartTop));
    canvas.LineTo(s.X(kChartLeft), s.Y(kChartBottom));
    canvas.LineTo(s.X(kChartRight), s.Y(kChartBottom));
    for (std::size_t k = 0; k < summary.byBracket.size(); ++k) {
      const int count = summary.byBracket[k];
      const double barLeft = kChartLeft + slot * static_cast<double>(k) + slot * 0.2;
      const double barRight = barLeft + slot * 0.6;
      const double barTop =
          kChartBottom - (kChartBottom - kChartTop) * static_cast<double>(count) / most;
      if (count > 0) {
        canvas.SetBrush(BrushKind::Solid, FactsOf(Sector::Chance).colour);
        canvas.Rectangle(s.X(barLeft), s.Y(barTop), s.X(barRight), s.Y(kChartBottom));
      }
      const QString number = QString::number(count);
      const int centre = s.X((barLeft + barRight) / 2);
      canvas.SetBrush(BrushKind::Clear, kWhite);
      canvas.TextOut(centre - canvas.TextWidth(number) / 2, s.Y(barTop - 260), number);
      const QString& name = summary.bracketNames[k];
      canvas.TextOut(centre - canvas.TextWidth(name) / 2, s.Y(kChartBottom + 80), name);
    }

    int y = s.Y(8500);
    canvas.SetFont(kFace, 10, false);
    if (summary.hasQuartiles) {
      canvas.TextOut(left, y,
                     QStringLiteral("Chance: mediana %1 %, primeiro quartil %2 %, terceiro "
                                    "quartil %3 %")
                         .arg(Percent(summary.median), Percent(summary.lowerQuartile),
                              Percent(summary.upperQuartile)));
    } else {
      canvas.TextOut(left, y, QStringLiteral("Nenhuma criança foi avaliada."));
    }

    // The errors, as many as the page holds.
    y += s.Y(2 * kLinePitch);
    canvas.SetFont(kFace, 12, true);
    canvas.TextOut(left, y,
                   summary.errorCount == 0 ? QStringLiteral("Nenhuma linha com erro.")
                   : summary.errorCount == 1
                       ? QStringLiteral("Linhas com erro (1 erro):")
                       : QStringLiteral("Linhas com erro (%1 erros):").arg(summary.errorCount));
    canvas.SetFont(kFace, 10, false);
    y += s.Y(kLinePitch + 100);
    const int bottom = s.Y(kReportHeightUnits - kEdgeMarginUnits) - s.Y(kLinePitch);
    int shown = 0;
    for (const QString& error : summary.errors) {
      if (y + s.Y(kLinePitch) > bottom)
        break;
      canvas.TextOut(left, y, error);
      y += s.Y(kLinePitch);
      ++shown;
    }
    const int more = summary.errorCount - shown;
    if (more > 0)
      canvas.TextOut(
          left, y,
          (more == 1 ? QStringLiteral("... e mais 1 erro, na coluna erro da saída.")
                     : QStringLiteral("... e mais %1 erros, na coluna erro da saída.").arg(more)));
  });
}

}  // namespace report
