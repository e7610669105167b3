#include "report/PatientNotes.h"

#include <algorithm>

#include <QTextBoundaryFinder>

void PatientNotes::Clear() {
  name.clear();
  ident.clear();
  date.clear();
  examiner.clear();
  lines.clear();
}

bool PatientNotes::IsEmpty() const {
  return name.isEmpty() && ident.isEmpty() && date.isEmpty() && examiner.isEmpty() &&
         std::all_of(lines.begin(), lines.end(),
                     [](const QString& line) { return line.isEmpty(); });
}

int CommentPageOfLine(int lineIndex) {
  if (lineIndex < kFirstCommentPageLines)
    return 1;
  return (lineIndex - kFirstCommentPageLines) / kFurtherCommentPageLines + 2;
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

LimitedEdit LimitInsertion(const QString& previous, const QString& edited, int maxCharacters) {
  const qsizetype shorter = std::min(edited.size(), previous.size());
  qsizetype head = 0;
  while (head < shorter && edited[head] == previous[head])
    ++head;
  qsizetype tail = 0;
  while (tail < shorter - head &&
         edited[edited.size() - 1 - tail] == previous[previous.size() - 1 - tail])
    ++tail;
  const QString kept = edited.left(head) + edited.right(tail);
  const QString inserted = edited.mid(head, edited.size() - head - tail);
  const QString fitting =
      LeftCharacters(inserted, std::max(0, maxCharacters - CharacterCount(kept)));
  QString result = edited.left(head) + fitting + edited.right(tail);
  if (CharacterCount(result) > maxCharacters)
    result = LeftCharacters(result, maxCharacters);
  const qsizetype cursor = std::min(head + fitting.size(), result.size());
  return {result, cursor};
}
