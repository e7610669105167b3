#pragma once

#include <vector>

#include <QString>

namespace platform {
class PrinterService;
}

// Lines of a document placed on its pages before anything is drawn, so that each page line
// knows the number of pages: a line at a time, at a fixed pitch, a page begun when the lines
// asked for do not fit below. Report units throughout.
namespace report {

// One text of the document in its place.
struct PlacedText {
  int page = 0;  // from 0
  double topUnits = 0;
  double leftUnits = 0;
  int points = 10;
  bool bold = false;
  QString text;
};

// Where the lines go: their top on the first page and on every further one, the pitch from one
// line's top to the next, the gap between blocks, and the bottom: a line's top lies at least a
// pitch above it.
struct LineRoom {
  double firstTop = 0;
  double laterTop = 0;
  double pitch = 0;
  double gap = 0;
  double bottom = 0;
};

class PagedLines {
 public:
  explicit PagedLines(const LineRoom& room) : room_(room), top_(room.firstTop) {}

  // Makes room for `lines` lines, beginning a page when they do not fit below what came before
  // (never on a page that has no line yet).
  void Need(int lines);
  // A text on the current line; several may share it (a table's cells).
  void Line(double left, int points, bool bold, const QString& text);
  void Next() { top_ += room_.pitch; }
  void Gap() { top_ += room_.gap; }
  const std::vector<PlacedText>& Texts() const { return placed_; }
  int Pages() const { return page_ + 1; }

 private:
  double TopOfPage() const { return page_ == 0 ? room_.firstTop : room_.laterTop; }

  LineRoom room_;
  int page_ = 0;
  double top_ = 0;
  std::vector<PlacedText> placed_;
};

// How low the lines may reach on a page of the scale: the page number's top less the clearance
// kept from it, report units.
double AbovePageNumberUnits(platform::PrinterService& printer);

// The titled pages of a document in the serif face, between its begin and end: on each page the
// heading at `left` (followed by " (cont.)" after the first), on the first the line under it
// (the date), the lines placed there, and the page number at the foot.
struct PageHeading {
  QString heading;
  QString firstPageLine;
  double leftUnits = 0;
};
void DrawPagedLines(platform::PrinterService& printer, const PageHeading& heading,
                    const PagedLines& lines);

}  // namespace report
