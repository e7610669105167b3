#include "report/PrintInterpretation.h"

#include "model/Rounding.h"
#include "platform/PrinterService.h"
#include "report/PageScale.h"

namespace report {

void PrintInterpretation(const QString& name, const QString& ident, const QString& date,
                         const QString& examiner, const QStringList& lines,
                         platform::PrinterService& printer) {
  const PageScale s = PageScaleFor(printer.PageWidth(), printer.PageHeight());
  const QStringList text = lines;  // the memo's lines as they are now, for this document only
  const QString font = QStringLiteral("Times New Roman");

  platform::PrintDocument(printer, [&] {
    platform::Canvas& canvas = printer.canvas();
    canvas.SetFont(font, 10, false);
    const int x = s.X(9390);
    canvas.TextOut(x, s.Y(108), name);
    canvas.TextOut(x, s.Y(338), ident);
    canvas.TextOut(x, s.Y(568), date);
    canvas.TextOut(x, s.Y(798), examiner);

    canvas.SetFont(font, 14, true);
    canvas.TextOut(s.X(1856), s.Y(130),
                   QStringLiteral("Interpretação preliminar e medidas propostas"));

    canvas.SetFont(font, 12, false);
    const int textX = s.X(1740);
    for (int i = 0; i < text.size(); ++i) {
      // The line offset is rounded by itself; the top margin is added unrounded.
      const long long offset = RoundHalfEven(300 * s.sy * i);
      canvas.TextOut(textX, static_cast<int>(RoundHalfEven(offset + 1120 * s.sy)), text[i]);
    }
  });
}

}  // namespace report
