#pragma once

// The printed page's coordinate system: 12000 report units across, 17220 down, the origin at the
// top-left corner of the printable area. A length in report units becomes device pixels by its
// own axis's scale, rounded to the nearest integer with halves to even.
namespace report {

inline constexpr double kReportWidthUnits = 12000.0;
inline constexpr double kReportHeightUnits = 17220.0;
// What every printed text keeps from the printable area's edges, report units: well over 8 mm
// from the paper's edges, whatever the printer's own unprintable border.
inline constexpr double kEdgeMarginUnits = 600.0;

struct PageScale {
  double sx = 0.0;  // device pixels per report unit across
  double sy = 0.0;  // device pixels per report unit down

  // A horizontal length or position of u report units, in device pixels.
  int X(double u) const;
  // A vertical length or position of u report units, in device pixels.
  int Y(double u) const;
};

// The scale of a printable area of the given size in device pixels.
PageScale PageScaleFor(int pageWidthPixels, int pageHeightPixels);

}  // namespace report
