/*
 * Builds, measures and prints the centred page line, returning its box so that callers know the
 * space it takes.
 */
#include "report/PageNumber.h"

#include "platform/Canvas.h"

namespace report {

QString PageNumberText(int page, int pages) {
  return QStringLiteral("Página %1 de %2").arg(page).arg(pages);
}

int PageNumberTop(const PageScale& s, int lineHeight) {
  // With sy 0.5 and a 40-pixel line: 16620 units give 8310, so the top is 8270.
  return s.Y(kReportHeightUnits - kEdgeMarginUnits) - lineHeight;
}

TextBox DrawPageNumber(platform::Canvas& canvas, const PageScale& s, const QString& face, int page,
                       int pages) {
  // The font must be set before measuring, since both extents depend on it.
  canvas.SetFont(face, kPageNumberPoints, false);
  const QString text = PageNumberText(page, pages);
  const int width = canvas.TextWidth(text);
  const int height = canvas.TextHeight(text);
  const TextBox box{s.X(kReportWidthUnits / 2) - width / 2, PageNumberTop(s, height), width,
                    height};
  canvas.TextOut(box.left, box.top, text);
  return box;
}

}  // namespace report
