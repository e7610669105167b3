#include "app/ChartLines.h"

#include "model/Rounding.h"

namespace app {

QString ChartLine(double percent) {
  return QString::number(percent, 'f', 2) + QLatin1Char(' ') +
         QString::number(RoundHalfEven(percent)) + QLatin1Char('%');
}

QStringList ChartLines(double chance, double circumstances, double susceptibility, double bacteria,
                       double diet) {
  // A chance below half a percent is drawn as half a percent, so the green sector never
  // vanishes.
  const double shownChance = chance < 0.5 ? 0.5 : chance;
  return {ChartLine(shownChance), ChartLine(circumstances), ChartLine(susceptibility),
          ChartLine(bacteria), ChartLine(diet)};
}

}  // namespace app
