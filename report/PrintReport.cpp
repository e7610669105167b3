#include "report/PrintReport.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include <QLatin1Char>
#include <QStringList>

#include "common/Factors.h"
#include "common/Rounding.h"
#include "common/Sectors.h"
#include "platform/Fonts.h"
#include "platform/PrinterService.h"
#include "report/AssessmentCodeLine.h"
#include "report/CommentPages.h"
#include "report/ComparisonPage.h"
#include "report/Diagram.h"
#include "report/DiagramLabels.h"
#include "report/PageFit.h"
#include "report/PageNumber.h"
#include "report/TextBox.h"

namespace report {
namespace {

using platform::BrushKind;
using platform::Canvas;
using platform::Colour;
using platform::kBlack;
using platform::kWhite;
using platform::RgbColour;

const QString kLegendFont = QString::fromLatin1(platform::kSerifFaceLowerCase);
const QString kCommentFont = QString::fromLatin1(platform::kSerifFace);
const QString kCommentsHeading = QStringLiteral("Comentários");

// The box of text printed at (x, y) in the canvas's current font.
TextBox BoxOf(Canvas& canvas, int x, int y, const QString& text) {
  return TextBox{x, y, canvas.TextWidth(text), canvas.TextHeight(text)};
}

// The texts printed around the diagram, which its percentages keep clear of.
using Surroundings = std::vector<TextBox>;

// Where the report's diagram lies, report units.
constexpr DiagramPlace kDiagramPlace{6939, 4670, 1510};

DiagramValues DiagramValuesOf(const ReportData& data) {
  return DiagramValues{data.sector, data.percentText};
}

void DrawTitle(Canvas& canvas, const PageScale& s, Surroundings& around) {
  canvas.SetFont(kLegendFont, 18, true);
  const QString title = QStringLiteral("Odontorisco");
  canvas.TextOut(s.X(5000), s.Y(200), title);
  around.push_back(BoxOf(canvas, s.X(5000), s.Y(200), title));
}

void DrawLegend(Canvas& canvas, const ReportData& data, PrintColourMode mode,
                Surroundings& around) {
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

  const int framePen = 6;
  const int dividerPen = 2;
  const int divider = x0 + s.X(2100);
  canvas.SetPen(framePen, kBlack);
  canvas.Rectangle(fx, fy, fx + fw, fy + fh);
  around.push_back(TextBox{fx, fy, fw, fh});
  canvas.SetPen(dividerPen, kBlack);
  canvas.MoveTo(divider, fy);
  canvas.LineTo(divider, fy + fh);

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
    const QString label = WithPercentSign(text);
    // A percentage as wide as "100 %" moves left as far as it needs to stay inside the frame.
    const int x = LegendPercentLeft(text.size() == 1 ? px + s.X(104) : px, canvas.TextWidth(label),
                                    divider + dividerPen, fx + fw - framePen, s.X(kClearanceUnits));
    const int y = sector.sector == Sector::Chance ? y0 : top[i] + to;
    canvas.TextOut(x, y, label);
  }
}

void DrawSettings(Canvas& canvas, const ReportData& data, Surroundings& around) {
  const PageScale& s = data.scale;
  canvas.SetFont(kLegendFont, 10, false);
  const int x = s.X(9020);
  const int y = s.Y(1620);
  const auto print = [&](int left, int top, const QString& text) {
    canvas.TextOut(left, top, text);
    around.push_back(BoxOf(canvas, left, top, text));
  };
  print(x, y, QStringLiteral("País/Área:"));
  print(x + s.X(1345), y, data.countryText);
  print(x, y + s.Y(300), QStringLiteral("Grupo:"));
  print(x + s.X(1339), y + s.Y(300), data.groupText);
}

// The identification block: the k-th label (from 0) at 1620 + 400 k report units, in 12 points
// bold, its value 45 units lower in 10 points regular.
const std::array<QString, 4>& kIdentificationLabels = IdentificationLabels();

std::array<QString, 4> IdentificationValues(const ReportData& data) {
  return {data.name, data.ident, data.date, data.examiner};
}

int IdentificationLabelY(const PageScale& s, int k) {
  return s.Y(1620 + 400 * k);
}

int IdentificationValueY(const PageScale& s, int k) {
  return s.Y(1665 + 400 * k);
}

// One identification value as printed: its size, and its lines from top on, pitch apart.
struct PrintedValue {
  int points = 10;
  QStringList lines;
  int top = 0;
  int pitch = 0;
};

// Where the identification block's labels and values go. A value that fits its place on one line
// keeps it; a longer one is wrapped at its words, at the largest size from 10 points down to 8
// that keeps the block above the legend, and the rows below move down by its extra lines.
struct IdentificationLayout {
  std::array<int, 4> labelTop{};
  std::array<PrintedValue, 4> values;
};

constexpr int kValuePoints = 10;
constexpr int kSmallestValuePoints = 8;

TextBox FactorTableFrame(const PageScale& s);

// The right end of the room of a value's line from left, over the rows top to bottom: the
// printable area's margin, or a clearance before the first text, frame or disc of the diagram
// in the way.
int RoomRight(int left, int top, int bottom, const Surroundings& boxes,
              const std::vector<KeepOff>& discs, int pageRight, int clearance) {
  int right = pageRight;
  for (const TextBox& box : boxes) {
    const bool level = box.top < bottom + clearance && box.Bottom() + clearance > top;
    if (level && box.Right() > left)
      right = std::min(right, box.left - clearance);
  }
  for (const KeepOff& disc : discs) {
    const double ry = disc.ry + clearance;
    const double dy = disc.cy < top ? top - disc.cy : (disc.cy > bottom ? disc.cy - bottom : 0.0);
    if (dy >= ry)
      continue;
    const double halfWidth = (disc.rx + clearance) * std::sqrt(1.0 - (dy / ry) * (dy / ry));
    right = std::min(right, static_cast<int>(std::floor(disc.cx - halfWidth)));
  }
  return right;
}

// Lays the identification out, measuring in the values' face (which the canvas holds when
// called and holds again afterwards), and adds the boxes of the values' lines to around.
IdentificationLayout LayOutIdentification(Canvas& canvas, const ReportData& data,
                                          Surroundings& around) {
  const PageScale& s = data.scale;
  const std::array<QString, 4> values = IdentificationValues(data);
  const int left = s.X(2780);
  const int clearance = s.X(kClearanceUnits);
  const int pageRight = s.X(kReportWidthUnits - kEdgeMarginUnits);
  Surroundings obstacles = around;
  obstacles.push_back(FactorTableFrame(s));
  const std::vector<KeepOff> discs = DiagramDiscs(s, kDiagramPlace, DiagramValuesOf(data));
  // The legend's frame, below the block.
  int bottomLimit = s.Y(kReportHeightUnits);
  for (const TextBox& box : around) {
    if (box.top > IdentificationValueY(s, 3) && box.left < left)
      bottomLimit = std::min(bottomLimit, box.top - clearance);
  }

  IdentificationLayout layout;
  int shift = 0;
  for (int k = 0; k < 4; ++k) {
    layout.labelTop[k] = IdentificationLabelY(s, k) + shift;
    PrintedValue value;
    value.top = IdentificationValueY(s, k) + shift;
    for (int points = kValuePoints; points >= kSmallestValuePoints; --points) {
      if (points != kValuePoints)
        canvas.SetFont(kLegendFont, points, false);
      value.points = points;
      value.pitch = canvas.TextHeight(values[k]);
      const auto room = [&](int line) {
        const int top = value.top + line * value.pitch;
        return RoomRight(left, top, top + value.pitch, obstacles, discs, pageRight, clearance) -
               left;
      };
      const auto measure = [&canvas](const QString& text) { return canvas.TextWidth(text); };
      value.lines = measure(values[k]) <= room(0) ? QStringList{values[k]}
                                                  : WrapWords(values[k], room, measure);
      if (value.lines.isEmpty())
        value.lines = QStringList{values[k]};
      const int extra = static_cast<int>(value.lines.size() - 1) * value.pitch;
      const int blockBottom = value.top + extra + value.pitch + (3 - k) * s.Y(400);
      if (blockBottom <= bottomLimit)
        break;
    }
    // The canvas still holds the value's size.
    for (int line = 0; line < value.lines.size(); ++line)
      around.push_back(BoxOf(canvas, left, value.top + line * value.pitch, value.lines[line]));
    if (value.points != kValuePoints)
      canvas.SetFont(kLegendFont, kValuePoints, false);
    shift += static_cast<int>(value.lines.size() - 1) * value.pitch;
    layout.values[k] = value;
  }
  return layout;
}

// The assessment code's line, in the values' face, in the free band between the title and the
// identification; the diagram's percentages keep clear of it like of any text around them.
void DrawAssessmentCode(Canvas& canvas, const ReportData& data, Surroundings& around) {
  if (data.assessmentCode.isEmpty())
    return;
  const QString line = AssessmentCodeLine(data.assessmentCode);
  const int x = data.scale.X(1280);
  const int y = data.scale.Y(1000);
  canvas.SetFont(kLegendFont, 10, false);
  canvas.TextOut(x, y, line);
  around.push_back(BoxOf(canvas, x, y, line));
}

void DrawDiagramPercentages(Canvas& canvas, const ReportData& data,
                            const IdentificationLayout& identification, Surroundings around) {
  const PageScale& s = data.scale;
  SetDiagramPercentFont(canvas);
  // The identification's labels and the comments' heading share this face and size.
  for (int k = 0; k < 4; ++k)
    around.push_back(
        BoxOf(canvas, s.X(1280), identification.labelTop[k], kIdentificationLabels[k]));
  around.push_back(BoxOf(canvas, s.X(1280), s.Y(8245), kCommentsHeading));
  report::DrawDiagramPercentages(canvas, s, kDiagramPlace, DiagramValuesOf(data),
                                 std::move(around));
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

// The factor table's device lengths: left edge of the labels, top of the first row, row pitch
// and label column width.
struct TableLengths {
  int tx, ty, lh, cw;
};

TableLengths TableLengthsOf(const PageScale& s) {
  return TableLengths{s.X(9753), s.Y(3647), s.Y(350), s.X(1475)};
}

// The factor table's frame.
TextBox FactorTableFrame(const PageScale& s) {
  const auto [tx, ty, lh, cw] = TableLengthsOf(s);
  const int left = tx - s.X(110);
  const int top = ty - s.Y(110);
  const int bottom = ty + RoundHalfEvenToInt(FactorRows().back() * lh) + s.Y(360);
  return TextBox{left, top, tx + cw + s.X(520) - left, bottom - top};
}

void DrawFactorTable(Canvas& canvas, const ReportData& data) {
  const PageScale& s = data.scale;
  const auto [tx, ty, lh, cw] = TableLengthsOf(s);
  const auto row = [&](double f) { return ty + RoundHalfEvenToInt(f * lh); };
  const std::array<double, kFactorCount> rows = FactorRows();
  const TextBox frame = FactorTableFrame(s);

  canvas.SetPen(6, kBlack);
  canvas.Rectangle(frame.left, frame.top, frame.Right(), frame.Bottom());
  canvas.SetPen(2, kBlack);
  canvas.MoveTo(tx + cw + s.X(120), frame.top);
  canvas.LineTo(tx + cw + s.X(120), frame.Bottom());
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

void DrawIdentification(Canvas& canvas, const ReportData& data,
                        const IdentificationLayout& layout) {
  const PageScale& s = data.scale;
  canvas.SetFont(kLegendFont, 12, true);
  for (int k = 0; k < 4; ++k)
    canvas.TextOut(s.X(1280), layout.labelTop[k], kIdentificationLabels[k]);
  canvas.SetFont(kLegendFont, kValuePoints, false);
  for (const PrintedValue& value : layout.values) {
    if (value.points != kValuePoints)
      canvas.SetFont(kLegendFont, value.points, false);
    for (int line = 0; line < value.lines.size(); ++line)
      canvas.TextOut(s.X(2780), value.top + line * value.pitch, value.lines[line]);
    if (value.points != kValuePoints)
      canvas.SetFont(kLegendFont, kValuePoints, false);
  }
}

// The report's pages: the first and the further pages of the printed comments.
int ReportPageCount(const ReportData& data) {
  return CommentPageCount(PrintedCommentLines(data.lines));
}

// A comment page's identification: the patient's name and identification number beside the
// continued heading, which ends at headingRight, in rows from near the top of the page; labels
// and values in the first page's faces and offsets, a value too long for its line wrapped at its
// words. Returns the block's bottom, which the page's comment lines keep below.
int DrawContinuationIdentification(Canvas& canvas, const ReportData& data, int headingRight) {
  const PageScale& s = data.scale;
  const int labelLeft = headingRight + s.X(600);
  const int valueLeft = labelLeft + s.X(1500);
  const int width = s.X(kReportWidthUnits - kEdgeMarginUnits) - valueLeft;
  const std::array<const QString*, 2> values = {&data.name, &data.ident};
  int top = s.Y(60);
  for (std::size_t k = 0; k < values.size(); ++k) {
    canvas.SetFont(kLegendFont, 12, true);
    canvas.TextOut(labelLeft, top, kIdentificationLabels[k]);
    const int labelHeight = canvas.TextHeight(kIdentificationLabels[k]);
    canvas.SetFont(kLegendFont, kValuePoints, false);
    const auto measure = [&canvas](const QString& text) { return canvas.TextWidth(text); };
    const QString& value = *values[k];
    QStringList lines =
        measure(value) <= width ? QStringList{value} : WrapWords(value, width, measure);
    if (lines.isEmpty())
      lines = QStringList{value};
    const int pitch = canvas.TextHeight(value);
    for (int line = 0; line < lines.size(); ++line)
      canvas.TextOut(valueLeft, top + s.Y(45) + line * pitch, lines[line]);
    top += std::max(labelHeight, s.Y(45) + static_cast<int>(lines.size()) * pitch);
  }
  return top;
}

void DrawComments(platform::PrinterService& printer, const ReportData& data,
                  const std::function<void()>& endPage) {
  const PageScale& s = data.scale;
  Canvas& canvas = printer.canvas();
  const int x = s.X(1280);
  canvas.SetFont(kCommentFont, 12, true);
  canvas.TextOut(x, s.Y(8245), kCommentsHeading);
  const int printed = PrintedCommentLines(data.lines);
  if (printed == 0)
    return;

  const int pitch = s.Y(255);
  canvas.SetFont(kCommentFont, 10, false);
  int k = 0;    // line counter of a continuation page
  int top = 0;  // of a continuation page's first line
  for (int i = 0; i < printed; ++i) {
    const QString& line = data.lines.at(i);
    if (i < kFirstCommentPageLines) {
      canvas.TextOut(x, s.Y(8670) + i * pitch, line);
      continue;
    }
    if ((i - kFirstCommentPageLines) % kFurtherCommentPageLines == 0) {
      endPage();
      printer.NewPage();
      canvas.SetFont(kCommentFont, 12, true);
      const QString heading = kCommentsHeading + QStringLiteral(" (cont.)");
      canvas.TextOut(x, s.Y(300), heading);
      const int bottom =
          DrawContinuationIdentification(canvas, data, x + canvas.TextWidth(heading));
      top = std::max(s.Y(715), bottom + s.Y(kClearanceUnits));
      canvas.SetFont(kCommentFont, 10, false);
      k = 0;
    }
    canvas.TextOut(x, top + k * pitch, line);
    ++k;
  }
}

}  // namespace

const std::array<QString, 4>& IdentificationLabels() {
  static const std::array<QString, 4> labels = {
      QStringLiteral("Nome:"), QStringLiteral("Nº. de Ident:"), QStringLiteral("Data:"),
      QStringLiteral("Examinador:")};
  return labels;
}

void PrintReport(const ReportData& data, PrintColourMode mode, platform::PrinterService& printer) {
  platform::PrintDocument(printer, [&] {
    Canvas& canvas = printer.canvas();
    Surroundings around;
    DrawTitle(canvas, data.scale, around);
    DrawLegend(canvas, data, mode, around);
    DrawSettings(canvas, data, around);
    const IdentificationLayout identification = LayOutIdentification(canvas, data, around);
    DrawAssessmentCode(canvas, data, around);
    around.push_back(FactorTableFrame(data.scale));
    DrawDiagramSectors(canvas, data.scale, kDiagramPlace, DiagramValuesOf(data), mode);
    DrawDiagramPercentages(canvas, data, identification, std::move(around));
    DrawFactorTable(canvas, data);
    DrawIdentification(canvas, data, identification);
    // Every page ends with its number, which the comment lines' count settles beforehand.
    const int pages = ReportPageCount(data);
    int page = 0;
    const auto endPage = [&] {
      DrawPageNumber(printer.canvas(), data.scale, kCommentFont, ++page, pages);
    };
    DrawComments(printer, data, endPage);
    endPage();
  });
}

}  // namespace report
