// Typing in a long comment: one keystroke in the notes memo, from the key press to the repainted
// memo and page indicator ("Página x/y"), beside the same keystroke in a plain QPlainTextEdit of
// the same size, font and wrapping holding the same text. The memo is shown and the event loop
// turned until the repaint; the keystroke is undone and repainted between iterations, outside the
// timing, so every iteration types into the same text.
#include <benchmark/benchmark.h>

#include <chrono>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLatin1Char>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "PaintCounter.h"
#include "WidgetBenchmarks.h"
#include "app/dialogs/InputId.h"
#include "app/dialogs/Tsmcode.h"
#include "app/documents/DocumentRequest.h"
#include "model/Patient.h"

namespace {

// Comment lines of about sixty characters, as a clinician writes them.
QStringList TwoThousandLines() {
  QStringList lines;
  for (int i = 1; i <= 2000; ++i)
    lines << QStringLiteral("Linha %1: paciente relata sensibilidade ao frio nos molares.").arg(i);
  return lines;
}

const QString kSentence = QStringLiteral(
    "Paciente relata sensibilidade ao frio nos molares inferiores e sangramento gengival "
    "ocasional durante a escovação. ");

// About 1 MB of text in paragraphs of some five hundred characters, each wrapped by the memo
// into several displayed lines.
QStringList OneMegabyte() {
  QStringList paragraphs;
  qsizetype size = 0;
  for (int i = 0; size < 1'000'000; ++i) {
    paragraphs << QStringLiteral("%1. ").arg(i) + kSentence.repeated(5);
    size += paragraphs.last().size() + 1;
  }
  return paragraphs;
}

// One paragraph of ordinary sentences, or one unbroken run of letters, of about the given
// length between two short paragraphs.
QStringList LongParagraph(int length) {
  return {QStringLiteral("Antes."), kSentence.repeated(length / kSentence.size()),
          QStringLiteral("Depois.")};
}
QStringList UnbrokenRun(int length) {
  return {QStringLiteral("Antes."), QString(length, QLatin1Char('w')), QStringLiteral("Depois.")};
}

// Notes holding only the comment lines.
RiskModel::VisitNotes CommentNotes(const QStringList& lines) {
  RiskModel::VisitNotes notes;
  notes.comments = app::CommentsOf(lines);
  return notes;
}

// Where the caret sits: at the end of the text, or in the middle of its longest paragraph.
enum class Caret { AtEnd, MiddleOfLongest };

void PlaceCaret(QPlainTextEdit& editor, Caret caret) {
  QTextCursor cursor = editor.textCursor();
  if (caret == Caret::AtEnd) {
    cursor.movePosition(QTextCursor::End);
  } else {
    QTextBlock longest = editor.document()->begin();
    for (QTextBlock b = longest; b.isValid(); b = b.next())
      if (b.length() > longest.length())
        longest = b;
    cursor.setPosition(longest.position() + longest.length() / 2);
  }
  editor.setTextCursor(cursor);
  editor.ensureCursorVisible();
}

// Turns the event loop until the widget has been painted again (or a second has passed).
void UntilRepainted(const PaintCounter& counter, int paintsBefore) {
  QElapsedTimer deadline;
  deadline.start();
  while (counter.paints == paintsBefore && deadline.elapsed() < 1000)
    QCoreApplication::processEvents();
}

// Times one key press and release until the editor's view is repainted; undoes it afterwards.
void TimeKeystrokes(benchmark::State& state, QPlainTextEdit& editor) {
  PaintCounter counter;
  editor.viewport()->installEventFilter(&counter);
  editor.setFocus();
  QApplication::processEvents();
  for (auto _ : state) {
    const int before = counter.paints;
    const auto start = std::chrono::steady_clock::now();
    QTest::keyClick(&editor, Qt::Key_X);
    UntilRepainted(counter, before);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (counter.paints == before)
      state.SkipWithError("the keystroke was not repainted");
    const int typed = counter.paints;
    editor.undo();
    UntilRepainted(counter, typed);
  }
  editor.viewport()->removeEventFilter(&counter);
}

void NotesMemo(benchmark::State& state, const QStringList& text, Caret caret) {
  TPatientIdent dialog;
  dialog.LoadNotes(CommentNotes(text));
  dialog.show();
  TSMemo* memo = dialog.SMemo1();
  PlaceCaret(*memo, caret);
  QApplication::processEvents();
  TimeKeystrokes(state, *memo);
  state.SetLabel(dialog.Label6()->text().toStdString());
}

// A plain editor set up as the notes memo is, holding the same text.
void PlainEditor(benchmark::State& state, const QStringList& text, Caret caret) {
  TPatientIdent reference;
  const TSMemo& memo = *reference.SMemo1();
  QPlainTextEdit editor;
  editor.resize(memo.size());
  editor.setFont(memo.font());
  editor.setVerticalScrollBarPolicy(memo.verticalScrollBarPolicy());
  editor.setHorizontalScrollBarPolicy(memo.horizontalScrollBarPolicy());
  editor.setLineWrapMode(memo.lineWrapMode());
  editor.setWordWrapMode(memo.wordWrapMode());
  editor.setPlainText(text.join(QLatin1Char('\n')) + QLatin1Char('\n'));
  editor.show();
  PlaceCaret(editor, caret);
  QApplication::processEvents();
  TimeKeystrokes(state, editor);
}

void BM_Memo_EndOf2000Lines(benchmark::State& s) {
  NotesMemo(s, TwoThousandLines(), Caret::AtEnd);
}
void BM_Plain_EndOf2000Lines(benchmark::State& s) {
  PlainEditor(s, TwoThousandLines(), Caret::AtEnd);
}
void BM_Memo_MiddleOf1MB(benchmark::State& s) {
  NotesMemo(s, OneMegabyte(), Caret::MiddleOfLongest);
}
void BM_Plain_MiddleOf1MB(benchmark::State& s) {
  PlainEditor(s, OneMegabyte(), Caret::MiddleOfLongest);
}
void BM_Memo_EndOf1MB(benchmark::State& s) {
  NotesMemo(s, OneMegabyte(), Caret::AtEnd);
}
void BM_Plain_EndOf1MB(benchmark::State& s) {
  PlainEditor(s, OneMegabyte(), Caret::AtEnd);
}
void BM_Memo_InLongParagraph(benchmark::State& s) {
  NotesMemo(s, LongParagraph(static_cast<int>(s.range(0))), Caret::MiddleOfLongest);
}
void BM_Plain_InLongParagraph(benchmark::State& s) {
  PlainEditor(s, LongParagraph(static_cast<int>(s.range(0))), Caret::MiddleOfLongest);
}
void BM_Memo_InUnbrokenRun(benchmark::State& s) {
  NotesMemo(s, UnbrokenRun(static_cast<int>(s.range(0))), Caret::MiddleOfLongest);
}
void BM_Plain_InUnbrokenRun(benchmark::State& s) {
  PlainEditor(s, UnbrokenRun(static_cast<int>(s.range(0))), Caret::MiddleOfLongest);
}

#define KEYSTROKE(name) BENCHMARK(name)->UseManualTime()->Unit(benchmark::kMillisecond)
KEYSTROKE(BM_Memo_EndOf2000Lines);
KEYSTROKE(BM_Plain_EndOf2000Lines);
KEYSTROKE(BM_Memo_MiddleOf1MB);
KEYSTROKE(BM_Plain_MiddleOf1MB);
KEYSTROKE(BM_Memo_EndOf1MB);
KEYSTROKE(BM_Plain_EndOf1MB);
KEYSTROKE(BM_Memo_InLongParagraph)->Arg(9500)->Arg(19000)->Arg(38000);
KEYSTROKE(BM_Plain_InLongParagraph)->Arg(9500)->Arg(19000)->Arg(38000);
KEYSTROKE(BM_Memo_InUnbrokenRun)->Arg(4000)->Arg(8000)->Arg(16000);
KEYSTROKE(BM_Plain_InUnbrokenRun)->Arg(4000)->Arg(8000)->Arg(16000);

// The first key after a 1 MB comment was put into the shown memo, caret at the end, until the
// repaint. Right after the load's first frame, or after the user's first moment of reading
// (half a second of event loop), in which the paragraphs are counted a few at a time. The
// counter label_ms is the time from the key until the page indicator shows its page (emptied
// before the key, so that its being set again is seen).
void FirstKeyAfterLoading1MB(benchmark::State& state, int readingMs) {
  const RiskModel::VisitNotes notes = CommentNotes(OneMegabyte());
  TPatientIdent dialog;
  dialog.show();
  TSMemo* memo = dialog.SMemo1();
  QLabel* label = dialog.Label6();
  PaintCounter counter;
  memo->viewport()->installEventFilter(&counter);
  memo->setFocus();
  double labelSeconds = 0;
  for (auto _ : state) {
    int before = counter.paints;
    dialog.LoadNotes(notes);
    PlaceCaret(*memo, Caret::AtEnd);
    UntilRepainted(counter, before);
    QElapsedTimer reading;
    reading.start();
    while (reading.elapsed() < readingMs)
      QCoreApplication::processEvents();
    before = counter.paints;
    label->clear();
    const auto start = std::chrono::steady_clock::now();
    QTest::keyClick(memo, Qt::Key_X);
    UntilRepainted(counter, before);
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    QElapsedTimer deadline;
    deadline.start();
    while (label->text().isEmpty() && deadline.elapsed() < 1000)
      QCoreApplication::processEvents();
    labelSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (label->text().isEmpty())
      state.SkipWithError("the page indicator was not set");
  }
  memo->viewport()->removeEventFilter(&counter);
  state.counters["label_ms"] =
      benchmark::Counter(labelSeconds * 1000 / static_cast<double>(state.iterations()));
  state.SetLabel(label->text().toStdString());
}
void BM_FirstKeyAfterLoading1MB_AtOnce(benchmark::State& s) {
  FirstKeyAfterLoading1MB(s, 0);
}
void BM_FirstKeyAfterLoading1MB_AfterReading(benchmark::State& s) {
  FirstKeyAfterLoading1MB(s, 500);
}
KEYSTROKE(BM_FirstKeyAfterLoading1MB_AtOnce)->Iterations(5);
KEYSTROKE(BM_FirstKeyAfterLoading1MB_AfterReading)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  return RunWidgetBenchmarks(argc, argv);
}
