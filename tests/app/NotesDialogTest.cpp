// The notes command on the real dialog: what OK stores, what Cancel keeps, the summary captions,
// the maximum lengths and the page label of the comment memo.
#include <functional>
#include <string>

#include <QApplication>
#include <QChar>
#include <QDialog>
#include <QLabel>
#include <QLatin1Char>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>

#include "NotesTestSupport.h"
#include "app/commands/NotesCommand.h"
#include "app/dialogs/Tsmcode.h"
#include "app/documents/DocumentRequest.h"
#include "app/session/PatientSession.h"
#include "model/Patient.h"
#include "platform/Dialogs.h"
#include "platform/DisplayedLineCounter.h"
#include "platform/EnteredText.h"
#include "report/CommentPages.h"
#include "support/TestHooks.h"
#include "support/Timers.h"

namespace {

struct SummaryFixture {
  QLabel name{QStringLiteral("Nome")};
  QLabel ident{QStringLiteral("Nº. de Ident")};
  QLabel date{QStringLiteral("Data")};
  QLabel examiner{QStringLiteral("Examinador")};
  SummaryLabels labels() { return {&name, &ident, &date, &examiner}; }
  SummaryCaptions shown() const {
    return {name.text(), ident.text(), date.text(), examiner.text()};
  }
};

RiskModel::VisitNotes SampleNotes() {
  RiskModel::VisitNotes notes;
  notes.patient.name = "Joana Exemplo";
  notes.patient.ident = "A-17";
  notes.dateText = "3 de março";
  notes.examiner = "Examinadora";
  notes.comments = {"primeira linha", "", "terceira"};
  return notes;
}

void ClearAndType(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  TypeText(edit, text);
}

void ExpectDialogShows(const TPatientIdent& dialog, const RiskModel::VisitNotes& notes) {
  EXPECT_EQ(dialog.Edit1()->text().toStdString(), notes.patient.name);
  EXPECT_EQ(dialog.Edit2()->text().toStdString(), notes.patient.ident);
  EXPECT_EQ(dialog.Edit3()->text().toStdString(), notes.dateText);
  EXPECT_EQ(dialog.Edit4()->text().toStdString(), notes.examiner);
  EXPECT_EQ(dialog.SMemo1()->Lines(), app::CommentLines(notes));
}

}  // namespace

TEST_F(NotesDialogTest, OkStoresWhatWasTypedAndShowsItInTheSummary) {
  TPatientIdent dialog;
  app::PatientSession session;
  const RiskModel::VisitNotes& notes = session.Notes();
  SummaryFixture summary;
  Answer(
      [](TPatientIdent& d) {
        EXPECT_EQ(QApplication::focusWidget(), d.Edit1());
        TypeText(d.Edit1(), QStringLiteral("Zé Conceição"));
        TypeText(d.Edit2(), QStringLiteral("123/4"));
        TypeText(d.Edit3(), QStringLiteral("1/4/2027"));
        TypeText(d.Edit4(), QStringLiteral("Dra. Exemplo"));
        TypeText(d.SMemo1(), QStringLiteral("dor ao frio"));
        QTest::keyClick(d.SMemo1(), Qt::Key_Return);
        QTest::keyClick(d.SMemo1(), Qt::Key_Return);
        TypeText(d.SMemo1(), QStringLiteral("retorno em 6 meses"));
      },
      Close::Ok);
  NotesCommand(dialog, session, summary.labels());

  const RiskModel::VisitNotes expected{.patient = {.name = "Zé Conceição", .ident = "123/4"},
                                       .dateText = "1/4/2027",
                                       .examiner = "Dra. Exemplo",
                                       .comments = {"dor ao frio", "", "retorno em 6 meses"}};
  EXPECT_EQ(notes.patient.name, expected.patient.name);
  EXPECT_EQ(notes.patient.ident, expected.patient.ident);
  EXPECT_EQ(notes.dateText, expected.dateText);
  EXPECT_EQ(notes.examiner, expected.examiner);
  EXPECT_EQ(notes.comments, expected.comments);
  EXPECT_EQ(summary.shown(), CaptionsFor(expected));
  EXPECT_EQ(summary.name.text(), QStringLiteral("Zé Conceição"));

  // The next opening shows the stored notes; OK without changes stores the same again.
  Answer([&](TPatientIdent& d) { ExpectDialogShows(d, expected); }, Close::Ok);
  NotesCommand(dialog, session, summary.labels());
  EXPECT_EQ(notes.comments, expected.comments);
  EXPECT_EQ(notes.patient.name, expected.patient.name);
}

TEST_F(NotesDialogTest, OkWithFourEmptyFieldsGivesTheEnglishFallbacks) {
  TPatientIdent dialog;
  app::PatientSession session;
  session.SetNotes(SampleNotes());
  const RiskModel::VisitNotes& notes = session.Notes();
  SummaryFixture summary;
  Answer(
      [](TPatientIdent& d) {
        for (QLineEdit* edit : {d.Edit1(), d.Edit2(), d.Edit3(), d.Edit4()})
          ClearAndType(edit, QString());
      },
      Close::Ok);
  NotesCommand(dialog, session, summary.labels());

  EXPECT_EQ(summary.shown(), (SummaryCaptions{QStringLiteral("Name"), QStringLiteral("Ident.No."),
                                              QStringLiteral("Date"), QStringLiteral("Examiner")}));
  EXPECT_TRUE(notes.patient.name.empty() && notes.patient.ident.empty() && notes.dateText.empty() &&
              notes.examiner.empty());
  EXPECT_EQ(notes.comments, SampleNotes().comments);
}

TEST_F(NotesDialogTest, CancelAfterEditingKeepsTheStoredNotes) {
  platform::SetQuestionHandler([](const QString&) { return true; });  // discard the edits
  TPatientIdent dialog;
  app::PatientSession session;
  session.SetNotes(SampleNotes());
  const RiskModel::VisitNotes& notes = session.Notes();
  SummaryFixture summary;
  SummaryCaptions captions;
  Answer(
      [](TPatientIdent& d) {
        ExpectDialogShows(d, SampleNotes());
        for (QLineEdit* edit : {d.Edit1(), d.Edit2(), d.Edit3(), d.Edit4()})
          ClearAndType(edit, QStringLiteral("outro"));
        d.SMemo1()->selectAll();
        TypeText(d.SMemo1(), QStringLiteral("tudo novo"));
      },
      Close::Cancel);
  EXPECT_FALSE(RunNotesDialog(dialog, session, captions));
  NotesCommand(dialog, session, summary.labels());  // a second Cancel through the label variant

  EXPECT_EQ(notes.patient.name, SampleNotes().patient.name);
  EXPECT_EQ(notes.examiner, SampleNotes().examiner);
  EXPECT_EQ(notes.comments, SampleNotes().comments);
  EXPECT_EQ(summary.shown(), InitialCaptions());

  Answer([](TPatientIdent& d) { ExpectDialogShows(d, SampleNotes()); }, Close::Cancel);
  NotesCommand(dialog, session, summary.labels());
}

TEST_F(NotesDialogTest, EscapeClosesLikeCancel) {
  platform::SetQuestionHandler([](const QString&) { return true; });
  TPatientIdent dialog;
  app::PatientSession session;
  session.SetNotes(SampleNotes());
  platform::SetModalHandler([](QDialog& d) {
    auto& notesDialog = dynamic_cast<TPatientIdent&>(d);
    d.show();
    QApplication::processEvents();
    ClearAndType(notesDialog.Edit1(), QStringLiteral("outro"));
    QTest::keyClick(notesDialog.Edit1(), Qt::Key_Escape);
    return d.result();
  });
  SummaryCaptions captions;
  EXPECT_FALSE(RunNotesDialog(dialog, session, captions));
  EXPECT_EQ(session.Notes().patient.name, SampleNotes().patient.name);
}

// Escape or Cancel after changing a text asks before the change is thrown away; "Não" keeps the
// dialog open with what was typed. Unchanged, the dialog closes without a question.
TEST_F(NotesDialogTest, ClosingWithChangedTextAsksFirst) {
  const QString question = QStringLiteral("Descartar as alterações feitas nas notas?");
  const std::function<void(TPatientIdent&)> closers[] = {
      [](TPatientIdent& d) { QTest::keyClick(d.SMemo1(), Qt::Key_Escape); },
      [](TPatientIdent& d) { QTest::mouseClick(d.Cancel(), Qt::LeftButton); },
      [](TPatientIdent& d) { d.close(); }};
  for (const auto& closeDialog : closers) {
    TPatientIdent dialog;
    app::PatientSession session;
    session.SetNotes(SampleNotes());
    QStringList questions;
    bool answer = false;
    platform::SetQuestionHandler([&](const QString& text) {
      questions << text;
      return answer;
    });
    platform::SetModalHandler([&](QDialog& d) {
      auto& notesDialog = dynamic_cast<TPatientIdent&>(d);
      d.show();
      QApplication::processEvents();
      closeDialog(notesDialog);  // nothing changed: closes at once
      EXPECT_TRUE(questions.isEmpty());
      EXPECT_FALSE(d.isVisible());
      d.show();
      QApplication::processEvents();
      notesDialog.SMemo1()->moveCursor(QTextCursor::End);
      TypeText(notesDialog.SMemo1(), QStringLiteral(" um comentário longo"));
      closeDialog(notesDialog);
      EXPECT_EQ(questions, QStringList{question});
      EXPECT_TRUE(d.isVisible()) << "No keeps the dialog open";
      EXPECT_TRUE(notesDialog.SMemo1()->toPlainText().endsWith(QStringLiteral("longo")));
      answer = true;
      closeDialog(notesDialog);
      EXPECT_FALSE(d.isVisible());
      return d.result();
    });
    SummaryCaptions captions;
    EXPECT_FALSE(RunNotesDialog(dialog, session, captions));
    EXPECT_EQ(session.Notes().comments, SampleNotes().comments);
  }
}

// Each field stops at its maximum number of characters, an accented letter counting as one.
struct LengthCase {
  const char* field;
  int max;
  std::string (*stored)(const RiskModel::VisitNotes&);
};

class NotesMaxLengthTest : public NotesDialogTest,
                           public ::testing::WithParamInterface<LengthCase> {};

TEST_P(NotesMaxLengthTest, TypingStopsAtTheMaximumInCharacters) {
  TPatientIdent dialog;
  auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(GetParam().field));
  ASSERT_NE(edit, nullptr);
  const QString full(GetParam().max, QChar(0x00E9));  // é
  dialog.show();
  TypeText(edit, full + QStringLiteral("éééé"));
  EXPECT_EQ(edit->text(), full);
  // A key typed at the start of a full field is refused; the text stays as it was.
  edit->setCursorPosition(0);
  TypeText(edit, QStringLiteral("x"));
  EXPECT_EQ(edit->text(), full);
  EXPECT_EQ(GetParam().stored(dialog.EnteredNotes()), full.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, NotesMaxLengthTest,
    ::testing::Values(
        LengthCase{"Edit1", 70, [](const RiskModel::VisitNotes& n) { return n.patient.name; }},
        LengthCase{"Edit2", 31, [](const RiskModel::VisitNotes& n) { return n.patient.ident; }},
        LengthCase{"Edit3", 23, [](const RiskModel::VisitNotes& n) { return n.dateText; }},
        LengthCase{"Edit4", 70, [](const RiskModel::VisitNotes& n) { return n.examiner; }}));

TEST_F(NotesDialogTest, PastingKeepsWhatFitsAndNeverCutsACharacter) {
  TPatientIdent dialog;
  QLineEdit* date = dialog.Edit3();  // 23 characters
  dialog.show();
  TypeText(date, QStringLiteral("inicio-fim"));  // 10
  date->setCursorPosition(6);
  date->insert(QString(20, QLatin1Char('x')));  // only 13 fit
  EXPECT_EQ(date->text(),
            QStringLiteral("inicio") + QString(13, QLatin1Char('x')) + QStringLiteral("-fim"));
  EXPECT_EQ(date->cursorPosition(), 19);

  // A letter with a combining accent and a character outside the basic plane count as one each.
  const QString decomposed = QStringLiteral("e\u0301");
  const QString tooth = QString::fromUcs4(U"\U0001F9B7");
  date->clear();
  for (int i = 0; i < 12; ++i)
    date->insert(decomposed + tooth);
  EXPECT_EQ(platform::CharacterCount(date->text()), 23);
  EXPECT_EQ(date->text(), (decomposed + tooth).repeated(11) + decomposed);
  EXPECT_EQ(dialog.EnteredNotes().dateText, date->text().toStdString());

  // A full text put in by the program is kept the same way when the user types into it.
  RiskModel::VisitNotes stored;
  stored.dateText = "22 de dezembro de 2026.";
  ASSERT_EQ(stored.dateText.size(), 23U);
  dialog.LoadNotes(stored);
  date->setCursorPosition(3);
  TypeText(date, QStringLiteral("x"));
  EXPECT_EQ(date->text().toStdString(), stored.dateText);
}

// The visit's date must be a day the documents and the assessment code can carry: a date that is
// none is pointed out at OK, and the dialog stays open with the date to correct; a blank date or
// a calendar day within the code's days closes it.
TEST_F(NotesDialogTest, ADateThatIsNoDayIsPointedOutBeforeOkCloses) {
  const TestHooksGuard hooks;
  QStringList messages;
  platform::SetMessageHandler([&messages](const QString& text) { messages << text; });
  TPatientIdent dialog;
  const struct {
    const char* typed;
    const char* pointedOut;  // nullptr: accepted
  } cases[] = {
      {"1º de abril", "não é um dia do calendário"},
      {"31/02/2027", "não é um dia do calendário"},
      {"14/13/2026", "não é um dia do calendário"},
      {"01/01/1999", "fora dos dias que o código da avaliação guarda (01/01/2000 a 06/06/2179)"},
      {"14/09/2026", nullptr},
      {" 2/7/2027 ", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    dialog.show();
    dialog.Edit1()->setFocus();
    dialog.Edit3()->setText(QString::fromUtf8(c.typed));
    messages.clear();
    QTest::mouseClick(dialog.OKBtn(), Qt::LeftButton);
    if (c.pointedOut == nullptr) {
      EXPECT_TRUE(messages.isEmpty());
      EXPECT_FALSE(dialog.isVisible());
      EXPECT_EQ(dialog.result(), QDialog::Accepted);
      continue;
    }
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.pointedOut))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.typed))) << messages[0].toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), dialog.Edit3());
    dialog.hide();
  }
}

// The page label after a key release with the caret on a given line of a memo of given lines
// and of blank lines after them, which the report does not print: the pages are the report's.
struct CaretCase {
  int lines;
  int caretLine;
  const char* label;
  int blankLinesAfter = 0;
};

class NotesPageLabelTest : public NotesDialogTest,
                           public ::testing::WithParamInterface<CaretCase> {};

TEST_P(NotesPageLabelTest, KeyReleaseShowsCaretPageAndPageCount) {
  TPatientIdent dialog;
  RiskModel::VisitNotes notes;
  for (int i = 0; i < GetParam().lines; ++i)
    notes.comments.push_back("linha " + std::to_string(i + 1));
  for (int i = 0; i < GetParam().blankLinesAfter; ++i)
    notes.comments.push_back(i % 2 == 0 ? "" : "  \t ");
  dialog.LoadNotes(notes);
  dialog.show();
  TSMemo* memo = dialog.SMemo1();
  QTextCursor cursor(memo->document()->findBlockByNumber(GetParam().caretLine - 1));
  memo->setTextCursor(cursor);
  EXPECT_EQ(dialog.Label6()->text(), QStringLiteral("Página 1/1"));  // opening changes nothing
  // Counted before the key, so that a busy machine cannot leave the count to the idle time.
  ASSERT_TRUE(memo->CountLinesFor(60000));
  QTest::keyClick(memo, Qt::Key_Down);
  EXPECT_EQ(memo->LastCaretLine(), GetParam().caretLine);
  EXPECT_EQ(dialog.Label6()->text(), QString::fromUtf8(GetParam().label));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, NotesPageLabelTest,
    ::testing::Values(CaretCase{24, 23, "Página 1/1"}, CaretCase{25, 24, "Página 1/1"},
                      CaretCase{26, 24, "Página 1/2"}, CaretCase{30, 24, "Página 1/2"},
                      CaretCase{30, 25, "Página 2/2"}, CaretCase{80, 79, "Página 2/2"},
                      CaretCase{81, 80, "Página 3/3"}, CaretCase{100, 80, "Página 3/3"},
                      CaretCase{140, 135, "Página 4/4"},
                      // Blank lines after the last written one make no page, and the caret on
                      // one of them is on the last page.
                      CaretCase{25, 24, "Página 1/1", 10}, CaretCase{25, 30, "Página 1/1", 10},
                      CaretCase{26, 25, "Página 2/2", 60}, CaretCase{26, 84, "Página 2/2", 60},
                      CaretCase{0, 3, "Página 1/1", 30}));

// A comment of about 1 MB, every paragraph a different text wrapped into several lines: more than
// a key release counts before it leaves the rest to the counting while the program waits.
RiskModel::VisitNotes LongComment() {
  RiskModel::VisitNotes notes;
  for (int i = 0; i < 2000; ++i)
    notes.comments.push_back(
        QStringLiteral("%1: dente %2 com mancha branca, placa visível na face %3; ")
            .arg(i)
            .arg(11 + i % 38)
            .arg(i * 7919 % 1000)
            .repeated(7)
            .toStdString());
  return notes;
}

QTimer& LineCounting(TSMemo* memo) {
  auto* timer =
      memo->findChild<QTimer*>(QString::fromLatin1(platform::DisplayedLineCounter::kIdleTimerName));
  EXPECT_NE(timer, nullptr);
  return *timer;
}

// Up from the end of the memo's text, onto its last displayed line; the label that key should
// bring, from a full wrap of the text.
QString KeyUpFromTheEnd(TSMemo* memo) {
  QTextCursor cursor = memo->textCursor();
  cursor.movePosition(QTextCursor::End);
  memo->setTextCursor(cursor);
  QTest::keyClick(memo, Qt::Key_Up);
  const auto lines = static_cast<int>(memo->Lines().size());
  return QStringLiteral("Página %1/%2")
      .arg(CommentPageOfLine(lines - 1))
      .arg(CommentPageCount(lines));
}

// Shows the dialog with the long comment just loaded and releases a key from its end, while the
// comment is still being counted; the label that key should bring.
QString KeyAfterLoadingTheLongComment(TPatientIdent& dialog) {
  dialog.LoadNotes(LongComment());
  dialog.show();
  return KeyUpFromTheEnd(dialog.SMemo1());
}

// A key released while a comment just loaded is still being counted: the label keeps what it
// showed until the count ends, then shows the page where the key left the caret, although the
// caret was moved meanwhile without a key.
TEST_F(NotesDialogTest, KeyBeforeALongCommentIsCountedShowsItsPageWhenTheCountEnds) {
  TPatientIdent dialog;
  TSMemo* memo = dialog.SMemo1();
  const QString expected = KeyAfterLoadingTheLongComment(dialog);
  ASSERT_NE(expected, QStringLiteral("Página 1/1"));
  memo->setTextCursor(QTextCursor(memo->document()));  // a click at the start

  QTimer& counting = LineCounting(memo);
  ASSERT_TRUE(counting.isActive()) << "the key release counted the whole comment";
  int slices = 0;
  while (counting.isActive()) {
    ASSERT_EQ(dialog.Label6()->text(), QStringLiteral("Página 1/1")) << "slice " << slices;
    RunOutNow(counting);
    ++slices;
  }
  EXPECT_GT(slices, 1);
  EXPECT_EQ(dialog.Label6()->text(), expected);
  EXPECT_EQ(memo->LastCaretLine(), memo->Lines().size() - 1);
}

// While the label waits for the count, loading other notes shows it first for the text the key
// was released in; a caption that another command sets meanwhile stands.
TEST_F(NotesDialogTest, LabelWaitingForTheCountIsSettledByALoadAndYieldsToANewCaption) {
  TPatientIdent dialog;
  TSMemo* memo = dialog.SMemo1();
  const QString expected = KeyAfterLoadingTheLongComment(dialog);
  ASSERT_TRUE(LineCounting(memo).isActive());
  dialog.LoadNotes(SampleNotes());
  EXPECT_EQ(dialog.Label6()->text(), expected);

  dialog.LoadNotes(LongComment());
  KeyUpFromTheEnd(memo);
  ASSERT_TRUE(LineCounting(memo).isActive());
  dialog.Label6()->setText(QStringLiteral("Page 1/1"));  // as the new-patient command does
  while (LineCounting(memo).isActive())
    RunOutNow(LineCounting(memo));
  EXPECT_EQ(dialog.Label6()->text(), QStringLiteral("Page 1/1"));
}

TEST_F(NotesDialogTest, WrappedParagraphCountsAsItsDisplayedLines) {
  TPatientIdent dialog;
  app::PatientSession session;
  const RiskModel::VisitNotes& notes = session.Notes();
  SummaryCaptions captions;
  const QString paragraph = QStringLiteral(
      "Paciente relata sensibilidade ao frio nos molares inferiores, sangramento gengival "
      "ocasional durante a escovação e consumo frequente de bebidas açucaradas entre as "
      "refeições; recomenda-se reforço da higiene oral e retorno.");
  Answer(
      [&](TPatientIdent& d) {
        TSMemo* memo = d.SMemo1();
        for (int i = 0; i < 23; ++i) {
          TypeText(memo, QStringLiteral("l%1").arg(i + 1));
          QTest::keyClick(memo, Qt::Key_Return);
        }
        TypeText(memo, paragraph);
        QApplication::processEvents();
        // The memo on screen really breaks the paragraph into three lines.
        const QTextBlock block = memo->document()->lastBlock();
        ASSERT_EQ(block.layout()->lineCount(), 3);
        EXPECT_EQ(d.Label6()->text(), QStringLiteral("Página 2/2"));
        // The caret line agrees with the memo's own layout at every position of the paragraph.
        for (int pos = 0; pos <= paragraph.size(); ++pos) {
          QTextCursor cursor(block);
          cursor.setPosition(block.position() + pos);
          memo->setTextCursor(cursor);
          ASSERT_EQ(memo->CaretLine(), 23 + block.layout()->lineForTextPosition(pos).lineNumber())
              << "position " << pos;
        }
      },
      Close::Ok);
  ASSERT_TRUE(RunNotesDialog(dialog, session, captions));

  ASSERT_EQ(notes.comments.size(), 26U);
  EXPECT_EQ(notes.comments[22], "l23");
  EXPECT_EQ((notes.comments[23] + notes.comments[24] + notes.comments[25]),
            paragraph.toStdString());
}

TEST_F(NotesDialogTest, ControlsAsPlaced) {
  TPatientIdent dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Notas"));
  EXPECT_EQ(dialog.size(), QSize(707, 493));
  EXPECT_TRUE(dialog.font().bold());
  struct Placed {
    const char* name;
    QRect bounds;  // an empty size: only the position is fixed (a label sized to its caption)
    const char* caption;
  };
  const Placed controls[] = {
      {"Bevel1", {15, 15, 676, 411}, nullptr},     {"Label1", {34, 39, 0, 0}, "Nome"},
      {"Edit1", {98, 34, 223, 24}, nullptr},       {"Label2", {381, 43, 0, 0}, "Nº. de Ident."},
      {"Edit2", {464, 36, 186, 24}, nullptr},      {"Label3", {34, 98, 0, 0}, "Data"},
      {"Edit3", {99, 92, 162, 24}, nullptr},       {"Label4", {381, 94, 0, 0}, "Examinador"},
      {"Edit4", {467, 88, 184, 24}, nullptr},      {"Label6", {561, 140, 0, 0}, "Página 1/1"},
      {"SMemo1", {52, 164, 604, 243}, nullptr},    {"OKBtn", {235, 441, 102, 38}, "OK"},
      {"Cancel", {369, 441, 102, 37}, "Cancelar"},
  };
  for (const Placed& control : controls) {
    SCOPED_TRACE(control.name);
    const auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(control.name));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->pos(), control.bounds.topLeft());
    if (!control.bounds.isEmpty()) {
      EXPECT_EQ(widget->size(), control.bounds.size());
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      EXPECT_EQ(label->text(), QString::fromUtf8(control.caption));
      EXPECT_GE(label->width(), label->sizeHint().width());  // the caption is not cut off
      EXPECT_FALSE(label->font().bold());
    }
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
      EXPECT_EQ(button->text(), QString::fromUtf8(control.caption));
      EXPECT_FALSE(button->icon().isNull());
      EXPECT_EQ(button->focusPolicy() & Qt::TabFocus, 0);  // not a tab stop
    }
  }
  EXPECT_TRUE(dialog.OKBtn()->isDefault());
  EXPECT_EQ(dialog.SMemo1()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_NE(dialog.SMemo1()->lineWrapMode(), QPlainTextEdit::NoWrap);
  EXPECT_TRUE(dialog.SMemo1()->toPlainText().isEmpty());
}
