#include "report/PrintCalibration.h"

#include <algorithm>
#include <vector>

#include "platform/Fonts.h"
#include "platform/PrinterService.h"
#include "report/PageFit.h"
#include "report/PageNumber.h"
#include "report/PageScale.h"

namespace report {
namespace {

const QString kFace = QString::fromLatin1(platform::kSerifFace);
const QString kHeading = QStringLiteral("Resultado da calibração");

constexpr double kLeftUnits = 1740;
constexpr double kPitchUnits = 300;
constexpr double kGapUnits = 200;
constexpr double kFirstTopUnits = 1100;  // below the heading and the date
constexpr double kLaterTopUnits = 700;
// A table starts a page when fewer of its lines than this fit below what came before.
constexpr int kLinesKeptTogether = 6;

// One text of the document in its place: every page is laid out before the first is drawn, so
// each page line knows the number of pages.
struct Placed {
  int page = 0;  // from 0
  double topUnits = 0;
  double leftUnits = 0;
  int points = 10;
  bool bold = false;
  QString text;
};

class Layout {
 public:
  explicit Layout(double bottomUnits) : bottom_(bottomUnits) {}

  // Makes room for `lines` lines, beginning a page when they do not fit below.
  void Need(int lines) {
    if (top_ + lines * kPitchUnits <= bottom_ || top_ <= TopOfPage())
      return;
    ++page_;
    top_ = TopOfPage();
  }
  void Line(double left, int points, bool bold, const QString& text) {
    placed_.push_back({page_, top_, left, points, bold, text});
  }
  void Next() { top_ += kPitchUnits; }
  void Gap() { top_ += kGapUnits; }
  const std::vector<Placed>& Texts() const { return placed_; }
  int Pages() const { return page_ + 1; }

 private:
  double TopOfPage() const { return page_ == 0 ? kFirstTopUnits : kLaterTopUnits; }

  double bottom_;
  int page_ = 0;
  double top_ = kFirstTopUnits;
  std::vector<Placed> placed_;
};

void LayOutTable(Layout& layout, const CalibrationTable& table) {
  const int lines = static_cast<int>(table.rows.size()) + 1 + (table.caption.isEmpty() ? 0 : 1);
  layout.Need(std::min(lines, kLinesKeptTogether));
  if (!table.caption.isEmpty()) {
    layout.Line(kLeftUnits, 11, true, table.caption);
    layout.Next();
  }
  const auto row = [&](const QStringList& cells, bool bold) {
    layout.Need(1);
    for (int c = 0; c < cells.size() && c < table.columnLefts.size(); ++c)
      layout.Line(table.columnLefts[c], 10, bold, cells[c]);
    layout.Next();
  };
  row(table.header, true);
  for (const QStringList& cells : table.rows)
    row(cells, false);
  layout.Gap();
}

}  // namespace

void PrintCalibration(const CalibrationDocument& document, platform::PrinterService& printer) {
  const PageScale s = PageScaleFor(printer.PageWidth(), printer.PageHeight());
  platform::PrintDocument(printer, [&] {
    platform::Canvas& canvas = printer.canvas();
    canvas.SetFont(kFace, kPageNumberPoints, false);
    const int bottomPixels =
        PageNumberTop(s, canvas.TextHeight(PageNumberText(1, 1))) - s.Y(kClearanceUnits);
    // The last line's top keeps a line's pitch above the page line.
    Layout layout(bottomPixels / s.sy - kPitchUnits);
    for (const QString& line : document.summary) {
      layout.Need(1);
      layout.Line(kLeftUnits, 11, false, line);
      layout.Next();
    }
    layout.Gap();
    LayOutTable(layout, document.students);
    if (!document.mostMissed.isEmpty()) {
      layout.Need(2);
      layout.Line(kLeftUnits, 11, true, QStringLiteral("Fatores mais errados"));
      layout.Next();
      for (const QString& line : document.mostMissed) {
        layout.Need(1);
        layout.Line(kLeftUnits, 10, false, line);
        layout.Next();
      }
      layout.Gap();
    }
    for (const CalibrationTable& table : document.confusion)
      LayOutTable(layout, table);

    const int pages = layout.Pages();
    std::size_t next = 0;
    const std::vector<Placed>& texts = layout.Texts();
    for (int page = 0; page < pages; ++page) {
      if (page > 0)
        printer.NewPage();
      canvas.SetFont(kFace, 14, true);
      canvas.TextOut(s.X(kLeftUnits), s.Y(130),
                     page == 0 ? kHeading : kHeading + QStringLiteral(" (cont.)"));
      if (page == 0) {
        canvas.SetFont(kFace, 10, false);
        canvas.TextOut(s.X(kLeftUnits), s.Y(600), document.date);
      }
      for (; next < texts.size() && texts[next].page == page; ++next) {
        const Placed& text = texts[next];
        canvas.SetFont(kFace, text.points, text.bold);
        canvas.TextOut(s.X(text.leftUnits), s.Y(text.topUnits), text.text);
      }
      DrawPageNumber(canvas, s, kFace, page + 1, pages);
    }
  });
}

}  // namespace report
