#pragma once

#include <QChar>
#include <QString>

// The rules of what the user types into a limited text field: characters counted as the user
// sees them, insertions cut to what fits, and the characters a single line refuses.
namespace platform {

// Number of characters (user-perceived: a letter with its accents, a surrogate pair) in the text.
int CharacterCount(const QString& text);
// The text cut to at most maxCharacters characters, never inside a character.
QString LeftCharacters(const QString& text, int maxCharacters);

// An edit of a text limited to maxCharacters characters: previous is the text before the edit,
// edited the text after it. The part of edited that differs from previous is the insertion; what
// fits of it is kept, the rest dropped, and the text never exceeds the limit. Returns the text
// and the cursor position after the kept insertion.
struct LimitedEdit {
  QString text;
  qsizetype cursor = 0;
};
LimitedEdit LimitInsertion(const QString& previous, const QString& edited, int maxCharacters);

// Whether a character has no place in a single-line field: the control characters (line breaks,
// tabs, NUL, bell, escape, DEL and the other C0 and C1 controls, the line and paragraph
// separators) and the bidirectional formatting characters: the embeddings, overrides and isolates
// (U+202A to U+202E, U+2066 to U+2069) and the implicit direction marks (U+200E, U+200F,
// U+061C), which would break or reorder the printed identification. The same rule applies to what
// is typed or pasted and to what is read back from a PDF.
bool BreaksASingleLine(QChar c);
// The text without those characters.
QString SingleLineText(const QString& text);

// An edit of a single-line field of at most maxCharacters characters, as the notes dialog applies
// it to what is typed or pasted: the edited text without the characters above, then limited as by
// LimitInsertion. cursor is the cursor position in edited; the result's cursor follows the same
// characters.
LimitedEdit SingleLineEdit(const QString& previous, const QString& edited, qsizetype cursor,
                           int maxCharacters);

}  // namespace platform
