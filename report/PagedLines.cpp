#include "report/PagedLines.h"

#include <cstddef>

#include "platform/Fonts.h"
#include "platform/PrinterService.h"
#include "report/PageFit.h"
#include "report/PageNumber.h"
#include "report/PageScale.h"

namespace report {

void PagedLines::Need(int lines) {
  if (top_ + lines * room_.pitch <= room_.bottom || top_ <= TopOfPage())
    return;
  ++page_;
  top_ = TopOfPage();
}

void PagedLines::Line(double left, int points, bool bold, const QString& text) {
  placed_.push_back({page_, top_, left, points, bold, text});
}

double AbovePageNumberUnits(platform::PrinterService& printer) {
  const PageScale s = PageScaleFor(printer.PageWidth(), printer.PageHeight());
  platform::Canvas& canvas = printer.canvas();
  canvas.SetFont(QString::fromLatin1(platform::kSerifFace), kPageNumberPoints, false);
  const int pixels =
      PageNumberTop(s, canvas.TextHeight(PageNumberText(1, 1))) - s.Y(kClearanceUnits);
  return pixels / s.sy;
}

void DrawPagedLines(platform::PrinterService& printer, const PageHeading& heading,
                    const PagedLines& lines) {
  const QString face = QString::fromLatin1(platform::kSerifFace);
  const PageScale s = PageScaleFor(printer.PageWidth(), printer.PageHeight());
  platform::Canvas& canvas = printer.canvas();
  const int pages = lines.Pages();
  const std::vector<PlacedText>& texts = lines.Texts();
  std::size_t next = 0;
  for (int page = 0; page < pages; ++page) {
    if (page > 0)
      printer.NewPage();
    canvas.SetFont(face, 14, true);
    canvas.TextOut(s.X(heading.leftUnits), s.Y(130),
                   page == 0 ? heading.heading : heading.heading + QStringLiteral(" (cont.)"));
    if (page == 0) {
      canvas.SetFont(face, 10, false);
      canvas.TextOut(s.X(heading.leftUnits), s.Y(600), heading.firstPageLine);
    }
    for (; next < texts.size() && texts[next].page == page; ++next) {
      const PlacedText& text = texts[next];
      canvas.SetFont(face, text.points, text.bold);
      canvas.TextOut(s.X(text.leftUnits), s.Y(text.topUnits), text.text);
    }
    DrawPageNumber(canvas, s, face, page + 1, pages);
  }
}

}  // namespace report
