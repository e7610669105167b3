// TSMemo: its scroll notifications and its displayed lines.
#include <random>
#include <string>
#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QLatin1Char>
#include <QPoint>
#include <QScrollBar>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextOption>

#include <gtest/gtest.h>

#include "app/dialogs/Tsmcode.h"
#include "platform/MemoLines.h"
#include "report/CommentPages.h"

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

// The lines the report prints of the memo's, counted without wrapping them all: blank lines at
// the end print nothing, nor do blanks and control characters wrapped onto lines of their own.
TEST(SMemo, PrintedLineCountIsWhatTheReportPrintsOfItsLines) {
  TSMemo memo;
  memo.resize(300, 200);
  const QString blanks = QStringLiteral(" \x01\x01").repeated(150);
  const QString words = QStringLiteral("dente com mancha branca ").repeated(12);
  const std::pair<QString, int> cases[] = {
      {QString(), 0},
      {QStringLiteral("\n \n\t\n"), 0},
      {QStringLiteral("a\n\nb"), 3},
      {QStringLiteral("a\n\nb\n\n  \n"), 3},
      {QStringLiteral("a\nb") + blanks, 2},
      {QStringLiteral("a\nb") + blanks + QStringLiteral("\n\n"), 2},
      {words + QStringLiteral("\n") + words + blanks + QStringLiteral("\n "), -1},
      {blanks + QStringLiteral("x"), -1},
  };
  for (const auto& [text, printed] : cases) {
    SCOPED_TRACE(text.toStdString());
    memo.setPlainText(text);
    const QStringList lines = memo.Lines();
    if (printed >= 0) {
      EXPECT_EQ(PrintedCommentLines(lines), printed);
    }
    EXPECT_EQ(memo.PrintedLineCount(), PrintedCommentLines(lines)) << lines.size() << " lines";
  }
  // The blanks and control characters after the last word do break onto lines of their own.
  memo.setPlainText(QStringLiteral("a\nb") + blanks);
  EXPECT_GT(memo.Lines().size(), 2);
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

// Hidden, the memo's counts come from wrapping each edited paragraph; shown, from the memo's own
// layout of a paragraph edited in place, and paragraphs loaded or pasted are counted while the
// event loop waits. Either way they must agree with a full wrap after every edit.
class SMemoCounting : public testing::TestWithParam<bool> {};

TEST_P(SMemoCounting, LineCountAndCaretLineFollowEveryEditAsAFullWrapWould) {
  const bool shown = GetParam();
  TSMemo memo;
  memo.resize(604, 243);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(13);
  memo.setFont(font);
  memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  memo.SetLines({QStringLiteral("primeira linha"), QString(), QStringLiteral("terceira")});
  if (shown) {
    memo.show();
    QApplication::processEvents();
  }
  std::mt19937 random(15);
  const QStringList pieces = {
      QStringLiteral("palavra "),
      QStringLiteral("\n"),
      QStringLiteral("x"),
      QStringLiteral("\tcom\ttabulação "),
      QStringLiteral("sensibilidade ao frio nos molares inferiores e sangramento gengival "),
      QString(300, QLatin1Char('w')),
      QStringLiteral("\n\n"),
      QStringLiteral("um parágrafo colado\ncom duas linhas\n")};
  for (int step = 0; step < 400; ++step) {
    QTextCursor cursor = memo.textCursor();
    const int length = memo.document()->characterCount() - 1;
    cursor.setPosition(std::uniform_int_distribution<int>(0, length)(random));
    const auto selectUpTo = [&](int most) {
      const int end =
          std::min(length, cursor.position() + std::uniform_int_distribution<int>(1, most)(random));
      cursor.setPosition(end, QTextCursor::KeepAnchor);
    };
    switch (std::uniform_int_distribution<int>(0, 11)(random)) {
      case 0:
      case 1:  // a selection deleted, line breaks across it included
        selectUpTo(90);
        cursor.removeSelectedText();
        break;
      case 2:
        memo.undo();
        break;
      case 3:
        memo.redo();
        break;
      case 4:  // the memo narrowed or widened: every paragraph wraps anew
        memo.resize(std::uniform_int_distribution<int>(200, 700)(random), 243);
        break;
      case 5:  // several paragraphs pasted over a selection that spans paragraphs
        selectUpTo(400);
        memo.setTextCursor(cursor);
        QApplication::clipboard()->setText(pieces.mid(2).join(QString()).repeated(3));
        memo.paste();
        cursor = memo.textCursor();
        break;
      default:
        cursor.insertText(
            pieces[std::uniform_int_distribution<qsizetype>(0, pieces.size() - 1)(random)]);
    }
    memo.setTextCursor(cursor);
    if (shown && step % 3 == 0)
      QApplication::processEvents();  // painted, and some paragraphs counted while idle
    ASSERT_EQ(memo.LineCount(), memo.Lines().size()) << "step " << step;
    ASSERT_EQ(memo.CaretLine(), WrappedCaretLine(memo)) << "step " << step;
  }
  EXPECT_GT(memo.LineCount(), 100);  // the edits made a text long enough to matter
}

INSTANTIATE_TEST_SUITE_P(HiddenAndShown, SMemoCounting, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                           return param.param ? std::string("Shown") : std::string("Hidden");
                         });

// Typing in place in a shown memo: the page indicator's counts agree with a full wrap key by key,
// in a long paragraph, at its end and in a long unbroken run.
TEST(SMemo, KeysTypedIntoAShownMemoCountAsAFullWrap) {
  TSMemo memo;
  memo.resize(604, 243);
  memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo.SetLines({QStringLiteral("Paciente relata sensibilidade ao frio. ").repeated(200),
                 QString(3000, QLatin1Char('w')), QStringLiteral("fim")});
  memo.show();
  QApplication::processEvents();
  for (const int position : {4000, 7999, 9000, 10500}) {
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(position);
    memo.setTextCursor(cursor);
    for (const Qt::Key key : {Qt::Key_X, Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Backspace,
                              Qt::Key_A, Qt::Key_Delete}) {
      QTest::keyClick(&memo, key);
      ASSERT_EQ(memo.CaretLine(), WrappedCaretLine(memo)) << position << " key " << key;
      ASSERT_EQ(memo.LineCount(), memo.Lines().size()) << position << " key " << key;
    }
  }
}
