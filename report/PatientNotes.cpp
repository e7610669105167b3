#include "report/PatientNotes.h"

#include <QTextBoundaryFinder>

void PatientNotes::Clear() {
  name.clear();
  ident.clear();
  date.clear();
  examiner.clear();
  lines.clear();
}

int CommentPageOfLine(int lineIndex) {
  if (lineIndex < 25)
    return 1;
  return (lineIndex - 25) / 55 + 2;
}

namespace {

// Code-unit position after the first maxCharacters characters (the whole length if fewer).
qsizetype EndOfCharacters(const QString& text, int maxCharacters) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  qsizetype position = 0;
  while (count < maxCharacters) {
    const qsizetype next = finder.toNextBoundary();
    if (next < 0)
      break;
    position = next;
    ++count;
  }
  return position;
}

}  // namespace

int CharacterCount(const QString& text) {
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  int count = 0;
  while (finder.toNextBoundary() >= 0)
    ++count;
  return count;
}

QString LeftCharacters(const QString& text, int maxCharacters) {
  if (maxCharacters <= 0)
    return QString();
  return text.left(EndOfCharacters(text, maxCharacters));
}
