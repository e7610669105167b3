#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

// What the user confirmed in the notes dialog about the current patient. One instance lives from
// the main window's creation to exit; nothing of it is ever written to disk or logged.
struct PatientNotes {
  // Longest texts, in characters (an accented letter is one character).
  // Brazilian full names of four to six words are common: name and examiner take 70.
  static constexpr int kNameMax = 70;
  static constexpr int kIdentMax = 31;
  static constexpr int kDateMax = 23;
  static constexpr int kExaminerMax = 70;

  QString name;       // patient's name
  QString ident;      // identification number
  QString date;       // free text, not checked
  QString examiner;   // examiner
  QStringList lines;  // the comments, one entry per line as the notes memo displays them

  // Empties the four texts and the comment lines.
  void Clear();
  // True when no text holds a character: the four texts and every comment line empty.
  bool IsEmpty() const;

  friend bool operator==(const PatientNotes&, const PatientNotes&) = default;
};

// How many comment lines the report prints on its first page, and on each further page.
inline constexpr int kFirstCommentPageLines = 25;
inline constexpr int kFurtherCommentPageLines = 55;

// The page of the printed comments on which the comment line with the 0-based index lies: page 1
// holds the first kFirstCommentPageLines lines, every further page kFurtherCommentPageLines. Given
// a line count instead of an index it yields the number of pages the notes dialog reports.
int CommentPageOfLine(int lineIndex);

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
// tabs, NUL, escape and the other C0 and C1 controls, the line and paragraph separators) and the
// bidirectional embeddings, overrides and isolates (U+202A to U+202E, U+2066 to U+2069), which
// would break or reorder the printed identification.
bool BreaksASingleLine(QChar c);
// The text without those characters.
QString SingleLineText(const QString& text);

// An edit of a single-line field of at most maxCharacters characters, as the notes dialog applies
// it to what is typed or pasted: the edited text without the characters above, then limited as by
// LimitInsertion. cursor is the cursor position in edited; the result's cursor follows the same
// characters.
LimitedEdit SingleLineEdit(const QString& previous, const QString& edited, qsizetype cursor,
                           int maxCharacters);
