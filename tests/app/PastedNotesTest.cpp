// What the user pastes into the notes' single-line fields: control characters and bidirectional
// overrides are dropped on entry, and the cut at the field's maximum never splits a character,
// whatever script follows an emoji. Each input is checked as the pure rule stores it, as the
// real field keeps it after a paste from the clipboard, and as the report prints it.
#include <algorithm>

#include <QChar>
#include <QClipboard>
#include <QGuiApplication>
#include <QLatin1Char>
#include <QLineEdit>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include "app/dialogs/InputId.h"
#include "model/Patient.h"
#include "platform/EnteredText.h"
#include "platform/PrinterService.h"
#include "report/PrintInterpretation.h"
#include "report/PrintReport.h"
#include "support/ReportFixture.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace {

struct PasteCase {
  const char* what;
  QString before;    // the name field's text before the paste
  qsizetype cursor;  // where the paste goes
  QString pasted;    // the clipboard's text
  QString stored;    // the field's text afterwards, stored and printed as the patient's name
};

const QString kTooth = QString::fromUcs4(U"\U0001F9B7");  // U+1F9B7 TOOTH
const QString kFace = QString::fromUcs4(U"\U0001F970");   // shares the tooth's first code unit
const QString kThai = QString::fromUtf8("ที่มา");  // "ที่" is one character of three code points
const QString kDevanagari = QString::fromUtf8("नमस्ते");  // "न", "म", "स्", "ते"
const QString kTamil = QString::fromUtf8("தமிழ்");       // "த", "மி", "ழ்"

// The name field's limit, which the cases fill.
constexpr int kLimit = RiskModel::Patient::kNameMax;

QString As(int count) {
  return QString(count, QLatin1Char('a'));
}

std::vector<PasteCase> Cases() {
  return {
      {"a line break between the names", "", 0, "Maria\nSilva", "MariaSilva"},
      {"carriage returns and tabs", "", 0, "Maria\r\nda\tSilva\r\n", "MariadaSilva"},
      {"NUL and escape sequences", "Jo", 2, QChar(0) + QString::fromUtf8("ão\x1b[31m"),
       QString::fromUtf8("João[31m")},
      {"a right-to-left override that would mirror the name", "", 0,
       QString::fromUtf8("\u202Eavlis airam\u202C"), "avlis airam"},
      {"embeddings and isolates", "Ana ", 4,
       QString::fromUtf8("\u202Ax\u202B\u202D\u2066y\u2067\u2068\u2069"), "Ana xy"},
      {"the implicit direction marks, which reorder the blanks and hyphens around them", "", 0,
       QString::fromUtf8("Lima\u200F - CRO\u200E-SP\u061C 1"), "Lima - CRO-SP 1"},
      {"line and paragraph separators and a C1 control", "", 0,
       QString::fromUtf8("um\u2028dois\u2029tr") + QChar(0x85) + "es", "umdoistres"},
      {"an emoji before Thai at the limit", As(kLimit - 2), kLimit - 2, kTooth + kThai,
       As(kLimit - 2) + kTooth + QString::fromUtf8("ที่")},
      {"an emoji before Devanagari at the limit", As(kLimit - 1), kLimit - 1, kTooth + kDevanagari,
       As(kLimit - 1) + kTooth},
      {"an emoji before Tamil at the limit", As(kLimit - 3), kLimit - 3, kTooth + kTamil,
       As(kLimit - 3) + kTooth + QString::fromUtf8("தமி")},
      {"an emoji sharing the first code unit of the one after it", As(kLimit - 2) + kTooth,
       kLimit - 2, kFace + kThai, As(kLimit - 2) + kFace + kTooth},
      {"controls do not count toward the limit", As(kLimit - 1), kLimit - 1, "\n\tX\nY",
       As(kLimit - 1) + "X"},
  };
}

// The lines the report and the interpretation draw, each as the recording canvas holds it
// ("text <x> <y> <text>").
QStringList PrintedLines(const QString& name) {
  platform::RecordingPrinter report;
  const QStringList comments;
  report::ReportData data = report_fixture::ReportFixture(
      &comments, report::PageScaleFor(report.PageWidth(), report.PageHeight()));
  data.name = name;
  report::PrintReport(data, report::PrintColourMode::Colour, report);
  platform::RecordingPrinter interpretation;
  report::PrintInterpretation(name, {}, {}, {}, {QStringLiteral("linha")}, interpretation);
  return report.Ops() + interpretation.Ops();
}

// How many drawn texts are exactly the given one.
qsizetype TimesPrinted(const QStringList& ops, const QString& text) {
  static const QRegularExpression drawn(QStringLiteral("^text -?\\d+ -?\\d+ "));
  qsizetype times = 0;
  for (const QString& op : ops) {
    const QRegularExpressionMatch match = drawn.match(op);
    if (match.hasMatch() && op.mid(match.capturedEnd()) == text)
      ++times;
  }
  return times;
}

}  // namespace

TEST(PastedNotes, StoredAndPrintedWithoutControlsAndWithWholeCharacters) {
  TPatientIdent dialog;
  QLineEdit* field = dialog.Edit1();
  for (const PasteCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    // The rule itself.
    const QString edited = c.before.left(c.cursor) + c.pasted + c.before.mid(c.cursor);
    const platform::LimitedEdit rule =
        platform::SingleLineEdit(c.before, edited, c.cursor + c.pasted.size(), kLimit);
    EXPECT_EQ(rule.text, c.stored);

    // The real field, pasted into from the clipboard.
    field->setText(c.before);
    field->setCursorPosition(static_cast<int>(c.cursor));
    QGuiApplication::clipboard()->setText(c.pasted);
    field->paste();
    EXPECT_EQ(field->text(), c.stored);
    EXPECT_LE(platform::CharacterCount(field->text()), kLimit);
    EXPECT_TRUE(field->text().isValidUtf16()) << "no half of a surrogate pair";
    const QString name = QString::fromStdString(dialog.EnteredNotes().patient.name);
    EXPECT_EQ(name, c.stored);

    // As printed: once in the report and once in the interpretation, each on one line.
    const QStringList ops = PrintedLines(name);
    EXPECT_EQ(TimesPrinted(ops, c.stored), 2);
    for (const QString& op : ops)
      EXPECT_FALSE(std::any_of(op.begin(), op.end(), platform::BreaksASingleLine))
          << op.toStdString();
  }
  QGuiApplication::clipboard()->clear();
}

TEST(PastedNotes, TypedCharactersArePassedThroughUntouched) {
  // Letters of every script, punctuation and blanks are kept as they are.
  const QString text = QString::fromUtf8("Zoë O'Brien-Ñúñez, ") + kThai + kTooth;
  EXPECT_EQ(platform::SingleLineText(text), text);
  for (const char16_t u :
       {u'\t', u'\n', u'\r', u'\0', u'\a', u'\x1b', u'\x7f', u'\x85', u'\u061c', u'\u200e',
        u'\u200f', u'\u2028', u'\u2029', u'\u202a', u'\u202e', u'\u2066', u'\u2067', u'\u2069'})
    EXPECT_TRUE(platform::BreaksASingleLine(QChar(u))) << int(u);
  for (const char16_t u : {u' ', u'a', u'\u00e7', u'\u200d', u'\u0e35', u'\u2065', u'\u206a'})
    EXPECT_FALSE(platform::BreaksASingleLine(QChar(u))) << int(u);
}
