#include "app/ChartLines.h"

#include "common/Rounding.h"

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

}  // namespace app
