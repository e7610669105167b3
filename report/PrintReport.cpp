#include "report/PrintReport.h"

#include <array>
#include <cmath>
#include <numbers>

#include "common/Factors.h"
#include "common/Rounding.h"
#include "common/Sectors.h"
#include "platform/PrinterService.h"
#include "report/PatientNotes.h"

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

SectorFill FillOf(PrintColourMode mode, Sector sector) {
  const SectorFacts& facts = FactsOf(sector);
  return mode == PrintColourMode::Colour ? SectorFill{BrushKind::Solid, facts.colour}
                                         : facts.blackAndWhite;
}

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
  // Row tops by sector; a full swatch height of space lies between the first two.
  const std::array<int, kSectorCount> top = {y0, y0 + 2 * sh, y0 + 3 * sh + gap,
                                             y0 + 4 * sh + 2 * gap, y0 + 5 * sh + 3 * gap};

  canvas.SetPen(6, kBlack);
  canvas.Rectangle(fx, fy, fx + fw, fy + fh);
  canvas.SetPen(2, kBlack);
  canvas.MoveTo(x0 + s.X(2100), fy);
  canvas.LineTo(x0 + s.X(2100), fy + fh);

  for (const SectorFacts& sector : kSectors) {
    const SectorFill fill = FillOf(mode, sector.sector);
    const int y = top[IndexOf(sector.sector)];
    canvas.SetBrush(fill.kind, fill.colour);
    canvas.Rectangle(x0, y, x0 + sw, y + sh);
  }
  canvas.SetBrush(BrushKind::Solid, kWhite);
  if (mode == PrintColourMode::BlackAndWhite)
    canvas.SetBrush(BrushKind::Clear, kWhite);

  canvas.SetFont(kLegendFont, 10, false);
  // The chance's long caption is set in three lines of its own beside its swatch.
  canvas.TextOut(lx, y0 - s.Y(90), QStringLiteral("Possibilidade real "));
  canvas.TextOut(lx, y0 + s.Y(110), QStringLiteral("de evitar novas"));
  canvas.TextOut(lx, y0 + s.Y(300), QStringLiteral("cavidades"));
  for (const SectorFacts& sector : kSectors) {
    if (sector.sector != Sector::Chance)
      canvas.TextOut(lx, top[IndexOf(sector.sector)] + to, QString::fromUtf8(sector.caption));
  }

  for (const SectorFacts& sector : kSectors) {
    const int i = IndexOf(sector.sector);
    const QString& text = data.percentText[i];
    const int x = text.size() == 1 ? px + s.X(104) : px;
    const int y = sector.sector == Sector::Chance ? y0 : top[i] + to;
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

void DrawSector(Canvas& canvas, const PageScale& s, int cx, int cy, const SectorFill& fill,
                Point start, Point end) {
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
  DrawSector(canvas, s, dx, dy, FillOf(mode, Sector::Chance), AtAngleZero(s, dx, dy),
             OnCircle(s, dx, dy, a.a1));
  DrawSector(canvas, s, kCX, kCY, FillOf(mode, Sector::Circumstances), OnCircle(s, kCX, kCY, a.a1),
             OnCircle(s, kCX, kCY, a.a2));
  DrawSector(canvas, s, kCX, kCY, FillOf(mode, Sector::Susceptibility), OnCircle(s, kCX, kCY, a.a2),
             OnCircle(s, kCX, kCY, a.a3));
  DrawSector(canvas, s, kCX, kCY, FillOf(mode, Sector::Bacteria), OnCircle(s, kCX, kCY, a.a3),
             OnCircle(s, kCX, kCY, a.a4));
  DrawSector(canvas, s, kCX, kCY, FillOf(mode, Sector::Diet), OnCircle(s, kCX, kCY, a.a4),
             AtAngleZero(s, kCX, kCY));
  // The texts that follow have no background.
  canvas.SetBrush(BrushKind::Clear, FillOf(mode, Sector::Diet).colour);
}

void DrawDiagramPercentages(Canvas& canvas, const ReportData& data) {
  const PageScale& s = data.scale;
  const Angles a = AnglesOf(data.sector);
  const double pi = std::numbers::pi;
  canvas.SetFont(kLegendFont, 12, true);

  const double half = a.a1 / 2;
  canvas.TextOut(RoundHalfEvenToInt((std::cos(half) * kLR * 1.2 + kLX0) * s.sx),
                 RoundHalfEvenToInt((kLY0 - std::sin(half) * kLR * 1.2) * s.sy),
                 WithPercentSign(data.percentText[IndexOf(Sector::Chance)]));

  const std::array<std::pair<Sector, double>, kSectorCount - 1> middles = {{
      {Sector::Circumstances, (a.a2 - a.a1) / 2 + a.a1},
      {Sector::Susceptibility, (a.a3 - a.a2) / 2 + a.a2},
      {Sector::Bacteria, (a.a4 - a.a3) / 2 + a.a3},
      {Sector::Diet, (2 * pi - a.a4) / 2 + a.a4},
  }};
  for (const auto& [sector, m] : middles) {
    canvas.TextOut(RoundHalfEvenToInt((std::cos(m) * kLR + kLX0) * s.sx),
                   RoundHalfEvenToInt((kLY0 - std::sin(m) * kLR) * s.sy),
                   WithPercentSign(data.percentText[IndexOf(sector)]));
  }
}

// The factors whose caption the score table sets in two lines, its first word above the rest.
bool CaptionInTwoLines(RiskFactor factor) {
  switch (factor) {
    case RiskFactor::CariesExperience:
    case RiskFactor::RelatedDiseases:
    case RiskFactor::PlaqueAmount:
    case RiskFactor::MutansStreptococci:
    case RiskFactor::BufferCapacity:
      return true;
    default:
      return false;
  }
}

// The score table's row of each factor's first line, in units of the line height: each factor
// takes a row, and half a row more when its caption takes two lines.
std::array<double, kFactorCount> FactorRows() {
  std::array<double, kFactorCount> rows{};
  double row = 0;
  for (const FactorFacts& factor : kFactors) {
    rows[static_cast<std::size_t>(NumberOf(factor.factor) - 1)] = row;
    row += CaptionInTwoLines(factor.factor) ? 1.5 : 1.0;
  }
  return rows;
}

void DrawFactorTable(Canvas& canvas, const ReportData& data) {
  const PageScale& s = data.scale;
  const int tx = s.X(9753);
  const int ty = s.Y(3647);
  const int lh = s.Y(350);
  const int cw = s.X(1475);
  const auto row = [&](double f) { return ty + RoundHalfEvenToInt(f * lh); };
  const std::array<double, kFactorCount> rows = FactorRows();
  const int bottom = row(rows.back()) + s.Y(360);

  canvas.SetPen(6, kBlack);
  canvas.Rectangle(tx - s.X(110), ty - s.Y(110), tx + cw + s.X(520), bottom);
  canvas.SetPen(2, kBlack);
  canvas.MoveTo(tx + cw + s.X(120), ty - s.Y(110));
  canvas.LineTo(tx + cw + s.X(120), bottom);
  canvas.SetFont(kLegendFont, 10, false);

  for (const FactorFacts& factor : kFactors) {
    const QString caption = QString::fromUtf8(factor.caption);
    const double first = rows[static_cast<std::size_t>(NumberOf(factor.factor) - 1)];
    if (CaptionInTwoLines(factor.factor)) {
      const qsizetype blank = caption.indexOf(QLatin1Char(' '));
      canvas.TextOut(tx, row(first), caption.left(blank));
      canvas.TextOut(tx, row(first + 0.5), caption.mid(blank + 1));
    } else {
      canvas.TextOut(tx, row(first), caption);
    }
  }

  // Each factor's score stands on the first line of its caption.
  const int scoreX = tx + cw + s.X(235);
  for (int factor = 0; factor < kFactorCount; ++factor)
    canvas.TextOut(scoreX, row(rows[static_cast<std::size_t>(factor)]), data.scoreText[factor]);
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

  const int pitch = s.Y(255);
  printer.canvas().SetFont(kCommentFont, 10, false);
  int k = 0;  // line counter of a continuation page
  for (int i = 0; i < data.lines->size(); ++i) {
    const QString& line = data.lines->at(i);
    if (i < kFirstCommentPageLines) {
      printer.canvas().TextOut(x, s.Y(8670) + i * pitch, line);
      continue;
    }
    if ((i - kFirstCommentPageLines) % kFurtherCommentPageLines == 0) {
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
