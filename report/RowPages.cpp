#include "report/RowPages.h"

#include "common/Rounding.h"

namespace report {
namespace {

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

}  // namespace

int RowTop(const RowRoom& room, double top, qsizetype row) {
  return RoundHalfEvenToInt(RoundHalfEven(room.pitch * static_cast<double>(row)) + top);
}

std::vector<qsizetype> RowPageStarts(const QStringList& rows,
                                     const std::function<int(const QString&)>& height,
                                     const RowRoom& room) {
  const auto fits = [&](double top, qsizetype row, const QString& text) {
    return RowTop(room, top, row) + height(text) <= room.bottom;
  };
  std::vector<qsizetype> starts{0};
  qsizetype i = 0;
  while (true) {
    const double top = starts.size() == 1 ? room.firstTop : room.laterTop;
    for (qsizetype row = 0; i < rows.size(); ++i, ++row) {
      if (row > 0 && !fits(top, row, rows[i]))
        break;
      if (row > 0 && StartsParagraph(rows, i)) {
        const qsizetype last = ParagraphEnd(rows, i) - 1;
        if (!fits(top, row + last - i, rows[last]) && fits(room.laterTop, last - i, rows[last]))
          break;
      }
    }
    if (i >= rows.size())
      return starts;
    starts.push_back(i);
  }
}

}  // namespace report
