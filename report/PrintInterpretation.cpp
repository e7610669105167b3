#include "report/PrintInterpretation.h"

#include "common/Rounding.h"
#include "platform/PrinterService.h"
#include "report/PageScale.h"

namespace report {
namespace {

// Rows 0..53 start on the page (the last at 17020 report units). A longer text continues on a
// further page, under the same identification and heading, rather than running off the paper.
constexpr int kRowsPerPage = 54;

struct Identification {
  const QString& name;
  const QString& ident;
  const QString& date;
  const QString& examiner;
};

void PrintPage(platform::Canvas& canvas, const PageScale& s, const Identification& id,
               const QStringList& rows) {
  const QString font = QStringLiteral("Times New Roman");
  canvas.SetFont(font, 10, false);
  const int x = s.X(9390);
  canvas.TextOut(x, s.Y(108), id.name);
  canvas.TextOut(x, s.Y(338), id.ident);
  canvas.TextOut(x, s.Y(568), id.date);
  canvas.TextOut(x, s.Y(798), id.examiner);

  canvas.SetFont(font, 14, true);
  canvas.TextOut(s.X(1856), s.Y(130),
                 QStringLiteral("Interpretação preliminar e medidas propostas"));

  canvas.SetFont(font, 12, false);
  const int textX = s.X(1740);
  for (int i = 0; i < rows.size(); ++i) {
    // The line offset is rounded by itself; the top margin is added unrounded.
    const long long offset = RoundHalfEven(300 * s.sy * i);
    canvas.TextOut(textX, RoundHalfEvenToInt(offset + 1120 * s.sy), rows[i]);
  }
}

}  // namespace

void PrintInterpretation(const QString& name, const QString& ident, const QString& date,
                         const QString& examiner, const QStringList& lines,
                         platform::PrinterService& printer) {
  const PageScale s = PageScaleFor(printer.PageWidth(), printer.PageHeight());
  const QStringList text = lines;  // the memo's lines as they are now, for this document only
  const Identification id{name, ident, date, examiner};

  platform::PrintDocument(printer, [&] {
    platform::Canvas& canvas = printer.canvas();
    for (int first = 0; first == 0 || first < text.size(); first += kRowsPerPage) {
      if (first > 0)
        printer.NewPage();
      PrintPage(canvas, s, id, text.mid(first, kRowsPerPage));
    }
  });
}

}  // namespace report
