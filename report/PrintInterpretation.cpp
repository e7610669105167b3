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

// Prints one page: the identification, the heading (marked as continued after the first page),
// on the first page the assessment code's line when there is a code, and the rows from first on
// as long as they fit whole, at least one. Returns the row after the last one printed.
qsizetype PrintPage(platform::Canvas& canvas, const Page& page, const Identification& id,
                    const QString& code, const QStringList& rows, qsizetype first) {
  const PageScale& s = page.scale;
  const QString font = QString::fromLatin1(platform::kSerifFace);
  canvas.SetFont(font, 10, false);
  // The k-th text (from 0) at 108 + 230 k report units; the block moves left when its widest
  // text would run past the printable area, so that every value prints whole.
  const std::array<const QString*, 4> values = {&id.name, &id.ident, &id.date, &id.examiner};
  int widest = 0;
  for (const QString* value : values)
    widest = std::max(widest, canvas.TextWidth(*value));
  const int x = BlockLeftWithin(s.X(9390), widest, page.width);
  for (int k = 0; k < 4; ++k)
    canvas.TextOut(x, s.Y(108 + 230 * k), *values[k]);
  const TextBox block{x, s.Y(108), widest, s.Y(798) + canvas.TextHeight(id.examiner) - s.Y(108)};

  canvas.SetFont(font, 14, true);
  QString heading = QStringLiteral("Interpretação preliminar e medidas propostas");
  if (first > 0)
    heading += QStringLiteral(" (cont.)");
  // The heading gives way to the left when a moved identification would come within a
  // centimetre of it, so that the two do not read as one line.
  const TextBox headingBox{s.X(1856), s.Y(130), canvas.TextWidth(heading),
                           canvas.TextHeight(heading)};
  canvas.TextOut(LeftClearOf(headingBox, block, s.X(kHeadingGapUnits)), headingBox.top, heading);

  // The code's line in the identification's face, between the heading and the first row, and
  // clear of a moved identification as the heading is.
  if (first == 0 && !code.isEmpty()) {
    canvas.SetFont(font, 10, false);
    const QString line = AssessmentCodeLine(code);
    const TextBox codeBox{s.X(1856), s.Y(680), canvas.TextWidth(line), canvas.TextHeight(line)};
    canvas.TextOut(LeftClearOf(codeBox, block, s.X(kHeadingGapUnits)), codeBox.top, line);
  }

  canvas.SetFont(font, 12, false);
  const int textX = s.X(1740);
  qsizetype i = first;
  for (int row = 0; i < rows.size(); ++i, ++row) {
    // The line offset is rounded by itself; the top margin is added unrounded.
    const long long offset = RoundHalfEven(300 * s.sy * row);
    const int y = RoundHalfEvenToInt(offset + 1120 * s.sy);
    if (row > 0 && y + canvas.TextHeight(rows[i]) > page.height)
      break;  // a row that would not fit whole starts the next page
    canvas.TextOut(textX, y, rows[i]);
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
    qsizetype next = 0;
    do {
      if (next > 0)
        printer.NewPage();
      next = PrintPage(canvas, page, id, assessmentCode, lines, next);
    } while (next < lines.size());
  });
}

}  // namespace report
