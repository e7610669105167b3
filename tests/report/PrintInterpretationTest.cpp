// The interpretation document on a RecordingPrinter.
#include <gtest/gtest.h>

#include <algorithm>

#include <QStringList>

#include "platform/PrinterService.h"
#include "report/PrintInterpretation.h"

namespace {

using platform::RecordingPrinter;

// An A4 page at 600 dpi: sx = 4958 / 12000, sy = 7016 / 17220, where rounding the line offset by
// itself gives other rows than rounding the whole sum.
constexpr int kWidth = 4958;
constexpr int kHeight = 7016;

// With the recording canvas's texts 0 pixels high, the page line's top is the printable area's
// 17220 - 600 units, 6771.54 pixels, rounded to 6772; no row may start below it less the 60 units'
// (24 pixels) clearance, 6748. Row k (from 0) starts at round(122.23 k) + 456.33 pixels (300 and
// 1120 units), so row 51 starts at 6690 and row 52 would start at 6812: a page holds 52 rows.
// The line is centred: 0 pixels wide, its left is half the 12000 units across, 2479 pixels.
const QString kPageLineFont = QStringLiteral("font Times New Roman;10;regular");

QString PageLine(int page, int pages) {
  return QStringLiteral("text 2479 6772 Página %1 de %2").arg(page).arg(pages);
}

QStringList Lines(int count) {
  QStringList lines;
  for (int i = 1; i <= count; ++i)
    lines.append(QStringLiteral("Linha %1").arg(i));
  return lines;
}

TEST(PrintInterpretationTest, PlacesIdentificationHeadingAndEveryLineOnOnePage) {
  RecordingPrinter printer(kWidth, kHeight);
  QStringList lines = Lines(52);
  lines[2] = QStringLiteral(" ");  // a separator line keeps its row
  lines[3] = QString();
  report::PrintInterpretation(QStringLiteral("Paciente Exemplo"), QString(),
                              QStringLiteral("22/12/2026"), QStringLiteral("Examinador Exemplo"),
                              lines, printer);
  const QStringList ops = printer.Ops();
  const QStringList head = {
      QStringLiteral("begindoc"),
      QStringLiteral("font Times New Roman;14;bold"),  // the headings measured as printed
      QStringLiteral("font Times New Roman;10;regular"),
      QStringLiteral("text 3880 44 Paciente Exemplo"),
      QStringLiteral("text 3880 138 "),
      QStringLiteral("text 3880 231 22/12/2026"),
      QStringLiteral("text 3880 325 Examinador Exemplo"),
      QStringLiteral("font Times New Roman;14;bold"),
      QStringLiteral("text 767 53 Interpretação preliminar e medidas propostas"),
      QStringLiteral("font Times New Roman;12;regular"),
      QStringLiteral("text 719 456 Linha 1"),
      QStringLiteral("text 719 578 Linha 2"),  // the whole sum rounded once would give 579
      QStringLiteral("text 719 700  "),        // ... and 701
      QStringLiteral("text 719 823 "),
  };
  ASSERT_GE(ops.size(), head.size());
  EXPECT_EQ(ops.mid(0, head.size()), head);
  // The other 48 rows, the page line in its face, and the end.
  EXPECT_EQ(ops.size(), head.size() + 48 + 2 + 1);
  EXPECT_EQ(ops.count(QStringLiteral("newpage")), 0);

  // The 52nd line (row 51, at 6690) is the last row the page holds; the page line ends it.
  EXPECT_EQ(ops.mid(head.size() - 4 + 51),
            QStringList({QStringLiteral("text 719 6690 Linha 52"), kPageLineFont, PageLine(1, 1),
                         QStringLiteral("enddoc")}));
}

// The longest compositions of the 0-20 bank reach 56 lines; a 53rd row would start at 6812,
// into the page line's room, so the text continues on a second page, under the same
// identification and the heading marked as continued, instead of being lost. The rows of the
// second page start where the first page's do.
TEST(PrintInterpretationTest, ALongerTextContinuesOnASecondPageUnderTheContinuedHeading) {
  RecordingPrinter printer(kWidth, kHeight);
  report::PrintInterpretation(QStringLiteral("Paciente Exemplo"), QString(), QString(), QString(),
                              Lines(56), printer);
  const QStringList ops = printer.Ops();
  const qsizetype newPage = ops.indexOf(QStringLiteral("newpage"));
  ASSERT_GT(newPage, 0);
  EXPECT_EQ(ops.count(QStringLiteral("newpage")), 1);
  EXPECT_EQ(ops.mid(newPage - 3, 3),
            QStringList({QStringLiteral("text 719 6690 Linha 52"), kPageLineFont, PageLine(1, 2)}));
  const QStringList second = ops.mid(newPage + 1);
  EXPECT_EQ(second.mid(0, 8),
            QStringList(
                {QStringLiteral("font Times New Roman;10;regular"),
                 QStringLiteral("text 3880 44 Paciente Exemplo"), QStringLiteral("text 3880 138 "),
                 QStringLiteral("text 3880 231 "), QStringLiteral("text 3880 325 "),
                 QStringLiteral("font Times New Roman;14;bold"),
                 QStringLiteral("text 767 53 Interpretação preliminar e medidas propostas (cont.)"),
                 QStringLiteral("font Times New Roman;12;regular")}));
  EXPECT_EQ(
      second.mid(8),
      QStringList({QStringLiteral("text 719 456 Linha 53"), QStringLiteral("text 719 578 Linha 54"),
                   QStringLiteral("text 719 700 Linha 55"), QStringLiteral("text 719 823 Linha 56"),
                   kPageLineFont, PageLine(2, 2), QStringLiteral("enddoc")}));
}

// Texts measured 2500 x 100 pixels: the identification (at 3880 by the rules) would run past the
// right margin, 248 pixels inside the printable area's 4958, and leave the heading no room. It
// goes below the heading instead, whose place never changes, and the rows follow it.
TEST(PrintInterpretationTest, AnIdentificationTooWideForItsPlaceGoesBelowTheHeading) {
  RecordingPrinter printer(kWidth, kHeight);
  printer.Recording().SetTextExtent(2500, 100);
  report::PrintInterpretation(QStringLiteral("Paciente Exemplo"), QStringLiteral("12345"),
                              QStringLiteral("22/12/2026"), QStringLiteral("Examinador Exemplo"),
                              Lines(54), printer);
  const QStringList ops = printer.Ops();
  const auto page = [](const QString& heading, const QString& firstRow) {
    return QStringList{
        QStringLiteral("font Times New Roman;10;regular"),
        QStringLiteral("font Times New Roman;14;bold"), QStringLiteral("text 767 53 ") + heading,
        QStringLiteral("font Times New Roman;10;regular"),
        // From 150 units (61 pixels) below the heading's 100, one every 94.
        QStringLiteral("text 719 214 Paciente Exemplo"), QStringLiteral("text 719 308 12345"),
        QStringLiteral("text 719 402 22/12/2026"),
        QStringLiteral("text 719 496 Examinador Exemplo"),
        QStringLiteral("font Times New Roman;12;regular"),
        // 61 pixels below the last value's line.
        QStringLiteral("text 719 651 ") + firstRow};
  };
  const QString heading = QStringLiteral("Interpretação preliminar e medidas propostas");
  const QStringList first = page(heading, QStringLiteral("Linha 1"));
  ASSERT_GE(ops.size(), first.size() + 2);
  // The first page measures the headings in their face first.
  EXPECT_EQ(ops[1], QStringLiteral("font Times New Roman;14;bold"));
  EXPECT_EQ(ops.mid(2, first.size()), first);
  // The page line, 100 pixels high, starts at 6772 - 100 = 6672 and 1250 pixels left of the
  // middle, 1229; rows end 24 pixels above it, by 6648. Rows every 122.23 pixels from 651: the
  // 49th (row 48) starts at round(5867.04) + 651 = 6518 and ends at 6618; the 50th would end at
  // 6740.
  const QString pageLine = QStringLiteral("text 1229 6672 Página %1 de 2");
  const qsizetype newPage = ops.indexOf(QStringLiteral("newpage"));
  ASSERT_GT(newPage, 0);
  EXPECT_EQ(ops.mid(newPage - 3, 3), QStringList({QStringLiteral("text 719 6518 Linha 49"),
                                                  kPageLineFont, pageLine.arg(1)}));
  // The second page's rows start where the first's do: 651, 773, 895, 1018, 1140.
  QStringList continued = page(heading + QStringLiteral(" (cont.)"), QStringLiteral("Linha 50"));
  continued << QStringLiteral("text 719 773 Linha 51") << QStringLiteral("text 719 895 Linha 52")
            << QStringLiteral("text 719 1018 Linha 53") << QStringLiteral("text 719 1140 Linha 54")
            << kPageLineFont << pageLine.arg(2) << QStringLiteral("enddoc");
  EXPECT_EQ(ops.mid(newPage + 1), continued);
}

// The assessment code under the heading of the first page only, at the heading's left;
// everything else stays as it is without a code. An identification below the heading follows
// the code's line.
TEST(PrintInterpretationTest, PrintsTheAssessmentCodeUnderTheFirstHeading) {
  const auto print = [](int textWidth, const QString& code) {
    RecordingPrinter printer(kWidth, kHeight);
    if (textWidth > 0)
      printer.Recording().SetTextExtent(textWidth, 100);
    report::PrintInterpretation(QStringLiteral("Paciente Exemplo"), QStringLiteral("12345"),
                                QStringLiteral("22/12/2026"), QStringLiteral("Examinador Exemplo"),
                                Lines(56), printer, code);
    return printer.Ops();
  };
  const QString codeLine = QStringLiteral("text 767 277 Código da avaliação: 101Q-9A4T-9KWF");
  QStringList expected = print(0, QString());
  const qsizetype heading =
      expected.indexOf(QStringLiteral("font Times New Roman;12;regular"));  // after the heading
  ASSERT_GT(heading, 0);
  expected.insert(heading, QStringLiteral("font Times New Roman;10;regular"));
  expected.insert(heading + 1, codeLine);
  EXPECT_EQ(print(0, QStringLiteral("101Q-9A4T-9KWF")), expected);

  // 2500 pixels wide, the values go below the heading: after the code's 100 pixels and 61 more.
  const QStringList wide = print(2500, QStringLiteral("101Q-9A4T-9KWF"));
  const qsizetype code = wide.indexOf(codeLine);
  ASSERT_GT(code, 0);
  EXPECT_EQ(wide.count(codeLine), 1);
  EXPECT_EQ(wide.mid(code + 1, 2), QStringList({QStringLiteral("font Times New Roman;10;regular"),
                                                QStringLiteral("text 719 438 Paciente Exemplo")}));
}

// A page holds 52 rows. A paragraph that fits whole on a page is not split while that costs no
// page: after 50 rows and a blank one, a three-row paragraph starts the second page, though its
// first row would fit as the 52nd. One longer than a page is split, and so is one whose move would
// take a further page.
TEST(PrintInterpretationTest, AParagraphThatFitsOnAPageIsNotSplit) {
  const auto pageOf = [](const QStringList& rows, const QString& row) {
    RecordingPrinter printer(kWidth, kHeight);
    report::PrintInterpretation(QStringLiteral("Paciente Exemplo"), QStringLiteral("12345"),
                                QStringLiteral("22/12/2026"), QStringLiteral("Examinador Exemplo"),
                                rows, printer);
    const QStringList ops = printer.Ops();
    const auto at = std::find_if(ops.begin(), ops.end(),
                                 [&row](const QString& op) { return op.endsWith(u' ' + row); });
    return 1 + std::count(ops.begin(), at, QStringLiteral("newpage"));
  };
  QStringList rows = Lines(50);
  rows << QStringLiteral(" ") << QStringLiteral("Outra 1") << QStringLiteral("Outra 2")
       << QStringLiteral("Outra 3");
  EXPECT_EQ(pageOf(rows, QStringLiteral("Linha 50")), 1);
  EXPECT_EQ(pageOf(rows, QStringLiteral("Outra 1")), 2);
  EXPECT_EQ(pageOf(rows, QStringLiteral("Outra 3")), 2);

  const QStringList longer = Lines(60);
  EXPECT_EQ(pageOf(longer, QStringLiteral("Linha 52")), 1);
  EXPECT_EQ(pageOf(longer, QStringLiteral("Linha 53")), 2);

  // Three paragraphs of 30 rows fit on two pages when the second is split: the first page takes
  // 21 of its rows, and the last paragraph takes no page of its own.
  QStringList three;
  for (int p = 1; p <= 3; ++p) {
    if (p > 1)
      three << QString();
    for (int r = 1; r <= 30; ++r)
      three << QStringLiteral("P%1 %2").arg(p).arg(r);
  }
  EXPECT_EQ(pageOf(three, QStringLiteral("P2 21")), 1);
  EXPECT_EQ(pageOf(three, QStringLiteral("P2 22")), 2);
  EXPECT_EQ(pageOf(three, QStringLiteral("P3 30")), 2);
}

// Every page ends with its number and the number of pages, known on the first: 52 rows a page
// (see kPageLineFont), so 52 rows make one page, 53 two, 105 three and 157 four; no rows still
// print one page.
TEST(PrintInterpretationTest, EveryPageEndsWithItsNumberOfTheDocumentsPages) {
  const struct {
    int rows;
    int pages;
  } cases[] = {{0, 1}, {52, 1}, {53, 2}, {104, 2}, {105, 3}, {157, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    RecordingPrinter printer(kWidth, kHeight);
    report::PrintInterpretation(QStringLiteral("Paciente Exemplo"), QString(), QString(), QString(),
                                Lines(c.rows), printer);
    QStringList ops = printer.Ops();
    ASSERT_EQ(ops.takeLast(), QStringLiteral("enddoc"));
    const QStringList pages = ops.join(u'\n').split(QStringLiteral("\nnewpage\n"));
    ASSERT_EQ(pages.size(), c.pages);
    for (int k = 0; k < c.pages; ++k) {
      SCOPED_TRACE(k + 1);
      const QStringList page = pages[k].split(u'\n');
      ASSERT_GE(page.size(), 2);
      EXPECT_EQ(page.mid(page.size() - 2), QStringList({kPageLineFont, PageLine(k + 1, c.pages)}));
      EXPECT_EQ(pages[k].count(QStringLiteral("Página")), 1);
    }
  }
}

TEST(PrintInterpretationTest, CopiesTheLinesAndEndsTheDocumentWhenDrawingFails) {
  RecordingPrinter printer(kWidth, kHeight);
  printer.FailAt(RecordingPrinter::Step::Draw, 1);
  EXPECT_THROW(
      report::PrintInterpretation(QString(), QString(), QString(), QString(), Lines(3), printer),
      platform::PrinterError);
  EXPECT_EQ(printer.Ops(), QStringList({QStringLiteral("begindoc"), QStringLiteral("enddoc")}));
}

}  // namespace
