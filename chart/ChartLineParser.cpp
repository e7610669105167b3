#include "chart/ChartLineParser.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include <locale.h>

#include <QChar>
#include <QLatin1Char>

namespace chart {
namespace {

bool IsDigit(QChar c) {
  return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// True when the whole text follows the number grammar.
bool MatchesNumberGrammar(const QString& text) {
  int i = 0;
  const int n = static_cast<int>(text.size());
  if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
    ++i;
  int mantissaChars = 0;
  while (i < n && IsDigit(text[i])) {
    ++i;
    ++mantissaChars;
  }
  if (i < n && text[i] == QLatin1Char('.')) {
    ++i;
    ++mantissaChars;
    while (i < n && IsDigit(text[i]))
      ++i;
  }
  if (mantissaChars == 0)
    return false;
  if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
    ++i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
      ++i;
    int exponentDigits = 0;
    while (i < n && IsDigit(text[i])) {
      ++i;
      ++exponentDigits;
    }
    if (exponentDigits == 0)
      return false;
  }
  return i == n;
}

// Converts grammar-checked ASCII text in the C locale, whatever the process locale is.
double ConvertInCLocale(const std::string& text) {
  static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  return strtod_l(text.c_str(), nullptr, cLocale);
}

}  // namespace

QString TrimSpaces(const QString& line) {
  qsizetype first = 0;
  qsizetype last = line.size();
  while (first < last && line[first] == QLatin1Char(' '))
    ++first;
  while (last > first && line[last - 1] == QLatin1Char(' '))
    --last;
  return line.mid(first, last - first);
}

std::optional<double> ParseLineNumber(const QString& trimmedLine) {
  const qsizetype blank = trimmedLine.indexOf(QLatin1Char(' '));
  const QString numberText = blank < 0 ? trimmedLine : trimmedLine.left(blank);
  if (!MatchesNumberGrammar(numberText))
    return std::nullopt;
  // A mantissa without digits (a lone point) converts to nothing, which strtod reads as 0.
  const double value = ConvertInCLocale(numberText.toStdString());
  if (!std::isfinite(value))
    return std::nullopt;
  return value;
}

QString LineLabel(const QString& trimmedLine) {
  const qsizetype blank = trimmedLine.indexOf(QLatin1Char(' '));
  if (blank < 0)
    return QString();
  return TrimSpaces(trimmedLine.mid(blank + 1));
}

}  // namespace chart
