// Typing in a long comment: the cost of one keystroke in the notes memo, with the page indicator
// ("Página x/y") that every key release updates, at 2,000 lines and at 1 MB of text. The caret
// sits at the end of the text, where the indicator has the most lines before it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextCursor>

#include "WidgetBenchmarks.h"
#include "app/dialogs/InputId.h"
#include "app/dialogs/Tsmcode.h"

namespace {

// Comment lines of about sixty characters, as a clinician writes them.
QStringList TwoThousandLines() {
  QStringList lines;
  for (int i = 1; i <= 2000; ++i)
    lines << QStringLiteral("Linha %1: paciente relata sensibilidade ao frio nos molares.").arg(i);
  return lines;
}

// About 1 MB of text in paragraphs of some five hundred characters, each wrapped by the memo
// into several displayed lines.
QStringList OneMegabyte() {
  const QString sentence = QStringLiteral(
      "Paciente relata sensibilidade ao frio nos molares inferiores e sangramento gengival "
      "ocasional durante a escovação. ");
  QStringList paragraphs;
  qsizetype size = 0;
  for (int i = 0; size < 1'000'000; ++i) {
    paragraphs << QStringLiteral("%1. ").arg(i) + sentence.repeated(5);
    size += paragraphs.last().size() + 1;
  }
  return paragraphs;
}

void TypeAtTheEnd(benchmark::State& state, const QStringList& lines, bool wholeKey) {
  TPatientIdent dialog;
  dialog.LoadNotes(PatientNotes{{}, {}, {}, {}, lines});
  dialog.show();
  TSMemo* memo = dialog.SMemo1();
  memo->setFocus();
  QTextCursor cursor = memo->textCursor();
  cursor.movePosition(QTextCursor::End);
  memo->setTextCursor(cursor);
  QCoreApplication::processEvents();
  for (auto _ : state) {
    if (wholeKey) {
      // The key as the user presses it: the memo's own handling and the key release.
      QTest::keyClick(memo, Qt::Key_X);
    } else {
      // The indicator alone, after a one-character edit.
      memo->textCursor().insertText(QStringLiteral("x"));
      dialog.SMemo1KeyUp(memo, Qt::Key_X, Qt::NoModifier);
    }
  }
  state.SetLabel(dialog.Label6()->text().toStdString());
}

void BM_Keystroke2000Lines(benchmark::State& state) {
  TypeAtTheEnd(state, TwoThousandLines(), true);
}
void BM_Keystroke1MB(benchmark::State& state) {
  TypeAtTheEnd(state, OneMegabyte(), true);
}
void BM_PageIndicator2000Lines(benchmark::State& state) {
  TypeAtTheEnd(state, TwoThousandLines(), false);
}
void BM_PageIndicator1MB(benchmark::State& state) {
  TypeAtTheEnd(state, OneMegabyte(), false);
}
// The first key after the notes were put into the memo: every paragraph is wrapped once.
void BM_FirstKeyAfterLoading1MB(benchmark::State& state) {
  const QStringList text = OneMegabyte();
  TPatientIdent dialog;
  dialog.show();
  TSMemo* memo = dialog.SMemo1();
  for (auto _ : state) {
    state.PauseTiming();
    dialog.LoadNotes(PatientNotes{{}, {}, {}, {}, text});
    QTextCursor cursor = memo->textCursor();
    cursor.movePosition(QTextCursor::End);
    memo->setTextCursor(cursor);
    state.ResumeTiming();
    memo->textCursor().insertText(QStringLiteral("x"));
    dialog.SMemo1KeyUp(memo, Qt::Key_X, Qt::NoModifier);
  }
  state.SetLabel(dialog.Label6()->text().toStdString());
}

BENCHMARK(BM_Keystroke2000Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Keystroke1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageIndicator2000Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageIndicator1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstKeyAfterLoading1MB)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return RunWidgetBenchmarks(argc, argv);
}
