#include "app/controls/ChartLines.h"

#include <QLatin1Char>

#include "chart/PieFlytt.h"
#include "common/Rounding.h"
#include "platform/Fonts.h"

namespace app {

QString ChartLine(double percent) {
  return QString::number(percent, 'f', 2) + QLatin1Char(' ') +
         QString::fromStdString(RoundedPercentText(percent)) + QLatin1Char('%');
}

QStringList ChartLines(const std::array<double, kSectorCount>& percents) {
  QStringList lines;
  for (const Sector sector : kChartOrder) {
    double percent = percents[IndexOf(sector)];
    // A chance below half a percent is drawn as half a percent, so the green sector never
    // vanishes.
    if (sector == Sector::Chance && percent < 0.5)
      percent = 0.5;
    lines << ChartLine(percent);
  }
  return lines;
}

void SetSectorChartLook(TPieFlytt& chart) {
  chart.SetColour1(FactsOf(kChartOrder[0]).colour);
  chart.SetColour2(FactsOf(kChartOrder[1]).colour);
  chart.SetColour3(FactsOf(kChartOrder[2]).colour);
  chart.SetColour4(FactsOf(kChartOrder[3]).colour);
  chart.SetColour5(FactsOf(kChartOrder[4]).colour);
  chart.SetColour6(RgbColour(255, 224, 255));
  chart.setFont(platform::PixelFont(platform::kSansFace, 20));
}

QString ChartText(const std::array<double, kSectorCount>& percents) {
  QStringList parts;
  for (const SectorFacts& sector : kSectors)
    parts << QString::fromUtf8(sector.caption) + QStringLiteral(": ") +
                 QString::fromStdString(RoundedPercentText(percents[IndexOf(sector.sector)])) +
                 QLatin1Char('%');
  return parts.join(QStringLiteral("; "));
}

}  // namespace app
