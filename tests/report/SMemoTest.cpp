// TSMemo: its scroll notifications and its displayed lines.
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

#include "report/Tsmcode.h"

TEST(SMemo, ScrollNotificationsComeAfterTheMemoHasScrolled) {
  TSMemo memo;
  memo.resize(200, 120);
  // Without wrapping, a line such as "linha 0 " repeated eight times runs past the 200 pixel
  // width, and 60 lines run past the height; both scroll bars need that range, as setValue clamps
  // to it.
  memo.setLineWrapMode(QPlainTextEdit::NoWrap);
  QStringList lines;
  for (int i = 0; i < 60; ++i)
    lines.append(QStringLiteral("linha %1 ").arg(i).repeated(8));
  memo.SetLines(lines);
  memo.show();
  QApplication::processEvents();

  int topLineSeen = -1;
  int hScrollSeen = -1;
  // The position is read inside the handler, so a signal sent before the text had moved would
  // leave the old top line here instead of 7.
  QObject::connect(&memo, &TSMemo::VScroll, [&](TSMemo* sender) {
    EXPECT_EQ(sender, &memo);
    topLineSeen = sender->cursorForPosition(QPoint(0, 0)).blockNumber();
  });
  QObject::connect(&memo, &TSMemo::HScroll, [&](TSMemo* sender) {
    EXPECT_EQ(sender, &memo);
    hScrollSeen = sender->horizontalScrollBar()->value();
  });
  // Connected after the memo is shown and its events are processed, so the counts cover just the
  // two setValue calls below.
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
  // The text splits into "a", "" and ""; just the last empty one is dropped, so the blank line
  // before it survives.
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
  // Block numbers start at 0, so 32766 is one below INT16_MAX and must come back exact. The end is
  // block 40000, which would read as -25536 if cut to 16 bits.
  QTextCursor cursor(memo.document()->findBlockByNumber(32766));
  memo.setTextCursor(cursor);
  EXPECT_EQ(memo.CaretLine(), 32766);
  cursor.movePosition(QTextCursor::End);  // the empty line after the 40000th
  memo.setTextCursor(cursor);
  EXPECT_EQ(memo.CaretLine(), INT16_MAX);  // not wrapped round to a negative line
  EXPECT_EQ(memo.LastCaretLine(), INT16_MAX);
}
