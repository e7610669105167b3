#include "report/Diagram.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "common/Rounding.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "report/DiagramLabels.h"
#include "report/PageFit.h"

namespace report {

DiagramValues DiagramValuesFor(const std::array<double, kSectorCount>& percent) {
  DiagramValues values;
  values.percent = percent;
  for (std::size_t i = 0; i < percent.size(); ++i)
    values.percentText[i] = QString::fromStdString(RoundedPercentText(percent[i]));
  return values;
}

namespace {

using platform::BrushKind;
using platform::Canvas;
using platform::kBlack;

// The sector boundaries in radians, counterclockwise from three o'clock: chance ends at a1,
// circumstances at a2, susceptibility at a3, bacteria at a4; diet closes the circle.
struct Angles {
  double a1, a2, a3, a4;
};

Angles AnglesOf(const std::array<double, kSectorCount>& percents) {
  const double pi = std::numbers::pi;
  const auto p = [&percents](Sector sector) { return percents[IndexOf(sector)]; };
  return Angles{
      p(Sector::Chance) * 2 * pi / 100,
      (p(Sector::Circumstances) + p(Sector::Chance)) * 2 * pi / 100,
      (p(Sector::Susceptibility) + p(Sector::Circumstances) + p(Sector::Chance)) * 2 * pi / 100,
      (p(Sector::Bacteria) + p(Sector::Susceptibility) + p(Sector::Circumstances) +
       p(Sector::Chance)) *
          2 * pi / 100,
  };
}

// A device point.
struct Point {
  int x, y;
};

// The device point at angle a on the circle of radius r around (cx, cy) in report units.
Point OnCircle(const PageScale& s, int cx, int cy, int r, double a) {
  return Point{RoundHalfEvenToInt((std::cos(a) * r + cx) * s.sx),
               RoundHalfEvenToInt((cy - std::sin(a) * r) * s.sy)};
}

Point AtAngleZero(const PageScale& s, int cx, int cy, int r) {
  return Point{RoundHalfEvenToInt((cx + r) * s.sx), RoundHalfEvenToInt(cy * s.sy)};
}

void DrawSector(Canvas& canvas, const PageScale& s, int cx, int cy, int r, const SectorFill& fill,
                Point start, Point end) {
  canvas.SetBrush(fill.kind, fill.colour);
  canvas.Pie(RoundHalfEvenToInt((cx - r) * s.sx), RoundHalfEvenToInt((cy - r) * s.sy),
             RoundHalfEvenToInt((cx + r) * s.sx), RoundHalfEvenToInt((cy + r) * s.sy), start.x,
             start.y, end.x, end.y);
}

// The chance sector's centre in report units, moved outward along its bisector by a fifth of
// the radius.
Point ChanceCentre(const DiagramPlace& place, const Angles& a) {
  return Point{place.cx + RoundHalfEvenToInt(std::cos(a.a1 / 2) * (place.r * 0.2)),
               place.cy - RoundHalfEvenToInt(std::sin(a.a1 / 2) * (place.r * 0.2))};
}

// The pie's discs in device pixels: the circle and the chance sector's displaced one.
std::vector<KeepOff> PieDiscs(const PageScale& s, const DiagramPlace& place, const Angles& a) {
  const Point chance = ChanceCentre(place, a);
  const double r = place.r;
  return {KeepOff{place.cx * s.sx, place.cy * s.sy, r * s.sx, r * s.sy},
          KeepOff{chance.x * s.sx, chance.y * s.sy, r * s.sx, r * s.sy}};
}

}  // namespace

SectorFill FillOf(PrintColourMode mode, Sector sector) {
  const SectorFacts& facts = FactsOf(sector);
  return mode == PrintColourMode::Colour ? SectorFill{BrushKind::Solid, facts.colour}
                                         : facts.blackAndWhite;
}

QString WithPercentSign(const QString& percentText) {
  return percentText + QStringLiteral(" %");
}

std::vector<KeepOff> DiagramDiscs(const PageScale& s, const DiagramPlace& place,
                                  const DiagramValues& values) {
  return PieDiscs(s, place, AnglesOf(values.percent));
}

void DrawDiagramSectors(Canvas& canvas, const PageScale& s, const DiagramPlace& place,
                        const DiagramValues& values, PrintColourMode mode) {
  const Angles a = AnglesOf(values.percent);
  const Point chance = ChanceCentre(place, a);
  const int cx = place.cx;
  const int cy = place.cy;
  const int r = place.r;

  canvas.SetPen(5, kBlack);
  DrawSector(canvas, s, chance.x, chance.y, r, FillOf(mode, Sector::Chance),
             AtAngleZero(s, chance.x, chance.y, r), OnCircle(s, chance.x, chance.y, r, a.a1));
  DrawSector(canvas, s, cx, cy, r, FillOf(mode, Sector::Circumstances),
             OnCircle(s, cx, cy, r, a.a1), OnCircle(s, cx, cy, r, a.a2));
  DrawSector(canvas, s, cx, cy, r, FillOf(mode, Sector::Susceptibility),
             OnCircle(s, cx, cy, r, a.a2), OnCircle(s, cx, cy, r, a.a3));
  DrawSector(canvas, s, cx, cy, r, FillOf(mode, Sector::Bacteria), OnCircle(s, cx, cy, r, a.a3),
             OnCircle(s, cx, cy, r, a.a4));
  DrawSector(canvas, s, cx, cy, r, FillOf(mode, Sector::Diet), OnCircle(s, cx, cy, r, a.a4),
             AtAngleZero(s, cx, cy, r));
  // The texts that follow have no background.
  canvas.SetBrush(BrushKind::Clear, FillOf(mode, Sector::Diet).colour);
}

void SetDiagramPercentFont(Canvas& canvas) {
  canvas.SetFont(QString::fromLatin1(platform::kSerifFaceLowerCase), 12, true);
}

std::vector<TextBox> DrawDiagramPercentages(Canvas& canvas, const PageScale& s,
                                            const DiagramPlace& place, const DiagramValues& values,
                                            std::vector<TextBox> around) {
  const Angles a = AnglesOf(values.percent);
  const double pi = std::numbers::pi;
  // The labels' reference point lies up and left of the centre; their rays are a quarter longer
  // than the radius.
  const int originX = place.cx - RoundHalfEvenToInt(std::cos(pi / 4) * place.r * 0.3);
  const int originY = place.cy - RoundHalfEvenToInt(std::sin(pi / 4) * place.r * 0.1);
  const int rayLength = RoundHalfEvenToInt(place.r * 1.25);

  // Counterclockwise from three o'clock: chance on its bisector and farther out, then the others
  // on the middles of their sectors.
  const std::array<std::pair<Sector, double>, kSectorCount> middles = {{
      {Sector::Chance, a.a1 / 2},
      {Sector::Circumstances, (a.a2 - a.a1) / 2 + a.a1},
      {Sector::Susceptibility, (a.a3 - a.a2) / 2 + a.a2},
      {Sector::Bacteria, (a.a4 - a.a3) / 2 + a.a3},
      {Sector::Diet, (2 * pi - a.a4) / 2 + a.a4},
  }};
  std::vector<DiagramLabel> labels;
  std::vector<QString> texts;
  for (const auto& [sector, m] : middles) {
    const QString text = WithPercentSign(values.percentText[IndexOf(sector)]);
    texts.push_back(text);
    labels.push_back(DiagramLabel{m, double(rayLength), sector == Sector::Chance ? 1.2 : 1.0,
                                  canvas.TextWidth(text), canvas.TextHeight(text)});
  }
  const DiagramScene scene{.scale = s,
                           .originX = double(originX),
                           .originY = double(originY),
                           .pageWidth = RoundHalfEvenToInt(s.sx * kReportWidthUnits),
                           .pageHeight = RoundHalfEvenToInt(s.sy * kReportHeightUnits),
                           .texts = std::move(around),
                           .pie = PieDiscs(s, place, a),
                           .clearance = kClearanceUnits};
  const std::vector<TextBox> boxes = PlaceDiagramLabels(labels, scene);
  for (std::size_t i = 0; i < boxes.size(); ++i)
    canvas.TextOut(boxes[i].left, boxes[i].top, texts[i]);
  return boxes;
}

}  // namespace report
