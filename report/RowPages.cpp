#include "report/RowPages.h"

#include "common/Rounding.h"

namespace report {
namespace {

// The rows' paragraphs are separated by blank rows.
bool IsBlank(const QString& row) {
  return row.trimmed().isEmpty();
}

// The first row of the paragraph that holds row i (not blank).
qsizetype ParagraphStart(const QStringList& rows, qsizetype i) {
  while (i > 0 && !IsBlank(rows[i - 1]))
    --i;
  return i;
}

// One past the last row of the paragraph that holds row i.
qsizetype ParagraphEnd(const QStringList& rows, qsizetype i) {
  while (i < rows.size() && !IsBlank(rows[i]))
    ++i;
  return i;
}

// Whether a page may end before row j (0 < j < the row count): between paragraphs, or inside one
// with at least two of its rows before the break and two after it.
bool MayBreakBefore(const QStringList& rows, qsizetype j) {
  if (IsBlank(rows[j - 1]) || IsBlank(rows[j]))
    return true;
  return j - ParagraphStart(rows, j) >= 2 && ParagraphEnd(rows, j) - j >= 2;
}

class Paging {
 public:
  Paging(const QStringList& rows, const std::function<int(const QString&)>& height,
         const RowRoom& room)
      : rows_(rows), height_(height), room_(room) {}

  // One past the last row that fits whole on a page whose first row is `first`; at least one row.
  qsizetype Fill(qsizetype first, bool firstPage) const {
    const double top = firstPage ? room_.firstTop : room_.laterTop;
    qsizetype end = first + 1;
    while (end < rows_.size() && Fits(top, end - first, rows_[end]))
      ++end;
    return end;
  }

  // Where a page whose rows fit up to `end` ends: the latest break allowed, else at end.
  qsizetype LatestBreak(qsizetype first, qsizetype end) const {
    if (end >= rows_.size())
      return rows_.size();
    for (qsizetype j = end; j > first; --j) {
      if (MayBreakBefore(rows_, j))
        return j;
    }
    return end;
  }

  // The pages from the page whose first row is `first` on, each ending at its latest break: the
  // fewest the breaks allow.
  int PagesFrom(qsizetype first, bool firstPage) const {
    int pages = 1;
    for (qsizetype end = Fill(first, firstPage); end < rows_.size(); end = Fill(first, false)) {
      first = LatestBreak(first, end);
      ++pages;
    }
    return pages;
  }

  // Whether the paragraph [start, end) fits whole on a further page.
  bool FitsOnAFurtherPage(qsizetype start, qsizetype end) const {
    return Fits(room_.laterTop, end - 1 - start, rows_[end - 1]);
  }

 private:
  bool Fits(double top, qsizetype row, const QString& text) const {
    return RowTop(room_, top, row) + height_(text) <= room_.bottom;
  }

  const QStringList& rows_;
  const std::function<int(const QString&)>& height_;
  const RowRoom& room_;
};

}  // namespace

int RowTop(const RowRoom& room, double top, qsizetype row) {
  return RoundHalfEvenToInt(RoundHalfEven(room.pitch * static_cast<double>(row)) + top);
}

std::vector<qsizetype> RowPageStarts(const QStringList& rows,
                                     const std::function<int(const QString&)>& height,
                                     const RowRoom& room) {
  const Paging paging(rows, height, room);
  const int pages = paging.PagesFrom(0, true);
  std::vector<qsizetype> starts{0};
  for (qsizetype first = 0;;) {
    const bool firstPage = starts.size() == 1;
    const qsizetype end = paging.Fill(first, firstPage);
    if (end >= rows.size())
      return starts;
    qsizetype next = paging.LatestBreak(first, end);
    // The paragraph the page would split starts the next page instead when it fits whole there
    // and the rows from it still take no more than the pages left.
    if (!IsBlank(rows[end]) && !IsBlank(rows[end - 1])) {
      const qsizetype start = ParagraphStart(rows, end);
      const int left = pages - static_cast<int>(starts.size());
      if (start > first && paging.FitsOnAFurtherPage(start, ParagraphEnd(rows, end)) &&
          paging.PagesFrom(start, false) <= left)
        next = start;
    }
    starts.push_back(next);
    first = next;
  }
}

}  // namespace report
