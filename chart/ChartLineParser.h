#pragma once

#include <optional>

#include <QString>

// The text rules of the chart's input lines.
namespace chart {

// The line without leading and trailing spaces (only the space character counts as blank).
QString TrimSpaces(const QString& line);

// The number of a trimmed line: the text before its first space, or the whole line. The
// grammar is an optional sign, digits with an optional ".", at least one digit or point, then
// optionally "E"/"e" and a signed or unsigned integer exponent. "." is the decimal point under
// every locale. Returns nothing for any other text and for values beyond the double range.
std::optional<double> ParseLineNumber(const QString& trimmedLine);

// The label of a stored item: the text after the first space, trimmed; empty without a space.
QString LineLabel(const QString& trimmedLine);

}  // namespace chart
