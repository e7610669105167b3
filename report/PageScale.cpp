/*
 * Derives one factor per axis from the printable area and applies it to lengths.
 */
#include "report/PageScale.h"

#include "common/Rounding.h"

namespace report {

int PageScale::X(double u) const {
  // With sx 0.5, 5 units give 2.5 and become 2.
  return RoundHalfEvenToInt(sx * u);
}

int PageScale::Y(double u) const {
  return RoundHalfEvenToInt(sy * u);
}

PageScale PageScaleFor(int pageWidthPixels, int pageHeightPixels) {
  return PageScale{static_cast<double>(pageWidthPixels) / kReportWidthUnits,
                   static_cast<double>(pageHeightPixels) / kReportHeightUnits};
}

}  // namespace report
