#include "report/PrintInterpretation.h"

#include <algorithm>
#include <array>

#include "common/Rounding.h"
#include "platform/Fonts.h"
#include "platform/PrinterService.h"
#include "report/AssessmentCodeLine.h"
#include "report/PageFit.h"
#include "report/PageScale.h"
#include "report/TextBox.h"

namespace report {
namespace {

// The least space between the heading and the identification beside it, report units.
constexpr double kHeadingGapUnits = 600;

struct Identification {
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

const QString kHeading = QStringLiteral("Interpretação preliminar e medidas propostas");
const QString kContinued = QStringLiteral(" (cont.)");

// The rows' paragraphs are separated by blank rows.
bool IsBlank(const QString& row) {
  return row.trimmed().isEmpty();
}

bool StartsParagraph(const QStringList& rows, qsizetype i) {
  return !IsBlank(rows[i]) && (i == 0 || IsBlank(rows[i - 1]));
}

// One past the last row of the paragraph that starts at i.
qsizetype ParagraphEnd(const QStringList& rows, qsizetype i) {
  while (i < rows.size() && !IsBlank(rows[i]))
    ++i;
  return i;
}

// Where the identification goes. Beside the heading at the top right while its widest value
// leaves the heading a gap there (the first page's heading and a continuation's alike); else
// the values go below the heading, each wrapped at its words to the text's width, and the rows
// start below them.
struct IdentificationPlace {
  bool stacked = false;
  int left = 0;  // of the block at the top right
  int widest = 0;
};

// The page's texts keep this far from the printable area's right edge, device pixels.
int RightLimit(const Page& page) {
  return page.width - page.scale.X(kEdgeMarginUnits);
}

// Measured in the values' face, which the canvas holds; the heading's width is taken at 10
// points and scaled to its 14, with a little to spare for the bold face's rounding.
IdentificationPlace PlaceIdentification(platform::Canvas& canvas, const Page& page,
                                        const Identification& id) {
  const PageScale& s = page.scale;
  IdentificationPlace place;
  for (const QString* value : {&id.name, &id.ident, &id.date, &id.examiner})
    place.widest = std::max(place.widest, canvas.TextWidth(*value));
  place.left = BlockLeftWithin(s.X(9390), place.widest, RightLimit(page));
  const int headingWidth = canvas.TextWidth(kHeading + kContinued) * 15 / 10;
  place.stacked = place.left < s.X(1856) + headingWidth + s.X(kHeadingGapUnits);
  return place;
}

// Prints one page: the identification, the heading (marked as continued after the first page),
// on the first page the assessment code's line when there is a code, and the rows from first on
// as long as they fit whole, at least one. Returns the row after the last one printed.
qsizetype PrintPage(platform::Canvas& canvas, const Page& page, const Identification& id,
                    IdentificationPlace& place, const QString& code, const QStringList& rows,
                    qsizetype first) {
  const PageScale& s = page.scale;
  const QString font = QString::fromLatin1(platform::kSerifFace);
  const std::array<const QString*, 4> values = {&id.name, &id.ident, &id.date, &id.examiner};
  canvas.SetFont(font, 10, false);
  if (first == 0)
    place = PlaceIdentification(canvas, page, id);
  if (!place.stacked) {
    // The k-th text (from 0) at 108 + 230 k report units.
    for (int k = 0; k < 4; ++k)
      canvas.TextOut(place.left, s.Y(108 + 230 * k), *values[k]);
  }

  canvas.SetFont(font, 14, true);
  const QString heading = first > 0 ? kHeading + kContinued : kHeading;
  const int headingTop = s.Y(130);
  canvas.TextOut(s.X(1856), headingTop, heading);
  int below = headingTop + canvas.TextHeight(heading);

  // The code's line in the identification's face, between the heading and the first row.
  if (first == 0 && !code.isEmpty()) {
    canvas.SetFont(font, 10, false);
    const QString line = AssessmentCodeLine(code);
    canvas.TextOut(s.X(1856), s.Y(680), line);
    below = s.Y(680) + canvas.TextHeight(line);
  }

  // The rows' top, unrounded as the rows add it.
  double rowsTop = 1120 * s.sy;
  if (place.stacked) {
    canvas.SetFont(font, 10, false);
    const int left = s.X(1740);
    const int pitch = s.Y(230);
    int y = below + s.Y(150);
    const auto measure = [&canvas](const QString& text) { return canvas.TextWidth(text); };
    for (const QString* value : values) {
      for (const QString& line : measure(*value) <= RightLimit(page) - left
                                     ? QStringList{*value}
                                     : WrapWords(*value, RightLimit(page) - left, measure)) {
        canvas.TextOut(left, y, line);
        y += pitch;
      }
    }
    rowsTop = std::max(rowsTop, static_cast<double>(y + s.Y(150)));
  }

  canvas.SetFont(font, 12, false);
  const int textX = s.X(1740);
  // The line offset is rounded by itself; the top margin is added unrounded.
  const auto rowTop = [&](qsizetype row) {
    return RoundHalfEvenToInt(RoundHalfEven(300 * s.sy * static_cast<double>(row)) + rowsTop);
  };
  const auto fits = [&](qsizetype row, const QString& text) {
    return rowTop(row) + canvas.TextHeight(text) <= page.height;
  };
  qsizetype i = first;
  for (qsizetype row = 0; i < rows.size(); ++i, ++row) {
    if (row > 0 && !fits(row, rows[i]))
      break;  // a row that would not fit whole starts the next page
    // So does a paragraph that would fit whole on a page but not in what is left of this one.
    if (row > 0 && StartsParagraph(rows, i)) {
      const qsizetype last = ParagraphEnd(rows, i) - 1;
      if (!fits(row + last - i, rows[last]) && fits(last - i, rows[last]))
        break;
    }
    canvas.TextOut(textX, rowTop(row), rows[i]);
  }
  return i;
}

}  // namespace

void PrintInterpretation(const QString& name, const QString& ident, const QString& date,
                         const QString& examiner, const QStringList& lines,
                         platform::PrinterService& printer, const QString& assessmentCode) {
  const int width = printer.PageWidth();
  const int height = printer.PageHeight();
  const Page page{PageScaleFor(width, height), width, height};
  const Identification id{name, ident, date, examiner};

  platform::PrintDocument(printer, [&] {
    platform::Canvas& canvas = printer.canvas();
    IdentificationPlace place;  // decided on the first page
    qsizetype next = 0;
    do {
      if (next > 0)
        printer.NewPage();
      next = PrintPage(canvas, page, id, place, assessmentCode, lines, next);
    } while (next < lines.size());
  });
}

}  // namespace report
