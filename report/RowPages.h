#pragma once

#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

// How the interpretation's rows fall on its pages, worked out before anything is drawn so that
// every page can say how many pages there are. The drawing places the rows by the same rule.
namespace report {

// The room the rows have, device pixels.
struct RowRoom {
  double firstTop = 0;  // the rows' top on the first page, unrounded as the rows add it
  double laterTop = 0;  // on every further page
  double pitch = 0;     // from one row's top to the next, unrounded
  int bottom = 0;       // no row ends below this
};

// The top of the row-th row (from 0) of a page whose rows start at top: the row's offset is
// rounded by itself, the top added unrounded.
int RowTop(const RowRoom& room, double top, qsizetype row);

// The index of each page's first row, from 0 on. A page ends between two paragraphs (rows between
// blank rows) or inside one with at least two of its rows on either side of the break, so that no
// row of a paragraph stands alone at a page's foot or head; it takes the rows that fit whole on
// it, at least one. The pages are as few as these breaks allow: a paragraph is split rather than
// a page added. Within that number, a paragraph that would fit whole on a further page but not in
// what is left of this one starts the next page. height measures a row as printed. No rows give
// one page.
std::vector<qsizetype> RowPageStarts(const QStringList& rows,
                                     const std::function<int(const QString&)>& height,
                                     const RowRoom& room);

}  // namespace report
