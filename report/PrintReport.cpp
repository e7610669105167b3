#include "report/PrintReport.h"

#include <array>
#include <cmath>
#include <numbers>

#include "model/Rounding.h"
#include "platform/PrinterService.h"

namespace report {
namespace {

using platform::BrushKind;
using platform::Canvas;
using platform::Colour;
using platform::kBlack;
using platform::kWhite;
using platform::RgbColour;

const QString kLegendFont = QStringLiteral("times new roman");
const QString kCommentFont = QStringLiteral("Times New Roman");

// The comments count as present when a line holds a character above the blank.
bool HoldsVisibleText(const QStringList& lines) {
  for (const QString& line : lines) {
    for (const QChar c : line) {
      if (c.unicode() > u' ')
        return true;
    }
  }
  return false;
}

// ---- Diagram geometry, report units ----
constexpr int kCX = 6939;
constexpr int kCY = 4670;
constexpr int kR = 1510;
const int kLX0 = kCX - RoundHalfEvenToInt(std::cos(std::numbers::pi / 4) * kR * 0.3);  // 6619
const int kLY0 = kCY - RoundHalfEvenToInt(std::sin(std::numbers::pi / 4) * kR * 0.1);  // 4563
const int kLR = RoundHalfEvenToInt(kR * 1.25);                                         // 1888

struct Fill {
  BrushKind kind;
  Colour colour;
};

// Sector fills by SectorSlot.
constexpr std::array<Fill, 5> kBlackAndWhiteFill = {{
    {BrushKind::Solid, kWhite},       // chance
    {BrushKind::DiagCross, kBlack},   // diet
    {BrushKind::Solid, kBlack},       // bacteria
    {BrushKind::Horizontal, kBlack},  // susceptibility
    {BrushKind::Cross, kBlack},       // circumstances
}};
constexpr std::array<Fill, 5> kColourFill = {{
    {BrushKind::Solid, RgbColour(100, 169, 50)},
    {BrushKind::Solid, RgbColour(102, 102, 255)},
    {BrushKind::Solid, RgbColour(255, 102, 102)},
    {BrushKind::Solid, RgbColour(117, 219, 249)},
    {BrushKind::Solid, RgbColour(255, 255, 0)},
}};

const Fill& FillOf(PrintColourMode mode, int slot) {
  return mode == PrintColourMode::Colour ? kColourFill[slot] : kBlackAndWhiteFill[slot];
}

// The sector boundaries in radians, counterclockwise from three o'clock: chance ends at a1,
// circumstances at a2, susceptibility at a3, bacteria at a4; diet closes the circle.
struct Angles {
  double a1, a2, a3, a4;
};

Angles AnglesOf(const std::array<double, 5>& s) {
  const double pi = std::numbers::pi;
  return Angles{
      s[kChance] * 2 * pi / 100,
      (s[kCircumstances] + s[kChance]) * 2 * pi / 100,
      (s[kSusceptibility] + s[kCircumstances] + s[kChance]) * 2 * pi / 100,
      (s[kBacteria] + s[kSusceptibility] + s[kCircumstances] + s[kChance]) * 2 * pi / 100,
  };
}

QString WithPercentSign(const QString& percentText) {
  return percentText + QStringLiteral(" %");
}

void DrawTitle(Canvas& canvas, const PageScale& s) {
  canvas.SetFont(kLegendFont, 18, true);
  canvas.TextOut(s.X(5000), s.Y(200), QStringLiteral("Odontorisco"));
}

void DrawLegend(Canvas& canvas, const ReportData& data, PrintColourMode mode) {
  const PageScale& s = data.scale;
  const int x0 = s.X(1420);
  const int y0 = s.Y(4500);
  const int sw = s.X(325);
  const int sh = s.Y(325);
  const int gap = s.Y(150);
  const int fw = s.X(2930);
  const int fh = s.Y(2730);
  const int fx = x0 - s.X(140);
  const int fy = y0 - s.Y(180);
  const int lx = x0 + s.X(465);
  const int to = s.Y(20);
  const int px = lx + s.X(1775);
  // Row tops by SectorSlot; a full swatch height of space lies between the first two.
  const std::array<int, 5> top = {y0, y0 + 2 * sh, y0 + 3 * sh + gap, y0 + 4 * sh + 2 * gap,
                                  y0 + 5 * sh + 3 * gap};

  canvas.SetPen(6, kBlack);
  canvas.Rectangle(fx, fy, fx + fw, fy + fh);
  canvas.SetPen(2, kBlack);
  canvas.MoveTo(x0 + s.X(2100), fy);
  canvas.LineTo(x0 + s.X(2100), fy + fh);

  for (int slot = kChance; slot <= kCircumstances; ++slot) {
    const Fill& fill = FillOf(mode, slot);
    canvas.SetBrush(fill.kind, fill.colour);
    canvas.Rectangle(x0, top[slot], x0 + sw, top[slot] + sh);
  }
  canvas.SetBrush(BrushKind::Solid, kWhite);
  if (mode == PrintColourMode::BlackAndWhite)
    canvas.SetBrush(BrushKind::Clear, kWhite);

  canvas.SetFont(kLegendFont, 10, false);
  canvas.TextOut(lx, y0 - s.Y(90), QStringLiteral("Possibilidade real "));
  canvas.TextOut(lx, y0 + s.Y(110), QStringLiteral("de evitar novas"));
  canvas.TextOut(lx, y0 + s.Y(300), QStringLiteral("cavidades"));
  canvas.TextOut(lx, top[kDiet] + to, QStringLiteral("Dieta"));
  canvas.TextOut(lx, top[kBacteria] + to, QStringLiteral("Bactéria"));
  canvas.TextOut(lx, top[kSusceptibility] + to, QStringLiteral("Suscetibilidade"));
  canvas.TextOut(lx, top[kCircumstances] + to, QStringLiteral("Circunstâncias"));

  for (int slot = kChance; slot <= kCircumstances; ++slot) {
    const QString& text = data.percentText[slot];
    const int x = text.size() == 1 ? px + s.X(104) : px;
    const int y = slot == kChance ? y0 : top[slot] + to;
    canvas.TextOut(x, y, WithPercentSign(text));
  }
}

void DrawSettings(Canvas& canvas, const ReportData& data) {
  const PageScale& s = data.scale;
  canvas.SetFont(kLegendFont, 10, false);
  const int x = s.X(9020);
  const int y = s.Y(1620);
  canvas.TextOut(x, y, QStringLiteral("Pais /Area:"));
  canvas.TextOut(x + s.X(1345), y, data.countryText);
  canvas.TextOut(x, y + s.Y(300), QStringLiteral("Grupo:"));
  canvas.TextOut(x + s.X(1339), y + s.Y(300), data.groupText);
}

// The device point at angle a on the circle of radius R around (cx, cy) in report units.
struct Point {
  int x, y;
};

Point OnCircle(const PageScale& s, int cx, int cy, double a) {
  return Point{RoundHalfEvenToInt((std::cos(a) * kR + cx) * s.sx),
               RoundHalfEvenToInt((cy - std::sin(a) * kR) * s.sy)};
}

Point AtAngleZero(const PageScale& s, int cx, int cy) {
  return Point{RoundHalfEvenToInt((cx + kR) * s.sx), RoundHalfEvenToInt(cy * s.sy)};
}

void DrawSector(Canvas& canvas, const PageScale& s, int cx, int cy, const Fill& fill, Point start,
                Point end) {
  canvas.SetBrush(fill.kind, fill.colour);
  canvas.Pie(RoundHalfEvenToInt((cx - kR) * s.sx), RoundHalfEvenToInt((cy - kR) * s.sy),
             RoundHalfEvenToInt((cx + kR) * s.sx), RoundHalfEvenToInt((cy + kR) * s.sy), start.x,
             start.y, end.x, end.y);
}

void DrawSectors(Canvas& canvas, const ReportData& data, PrintColourMode mode) {
  const PageScale& s = data.scale;
  const Angles a = AnglesOf(data.sector);
  // The chance sector moves outward along its bisector by a fifth of the radius.
  const int dx = kCX + RoundHalfEvenToInt(std::cos(a.a1 / 2) * (kR * 0.2));
  const int dy = kCY - RoundHalfEvenToInt(std::sin(a.a1 / 2) * (kR * 0.2));

  canvas.SetPen(5, kBlack);
  DrawSector(canvas, s, dx, dy, FillOf(mode, kChance), AtAngleZero(s, dx, dy),
             OnCircle(s, dx, dy, a.a1));
  DrawSector(canvas, s, kCX, kCY, FillOf(mode, kCircumstances), OnCircle(s, kCX, kCY, a.a1),
             OnCircle(s, kCX, kCY, a.a2));
  DrawSector(canvas, s, kCX, kCY, FillOf(mode, kSusceptibility), OnCircle(s, kCX, kCY, a.a2),
             OnCircle(s, kCX, kCY, a.a3));
  DrawSector(canvas, s, kCX, kCY, FillOf(mode, kBacteria), OnCircle(s, kCX, kCY, a.a3),
             OnCircle(s, kCX, kCY, a.a4));
  DrawSector(canvas, s, kCX, kCY, FillOf(mode, kDiet), OnCircle(s, kCX, kCY, a.a4),
             AtAngleZero(s, kCX, kCY));
  // The texts that follow have no background.
  canvas.SetBrush(BrushKind::Clear, FillOf(mode, kDiet).colour);
}

void DrawDiagramPercentages(Canvas& canvas, const ReportData& data) {
  const PageScale& s = data.scale;
  const Angles a = AnglesOf(data.sector);
  const double pi = std::numbers::pi;
  canvas.SetFont(kLegendFont, 12, true);

  const double half = a.a1 / 2;
  canvas.TextOut(RoundHalfEvenToInt((std::cos(half) * kLR * 1.2 + kLX0) * s.sx),
                 RoundHalfEvenToInt((kLY0 - std::sin(half) * kLR * 1.2) * s.sy),
                 WithPercentSign(data.percentText[kChance]));

  const std::array<std::pair<int, double>, 4> middles = {{
      {kCircumstances, (a.a2 - a.a1) / 2 + a.a1},
      {kSusceptibility, (a.a3 - a.a2) / 2 + a.a2},
      {kBacteria, (a.a4 - a.a3) / 2 + a.a3},
      {kDiet, (2 * pi - a.a4) / 2 + a.a4},
  }};
  for (const auto& [slot, m] : middles) {
    canvas.TextOut(RoundHalfEvenToInt((std::cos(m) * kLR + kLX0) * s.sx),
                   RoundHalfEvenToInt((kLY0 - std::sin(m) * kLR) * s.sy),
                   WithPercentSign(data.percentText[slot]));
  }
}

void DrawFactorTable(Canvas& canvas, const ReportData& data) {
  const PageScale& s = data.scale;
  const int tx = s.X(9753);
  const int ty = s.Y(3647);
  const int lh = s.Y(350);
  const int cw = s.X(1475);
  const auto row = [&](double f) { return ty + RoundHalfEvenToInt(f * lh); };
  const int bottom = row(11.5) + s.Y(360);

  canvas.SetPen(6, kBlack);
  canvas.Rectangle(tx - s.X(110), ty - s.Y(110), tx + cw + s.X(520), bottom);
  canvas.SetPen(2, kBlack);
  canvas.MoveTo(tx + cw + s.X(120), ty - s.Y(110));
  canvas.LineTo(tx + cw + s.X(120), bottom);
  canvas.SetFont(kLegendFont, 10, false);

  struct Label {
    const char* text;
    double row;
  };
  static const Label kLabels[] = {
      {"Experiência", 0},    {"de cárie", 0.5},          {"Doenças", 1.5},
      {"relacionadas", 2},   {"Dieta, conteúdo", 3},     {"Dieta, frequência", 4},
      {"Quantidade", 5},     {"de placa", 5.5},          {"Mutans", 6.5},
      {"streptococci", 7.0}, {"Programa de flúor", 8.0}, {"Secreção salivar", 9.0},
      {"Capacidade", 10.0},  {"tampão", 10.5},           {"Avaliação clínica", 11.5},
  };
  for (const Label& label : kLabels)
    canvas.TextOut(tx, row(label.row), QString::fromUtf8(label.text));

  // The row of each factor's score, by RiskFactor 1..10: the first line of its label.
  static const double kScoreRows[10] = {0, 1.5, 3, 4, 5, 6.5, 8.0, 9.0, 10.0, 11.5};
  const int scoreX = tx + cw + s.X(235);
  for (int factor = 0; factor < 10; ++factor) {
    canvas.TextOut(scoreX, row(kScoreRows[factor]), data.scoreText[factor]);
  }
}

void DrawIdentification(Canvas& canvas, const ReportData& data) {
  const PageScale& s = data.scale;
  canvas.SetFont(kLegendFont, 12, true);
  const int labelX = s.X(1280);
  canvas.TextOut(labelX, s.Y(1620), QStringLiteral("Nome:"));
  canvas.TextOut(labelX, s.Y(2020), QStringLiteral("Nº. de Ident:"));
  canvas.TextOut(labelX, s.Y(2420), QStringLiteral("Data:"));
  canvas.TextOut(labelX, s.Y(2820), QStringLiteral("Examinador:"));
  canvas.SetFont(kLegendFont, 10, false);
  const int valueX = s.X(2780);
  canvas.TextOut(valueX, s.Y(1665), data.name);
  canvas.TextOut(valueX, s.Y(2065), data.ident);
  canvas.TextOut(valueX, s.Y(2465), data.date);
  canvas.TextOut(valueX, s.Y(2865), data.examiner);
}

void DrawComments(platform::PrinterService& printer, const ReportData& data) {
  const PageScale& s = data.scale;
  const int x = s.X(1280);
  printer.canvas().SetFont(kCommentFont, 12, true);
  printer.canvas().TextOut(x, s.Y(8245), QStringLiteral("Comentários"));
  if (data.lines == nullptr || !HoldsVisibleText(*data.lines))
    return;

  constexpr int kFirstPageLines = 25;
  constexpr int kFurtherPageLines = 55;
  const int pitch = s.Y(255);
  printer.canvas().SetFont(kCommentFont, 10, false);
  int k = 0;  // line counter of a continuation page
  for (int i = 0; i < data.lines->size(); ++i) {
    const QString& line = data.lines->at(i);
    if (i < kFirstPageLines) {
      printer.canvas().TextOut(x, s.Y(8670) + i * pitch, line);
      continue;
    }
    if ((i - kFirstPageLines) % kFurtherPageLines == 0) {
      printer.NewPage();
      printer.canvas().SetFont(kCommentFont, 12, true);
      printer.canvas().TextOut(x, s.Y(300), QStringLiteral("Commentários (cont.)"));
      printer.canvas().SetFont(kCommentFont, 10, false);
      k = 0;
    }
    printer.canvas().TextOut(x, s.Y(715) + k * pitch, line);
    ++k;
  }
}

}  // namespace

void PrintReport(const ReportData& data, PrintColourMode mode, platform::PrinterService& printer) {
  platform::PrintDocument(printer, [&] {
    Canvas& canvas = printer.canvas();
    DrawTitle(canvas, data.scale);
    DrawLegend(canvas, data, mode);
    DrawSettings(canvas, data);
    DrawSectors(canvas, data, mode);
    DrawDiagramPercentages(canvas, data);
    DrawFactorTable(canvas, data);
    DrawIdentification(canvas, data);
    DrawComments(printer, data);
  });
}

}  // namespace report
