#include "report/ReportData.h"

#include "model/Rounding.h"

namespace report {

QString PercentText(double percent) {
  return QString::number(RoundHalfEven(percent));
}

}  // namespace report
