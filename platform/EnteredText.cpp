#include "platform/EnteredText.h"

#include <algorithm>
#include <vector>

#include <QChar>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace platform {

namespace {

// The code point that starts at the position, and the one that ends there.
char32_t CodePointAt(const QString& text, qsizetype position) {
  if (text[position].isHighSurrogate() && position + 1 < text.size() &&
      text[position + 1].isLowSurrogate())
    return QChar::surrogateToUcs4(text[position], text[position + 1]);
  return text[position].unicode();
}
char32_t CodePointBefore(const QString& text, qsizetype position) {
  if (text[position - 1].isLowSurrogate() && position >= 2 && text[position - 2].isHighSurrogate())
    return QChar::surrogateToUcs4(text[position - 2], text[position - 1]);
  return text[position - 1].unicode();
}

// Whether the position lies inside one character although the toolkit's grapheme finder reports
// a boundary there. When a text also holds a script with its own cluster rules (Thai, Devanagari,
// Tamil...), the finder hands the emoji beside it to those rules, which cut after every code unit:
// between the halves of a surrogate pair, before an emoji modifier, around a joiner. No character
// ends inside a surrogate pair, before a combining mark, a variation selector, an emoji modifier, a
// tag or a zero-width joiner, or right after such a joiner.
bool InsideACharacter(const QString& text, qsizetype position) {
  if (text[position].isLowSurrogate() && text[position - 1].isHighSurrogate())
    return true;
  if (CodePointBefore(text, position) == 0x200D)
    return true;
  const char32_t next = CodePointAt(text, position);
  switch (QChar::category(next)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
      return true;
    default:
      return next == 0x200D || (next >= 0xFE00 && next <= 0xFE0F) ||
             (next >= 0x1F3FB && next <= 0x1F3FF) || (next >= 0xE0020 && next <= 0xE007F) ||
             (next >= 0xE0100 && next <= 0xE01EF);
  }
}

// The code-unit position after each character of the text, in order.
std::vector<qsizetype> CharacterEnds(const QString& text) {
  std::vector<qsizetype> ends;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype next = finder.toNextBoundary(); next > 0; next = finder.toNextBoundary())
    if (next == text.size() || !InsideACharacter(text, next))
      ends.push_back(next);
  return ends;
}

}  // namespace

int CharacterCount(const QString& text) {
  return static_cast<int>(CharacterEnds(text).size());
}

QString LeftCharacters(const QString& text, int maxCharacters) {
  if (maxCharacters <= 0)
    return QString();
  const std::vector<qsizetype> ends = CharacterEnds(text);
  if (ends.size() <= static_cast<std::size_t>(maxCharacters))
    return text;
  return text.left(ends[static_cast<std::size_t>(maxCharacters) - 1]);
}

namespace {

// The text cut into its characters.
QStringList Characters(const QString& text) {
  QStringList characters;
  qsizetype start = 0;
  for (const qsizetype end : CharacterEnds(text)) {
    characters.append(text.mid(start, end - start));
    start = end;
  }
  return characters;
}

qsizetype LengthOf(const QStringList& characters, qsizetype first, qsizetype count) {
  qsizetype length = 0;
  for (qsizetype i = first; i < first + count; ++i)
    length += characters[i].size();
  return length;
}

}  // namespace

LimitedEdit LimitInsertion(const QString& previous, const QString& edited, int maxCharacters) {
  // The texts are compared character by character, not by code unit: a new letter that shares
  // the first half of its surrogate pair with an old one, or an old letter that got a combining
  // mark, belongs to the insertion, and the kept start and end are whole characters.
  const QStringList before = Characters(previous);
  const QStringList after = Characters(edited);
  const qsizetype shorter = std::min(before.size(), after.size());
  qsizetype head = 0;
  while (head < shorter && after[head] == before[head])
    ++head;
  qsizetype tail = 0;
  while (tail < shorter - head &&
         after[after.size() - 1 - tail] == before[before.size() - 1 - tail])
    ++tail;
  const qsizetype headLength = LengthOf(after, 0, head);
  const qsizetype tailLength = LengthOf(after, after.size() - tail, tail);
  const QString inserted = edited.mid(headLength, edited.size() - headLength - tailLength);
  const int room = std::max(0, maxCharacters - static_cast<int>(head + tail));
  const QString fitting = LeftCharacters(inserted, room);
  QString result = edited.left(headLength) + fitting + edited.right(tailLength);
  if (CharacterCount(result) > maxCharacters)
    result = LeftCharacters(result, maxCharacters);
  const qsizetype cursor = std::min(headLength + fitting.size(), result.size());
  return {result, cursor};
}

bool BreaksASingleLine(QChar c) {
  const char16_t u = c.unicode();
  return u < 0x20 || (u >= 0x7F && u <= 0x9F)  // C0 controls, DEL, C1 controls
         || u == 0x2028 || u == 0x2029         // line and paragraph separators
         || u == 0x200E || u == 0x200F         // left-to-right and right-to-left marks
         || u == 0x061C                        // Arabic letter mark
         || (u >= 0x202A && u <= 0x202E)       // bidirectional embeddings and overrides
         || (u >= 0x2066 && u <= 0x2069);      // bidirectional isolates
}

QString SingleLineText(const QString& text) {
  QString kept;
  kept.reserve(text.size());
  for (const QChar c : text)
    if (!BreaksASingleLine(c))
      kept.append(c);
  return kept;
}

LimitedEdit SingleLineEdit(const QString& previous, const QString& edited, qsizetype cursor,
                           int maxCharacters) {
  const QString cleaned = SingleLineText(edited);
  const qsizetype cleanedCursor =
      SingleLineText(edited.left(std::clamp<qsizetype>(cursor, 0, edited.size()))).size();
  if (CharacterCount(cleaned) <= maxCharacters)
    return {cleaned, cleanedCursor};
  return LimitInsertion(previous, cleaned, maxCharacters);
}

}  // namespace platform
