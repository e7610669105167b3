#include "report/PrintInterpretation.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/Fonts.h"
#include "platform/PrinterService.h"
#include "report/AssessmentCodeLine.h"
#include "report/PageFit.h"
#include "report/PageNumber.h"
#include "report/PageScale.h"
#include "report/RowPages.h"
#include "report/TextBox.h"

namespace report {
namespace {

// The least space between the heading and the identification beside it, report units.
constexpr double kHeadingGapUnits = 600;

struct PatientFields {
  const QString& name;
  const QString& ident;
  const QString& date;
  const QString& examiner;
};

struct Page {
  PageScale scale;
  int width = 0;  // printable area, device pixels
  int height = 0;
};

const QString kInterpretationFont = QString::fromLatin1(platform::kSerifFace);
const QString kHeading = QStringLiteral("Interpretação preliminar e medidas propostas");
const QString kContinued = QStringLiteral(" (cont.)");

// Where the identification goes on a page. Beside the heading printed there, at the top right,
// while its widest value leaves that heading a gap; else the values go below the heading, each
// wrapped at its words to the text's width, and the rows start below them. The continued heading
// is the wider, so a continuation page may hold the values below its heading while the first
// page holds them beside its own.
struct IdentificationPlace {
  bool stackedFirst = false;  // below the first page's heading
  bool stackedLater = false;  // below the continued heading
  int left = 0;               // of the block at the top right
  int widest = 0;

  bool Stacked(bool first) const { return first ? stackedFirst : stackedLater; }
};

// The page's texts keep this far from the printable area's right edge, device pixels.
int RightLimit(const Page& page) {
  return page.width - page.scale.X(kEdgeMarginUnits);
}

// The widths of the two headings as printed, in their face.
struct HeadingWidths {
  int first = 0;
  int later = 0;  // marked as continued
};

// Measured in the values' face, which the canvas holds, against the headings' widths.
IdentificationPlace PlaceIdentification(platform::Canvas& canvas, const Page& page,
                                        const PatientFields& id, const HeadingWidths& headings) {
  const PageScale& s = page.scale;
  IdentificationPlace place;
  for (const QString* value : {&id.name, &id.ident, &id.date, &id.examiner})
    place.widest = std::max(place.widest, canvas.TextWidth(*value));
  place.left = BlockLeftWithin(s.X(9390), place.widest, RightLimit(page));
  const auto stacked = [&](int headingWidth) {
    return place.left < s.X(1856) + headingWidth + s.X(kHeadingGapUnits);
  };
  place.stackedFirst = stacked(headings.first);
  place.stackedLater = stacked(headings.later);
  return place;
}

// What the first page measures for every page: where the identification goes, its lines when
// they go below the heading, the rows' room and the page line's height.
struct InterpretationLayout {
  IdentificationPlace place;
  QStringList stackedLines;
  RowRoom room;
};

// The rows' top below the identification's lines stacked under a heading (or the code's line)
// that ends at below.
double StackedRowsTop(const PageScale& s, int below, qsizetype lines) {
  const int y = below + s.Y(150) + static_cast<int>(lines) * s.Y(230);
  return std::max(1120 * s.sy, static_cast<double>(y + s.Y(150)));
}

// Prints a page's identification, its heading (marked as continued after the first page) and,
// on the first page, the assessment code's line when there is a code; the first page also
// measures the layout. Returns the rows' top.
double PrintHeader(platform::Canvas& canvas, const Page& page, const PatientFields& id,
                   InterpretationLayout& layout, const QString& code, bool first) {
  const PageScale& s = page.scale;
  const std::array<const QString*, 4> values = {&id.name, &id.ident, &id.date, &id.examiner};
  HeadingWidths headings;
  if (first) {
    canvas.SetFont(kInterpretationFont, 14, true);
    headings = {canvas.TextWidth(kHeading), canvas.TextWidth(kHeading + kContinued)};
  }
  canvas.SetFont(kInterpretationFont, 10, false);
  if (first) {
    layout.place = PlaceIdentification(canvas, page, id, headings);
    const int left = s.X(1740);
    const auto measure = [&canvas](const QString& text) { return canvas.TextWidth(text); };
    for (const QString* value : values)
      layout.stackedLines << (measure(*value) <= RightLimit(page) - left
                                  ? QStringList{*value}
                                  : WrapWords(*value, RightLimit(page) - left, measure));
    // The page line is measured in its own size, which is the values'.
    layout.room.bottom =
        PageNumberTop(s, canvas.TextHeight(PageNumberText(1, 1))) - s.Y(kClearanceUnits);
  }
  const bool stacked = layout.place.Stacked(first);
  if (!stacked) {
    // The k-th text (from 0) at 108 + 230 k report units.
    for (int k = 0; k < 4; ++k)
      canvas.TextOut(layout.place.left, s.Y(108 + 230 * k), *values[k]);
  }

  canvas.SetFont(kInterpretationFont, 14, true);
  const QString heading = first ? kHeading : kHeading + kContinued;
  const int headingTop = s.Y(130);
  canvas.TextOut(s.X(1856), headingTop, heading);
  int below = headingTop + canvas.TextHeight(heading);
  if (first) {
    const int laterBelow = headingTop + canvas.TextHeight(kHeading + kContinued);
    layout.room.laterTop = layout.place.stackedLater
                               ? StackedRowsTop(s, laterBelow, layout.stackedLines.size())
                               : 1120 * s.sy;
  }

  // The code's line in the identification's face, between the heading and the first row.
  if (first && !code.isEmpty()) {
    canvas.SetFont(kInterpretationFont, 10, false);
    const QString line = AssessmentCodeLine(code);
    canvas.TextOut(s.X(1856), s.Y(680), line);
    below = s.Y(680) + canvas.TextHeight(line);
  }

  if (!stacked)
    return 1120 * s.sy;
  canvas.SetFont(kInterpretationFont, 10, false);
  int y = below + s.Y(150);
  for (const QString& line : layout.stackedLines) {
    canvas.TextOut(s.X(1740), y, line);
    y += s.Y(230);
  }
  return StackedRowsTop(s, below, layout.stackedLines.size());
}

}  // namespace

void PrintInterpretation(const QString& name, const QString& ident, const QString& date,
                         const QString& examiner, const QStringList& lines,
                         platform::PrinterService& printer, const QString& assessmentCode) {
  const int width = printer.PageWidth();
  const int height = printer.PageHeight();
  const Page page{PageScaleFor(width, height), width, height};
  const PatientFields id{name, ident, date, examiner};

  platform::PrintDocument(printer, [&] {
    platform::Canvas& canvas = printer.canvas();
    InterpretationLayout layout;
    layout.room.pitch = 300 * page.scale.sy;
    layout.room.firstTop = PrintHeader(canvas, page, id, layout, assessmentCode, true);
    canvas.SetFont(kInterpretationFont, 12, false);
    // Every page's rows are known before the first row is drawn, and so is the number of pages.
    const std::vector<qsizetype> starts = RowPageStarts(
        lines, [&canvas](const QString& row) { return canvas.TextHeight(row); }, layout.room);
    const int pages = static_cast<int>(starts.size());
    for (int k = 0; k < pages; ++k) {
      double top = layout.room.firstTop;
      if (k > 0) {
        printer.NewPage();
        top = PrintHeader(canvas, page, id, layout, assessmentCode, false);
        canvas.SetFont(kInterpretationFont, 12, false);
      }
      const qsizetype end = k + 1 < pages ? starts[k + 1] : lines.size();
      for (qsizetype i = starts[k]; i < end; ++i)
        canvas.TextOut(page.scale.X(1740), RowTop(layout.room, top, i - starts[k]), lines[i]);
      DrawPageNumber(canvas, page.scale, kInterpretationFont, k + 1, pages);
    }
  });
}

}  // namespace report
