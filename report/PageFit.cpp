#include "report/PageFit.h"

#include <algorithm>

#include <QChar>
#include <QLatin1Char>

namespace report {

int LegendPercentLeft(int left, int width, int dividerRight, int frameInside, int clearance) {
  const int limit = frameInside - clearance;
  if (left + width <= limit)
    return left;
  return std::max(limit - width, dividerRight + clearance);
}

int BlockLeftWithin(int left, int widest, int pageWidth) {
  if (left + widest <= pageWidth)
    return left;
  return std::max(pageWidth - widest, 0);
}

int LeftClearOf(const TextBox& text, const TextBox& other, int gap) {
  if (!Overlap(Grown(text, gap, 0), other))
    return text.left;
  return std::max(std::min(text.left, other.left - gap - text.width), 0);
}

namespace {

// Appends the word to the lines, breaking it between characters where it is wider than a line;
// its last piece stays open in `line` for the words that follow.
void BreakLongWord(const QString& word, const std::function<int(int line)>& width,
                   const std::function<int(const QString&)>& measure, QStringList& lines,
                   QString& line) {
  for (const QChar c : word) {
    if (!line.isEmpty() && measure(line + c) > width(static_cast<int>(lines.size()))) {
      lines.append(line);
      line.clear();
    }
    line.append(c);
  }
}

}  // namespace

QStringList WrapWords(const QString& text, int width,
                      const std::function<int(const QString&)>& measure) {
  return WrapWords(
      text, [width](int) { return width; }, measure);
}

QStringList WrapWords(const QString& text, const std::function<int(int line)>& width,
                      const std::function<int(const QString&)>& measure) {
  QStringList lines;
  QString line;
  for (const QString& word : text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (measure(joined) <= width(static_cast<int>(lines.size()))) {
      line = joined;
      continue;
    }
    if (!line.isEmpty())
      lines.append(line);
    line.clear();
    BreakLongWord(word, width, measure, lines, line);
  }
  if (!line.isEmpty())
    lines.append(line);
  return lines;
}

}  // namespace report
