// What a limited text field keeps of an edit: characters as the user sees them, and the limit.
#include <QString>

#include <gtest/gtest.h>

#include "platform/EnteredText.h"

namespace {

using namespace platform;

TEST(NotesCharacters, CountAndCutByCharacters) {
  const QString accented = QStringLiteral("Conceição");
  EXPECT_EQ(CharacterCount(accented), 9);
  EXPECT_EQ(LeftCharacters(accented, 7), QStringLiteral("Conceiç"));
  EXPECT_EQ(LeftCharacters(accented, 31), accented);
  EXPECT_EQ(LeftCharacters(QStringLiteral("a\u0301b"), 1), QStringLiteral("a\u0301"));
  EXPECT_EQ(CharacterCount(QString()), 0);
  EXPECT_EQ(LeftCharacters(accented, 0), QString());
}

TEST(NotesCharacters, AnEmojiBesideAComplexScriptStaysOneCharacter) {
  // Beside Thai, Devanagari or Tamil the toolkit's grapheme finder cuts emoji after each code
  // unit; an emoji, a modifier or a joined sequence still counts as one character.
  const QString tooth = QString::fromUcs4(U"\U0001F9B7");
  const QString thumb = QString::fromUcs4(U"\U0001F44D\U0001F3FD");         // with a skin tone
  const QString family = QString::fromUcs4(U"\U0001F468\u200D\U0001F469");  // joined
  const struct {
    QString text;
    int characters;
    QString first;
  } cases[] = {
      {tooth + QString::fromUtf8("ที่มา"), 4, tooth},
      {tooth + QString::fromUtf8("नमस्ते"), 4, tooth},
      {tooth + QString::fromUtf8("தமிழ்"), 4, tooth},
      {QString::fromUtf8("ที่") + thumb + family, 3, QString::fromUtf8("ที่")},
      {thumb + QString::fromUtf8("ที่"), 2, thumb},
      {family + QString::fromUtf8("தமிழ்"), 4, family},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(CharacterCount(c.text), c.characters);
    EXPECT_EQ(LeftCharacters(c.text, 1), c.first);
    for (int n = 0; n <= c.characters; ++n)
      EXPECT_TRUE(LeftCharacters(c.text, n).isValidUtf16()) << n;
  }
}

struct LimitCase {
  const char* what;
  QString previous;
  QString edited;
  int maximum;
  QString text;
  qsizetype cursor;
};

TEST(NotesLimit, AnEditKeepsWhatFitsOfItsInsertion) {
  const QString tooth = QString::fromUcs4(U"\U0001F9B7");
  const QString accent = QStringLiteral("e\u0301");
  const LimitCase cases[] = {
      {"insertion in the middle cut to what fits", "abcdef", "abcXYZdef", 7, "abcXdef", 4},
      {"insertion at the end", "abcde", "abcdeXYZ", 6, "abcdeX", 6},
      {"insertion at the start", "abcde", "XYZabcde", 6, "Xabcde", 1},
      {"nothing fits: the earlier text stays", "abcdef", "abXcdef", 6, "abcdef", 2},
      {"a surrogate pair is kept whole or dropped", "abcd", "ab" + tooth + tooth + "cd", 5,
       "ab" + tooth + "cd", 4},
      {"a combining accent stays with its letter", "abcd", "ab" + accent + accent + "cd", 5,
       "ab" + accent + "cd", 4},
      {"a replacement that is still too long", "abc", "XXXXXXXX", 4, "XXXX", 4},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.what);
    const LimitedEdit limited = LimitInsertion(c.previous, c.edited, c.maximum);
    EXPECT_EQ(limited.text, c.text);
    EXPECT_EQ(limited.cursor, c.cursor);
    EXPECT_LE(CharacterCount(limited.text), c.maximum);
  }
}

}  // namespace
