// TSMemo: its scroll notifications and its displayed lines.
#include <random>

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

#include "app/dialogs/Tsmcode.h"
#include "platform/MemoLines.h"

TEST(SMemo, ScrollNotificationsComeAfterTheMemoHasScrolled) {
  TSMemo memo;
  memo.resize(200, 120);
  memo.setLineWrapMode(QPlainTextEdit::NoWrap);
  QStringList lines;
  for (int i = 0; i < 60; ++i)
    lines.append(QStringLiteral("linha %1 ").arg(i).repeated(8));
  memo.SetLines(lines);
  memo.show();
  QApplication::processEvents();

  int topLineSeen = -1;
  int hScrollSeen = -1;
  QObject::connect(&memo, &TSMemo::VScroll, [&](TSMemo* sender) {
    EXPECT_EQ(sender, &memo);
    topLineSeen = sender->cursorForPosition(QPoint(0, 0)).blockNumber();
  });
  QObject::connect(&memo, &TSMemo::HScroll, [&](TSMemo* sender) {
    EXPECT_EQ(sender, &memo);
    hScrollSeen = sender->horizontalScrollBar()->value();
  });
  QSignalSpy vSpy(&memo, &TSMemo::VScroll);
  QSignalSpy hSpy(&memo, &TSMemo::HScroll);

  memo.verticalScrollBar()->setValue(7);
  EXPECT_EQ(vSpy.count(), 1);
  EXPECT_EQ(hSpy.count(), 0);
  EXPECT_EQ(topLineSeen, 7);

  memo.horizontalScrollBar()->setValue(30);
  EXPECT_EQ(hSpy.count(), 1);
  EXPECT_EQ(vSpy.count(), 1);
  EXPECT_EQ(hScrollSeen, 30);
}

TEST(SMemo, LinesLeaveOutOnlyALastEmptyLine) {
  TSMemo memo;
  memo.resize(300, 200);
  EXPECT_TRUE(memo.Lines().isEmpty());  // the one empty line of an empty memo
  memo.setPlainText(QStringLiteral("a\n\nb"));
  EXPECT_EQ(memo.Lines(), (QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")}));
  memo.setPlainText(QStringLiteral("a\n\n"));
  EXPECT_EQ(memo.Lines(), (QStringList{QStringLiteral("a"), QString()}));
  // Lines set one by one come back as they were, empty ones included.
  const QStringList lines{QString(), QStringLiteral("x"), QString()};
  memo.SetLines(lines);
  EXPECT_EQ(memo.Lines(), lines);
  EXPECT_EQ(memo.LineCount(), 3);
}

TEST(SMemo, CaretLineBeyondSixteenBitsStaysAtTheLargestValue) {
  TSMemo memo;
  memo.resize(300, 200);
  memo.SetLines(QStringList(40000, QStringLiteral("x")));
  QTextCursor cursor(memo.document()->findBlockByNumber(32766));
  memo.setTextCursor(cursor);
  EXPECT_EQ(memo.CaretLine(), 32766);
  cursor.movePosition(QTextCursor::End);  // the empty line after the 40000th
  memo.setTextCursor(cursor);
  EXPECT_EQ(memo.CaretLine(), INT16_MAX);  // not wrapped round to a negative line
  EXPECT_EQ(memo.LastCaretLine(), INT16_MAX);
}

namespace {

// The displayed line of the caret as the memo's whole text wraps: the lines of every paragraph
// before the caret's, then the caret's own line within its paragraph.
int WrappedCaretLine(const TSMemo& memo) {
  const int width = platform::MemoTextWidth(memo);
  const int caret = memo.textCursor().selectionStart();
  const QTextBlock caretBlock = memo.document()->findBlock(caret);
  int line = 0;
  for (QTextBlock b = memo.document()->begin(); b != caretBlock; b = b.next())
    line += static_cast<int>(platform::WrapLines({b.text()}, memo.font(), width).size());
  const QStringList pieces = platform::WrapLines({caretBlock.text()}, memo.font(), width);
  qsizetype start = 0;
  for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
    start += pieces[i].size();
    if (start > caret - caretBlock.position())
      break;
    ++line;
  }
  return line;
}

}  // namespace

TEST(SMemo, LineCountAndCaretLineFollowEveryEditAsAFullWrapWould) {
  TSMemo memo;
  memo.resize(604, 243);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(13);
  memo.setFont(font);
  memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  memo.SetLines({QStringLiteral("primeira linha"), QString(), QStringLiteral("terceira")});
  std::mt19937 random(15);
  const QStringList pieces = {
      QStringLiteral("palavra "),
      QStringLiteral("\n"),
      QStringLiteral("x"),
      QStringLiteral("sensibilidade ao frio nos molares inferiores e sangramento gengival "),
      QString(300, QLatin1Char('w')),
      QStringLiteral("\n\n"),
      QStringLiteral("um parágrafo colado\ncom duas linhas\n")};
  for (int step = 0; step < 400; ++step) {
    QTextCursor cursor = memo.textCursor();
    const int length = memo.document()->characterCount() - 1;
    cursor.setPosition(std::uniform_int_distribution<int>(0, length)(random));
    switch (std::uniform_int_distribution<int>(0, 9)(random)) {
      case 0:
      case 1: {  // a selection deleted, line breaks across it included
        const int end =
            std::min(length, cursor.position() + std::uniform_int_distribution<int>(1, 90)(random));
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        break;
      }
      case 2:
        memo.undo();
        break;
      case 3:  // the memo narrowed or widened: every paragraph wraps anew
        memo.resize(std::uniform_int_distribution<int>(200, 700)(random), 243);
        break;
      default:
        cursor.insertText(
            pieces[std::uniform_int_distribution<qsizetype>(0, pieces.size() - 1)(random)]);
    }
    memo.setTextCursor(cursor);
    ASSERT_EQ(memo.LineCount(), memo.Lines().size()) << "step " << step;
    ASSERT_EQ(memo.CaretLine(), WrappedCaretLine(memo)) << "step " << step;
  }
  EXPECT_GT(memo.LineCount(), 100);  // the edits made a text long enough to matter
}
