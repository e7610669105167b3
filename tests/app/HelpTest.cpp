// The help window: its text and reopening it.
#include <QApplication>
#include <QLatin1Char>
#include <QLatin1String>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include "app/dialogs/Helpbox.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "platform/MemoLines.h"
#include "support/TestHooks.h"

namespace {

class HelpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { platform::InstallFontSubstitutions(); }
  TestHooksGuard hooks_;
};

}  // namespace

TEST_F(HelpTest, ThirtyThreeLinesInFiveParagraphsEachFittingTheMemo) {
  THelpBox1 help;
  const QStringList lines = THelpBox1::HelpLines();
  ASSERT_EQ(lines.size(), 33);
  int paragraphs = 0;
  bool inParagraph = false;
  for (const QString& line : lines) {
    if (line.isEmpty()) {
      inParagraph = false;
      continue;
    }
    EXPECT_TRUE(line.startsWith(QStringLiteral("  ")) && line.at(2) != QLatin1Char(' '))
        << line.toStdString();
    if (!inParagraph)
      ++paragraphs;
    inParagraph = true;
  }
  EXPECT_EQ(paragraphs, 5);
  EXPECT_EQ(lines.mid(29), QStringList(4, QString()));
  EXPECT_FALSE(lines[28].isEmpty());

  // The memo displays every line as one line: none is wider than its text area. The guide to the
  // commands follows the guide to the diagram.
  QStringList displayed = platform::DisplayedLines(*help.Memo1());
  ASSERT_EQ(displayed.takeLast(), QString());  // after the last line break
  EXPECT_EQ(displayed, lines + THelpBox1::CommandHelpLines());
}

TEST_F(HelpTest, TheCommandsGuideIsInTheSameFormAndNamesEveryShortcut) {
  const QStringList lines = THelpBox1::CommandHelpLines();
  ASSERT_FALSE(lines.isEmpty());
  for (const QString& line : lines) {
    if (line.isEmpty())
      continue;
    EXPECT_TRUE(line.startsWith(QStringLiteral("  ")) && line.at(2) != QLatin1Char(' '))
        << line.toStdString();
  }
  const QString text = lines.join(QLatin1Char(' ')).simplified();
  for (const char* keys : {"F1", "Ctrl+N", "Ctrl+P", "Tab", "Enter", "Esc"})
    EXPECT_TRUE(text.contains(QLatin1String(keys))) << keys;
}

TEST_F(HelpTest, OpensAgainAndAgainUnchanged) {
  THelpBox1 help;
  const QString text = help.Memo1()->toPlainText();
  int shown = 0;
  platform::SetModalHandler([&](QDialog& d) {
    d.show();
    QApplication::processEvents();
    ++shown;
    EXPECT_EQ(QApplication::focusWidget(), help.OKButton());
    EXPECT_EQ(help.Memo1()->toPlainText(), text);
    EXPECT_TRUE(help.Memo1()->isReadOnly());
    QTest::keyClicks(help.Memo1(), QStringLiteral("xyz"));  // read-only: nothing changes
    QTest::keyClick(help.Memo1(), Qt::Key_End);
    if (shown % 2)
      QTest::mouseClick(help.OKButton(), Qt::LeftButton);
    else
      d.close();
    EXPECT_FALSE(d.isVisible());
    return d.result();
  });
  for (int i = 0; i < 4; ++i)
    ShowHelp(help);
  EXPECT_EQ(shown, 4);
  EXPECT_EQ(help.Memo1()->toPlainText(), text);
  EXPECT_EQ(help.windowTitle(), QStringLiteral(" Ajuda"));
  EXPECT_EQ(help.size(), QSize(533, 392));
}
