// Both documents drawn with the real fonts on A4 at 1200 dpi, for patients with full-length
// identifications and for charts whose labels crowd one another or the identification: no text
// covers another, none runs off the printable area or touches a frame, and every identification
// value is printed whole. Set ODONTORISCO_KEEP_PAGES to a folder to keep the PDFs there.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include <QDir>
#include <QLatin1Char>
#include <QPageLayout>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include "advice/PatientMeasures.h"
#include "common/Rounding.h"
#include "platform/Fonts.h"
#include "platform/MemoLines.h"
#include "platform/QPrinterService.h"
#include "report/PrintInterpretation.h"
#include "report/PrintPatientPage.h"
#include "report/PrintReport.h"
#include "report/RealFontPrinter.h"
#include "report/TrendPage.h"
#include "support/ReportFixture.h"
#include "support/pdf_pages.h"

namespace {

using real_font::PdfPrinter;
using real_font::PrintedText;
using report::PrintColourMode;
using report::TextBox;

struct Patient {
  QString name;
  QString ident;
  QString date;
  QString examiner;
};

// Fields filled to their 31 characters (the date to its 23).
const Patient kMixedCase{QStringLiteral("Paciente Exemplo de Albuquerque"),
                         QStringLiteral("1234567890123456789012345678901"),
                         QStringLiteral("22 de dezembro de 2026,"),
                         QStringLiteral("Examinadora Exemplo Albuquerque")};
const Patient kCapitals{QStringLiteral("PACIENTE EXEMPLO DE ALBUQUERQUE"),
                        QStringLiteral("0987654321098765432109876543210"),
                        QStringLiteral("22/12/2026"),
                        QStringLiteral("EXAMINADORA EXEMPLO ALBUQUERQUE")};

// Name and examiner at their 70 characters: in words of mixed case, and in capitals as wide as
// "W" can make them.
const Patient kFullLength{
    QStringLiteral("Maria Aparecida dos Santos Oliveira de Souza Wanderléia Bittencourt Lu"),
    QStringLiteral("1234567890123456789012345678901"), QStringLiteral("22 de dezembro de 2026,"),
    QStringLiteral("Dr. WWWWWWWWWW MAGALHÃES MOURA WASHINGTON WWWWWWW WANDERLEY WWWWWWWWWW")};

struct Case {
  const char* name;
  // Chance, diet, bacteria, susceptibility, circumstances.
  std::array<double, kSectorCount> sector;
  const Patient* patient;
  PrintColourMode mode;
  int adviceRows;
  const char* code;
};

const std::vector<Case> kCases = {
    {"chance60",
     {60.2, 9.6, 12.1, 8.3, 9.8},
     &kMixedCase,
     PrintColourMode::BlackAndWhite,
     54,
     "101Q-9A4T-9KWF"},
    {"chance73",
     {73.4, 6.2, 8.9, 5.3, 6.2},
     &kMixedCase,
     PrintColourMode::Colour,
     56,
     "1MWM-WMWM-WMWM"},
    {"chance73capitals",
     {72.6, 6.6, 9.0, 5.6, 6.2},
     &kCapitals,
     PrintColourMode::BlackAndWhite,
     56,
     "1MWM-WMWM-WMWM"},
    {"chance99.9",
     {99.9, 0.02, 0.03, 0.02, 0.03},
     &kMixedCase,
     PrintColourMode::BlackAndWhite,
     54,
     "1ZZZ-ZZZZ-ZZZZ"},
    {"smallBetweenLarge",
     {30.0, 20.0, 24.0, 1.5, 24.5},
     &kCapitals,
     PrintColourMode::Colour,
     54,
     "1000-0000-0000"},
    {"fullLength",
     {60.2, 9.6, 12.1, 8.3, 9.8},
     &kFullLength,
     PrintColourMode::BlackAndWhite,
     54,
     "101Q-9A4T-9KWF"},
    {"fullLengthChance25",
     {25.0, 15.0, 20.0, 20.0, 20.0},
     &kFullLength,
     PrintColourMode::Colour,
     54,
     "1MWM-WMWM-WMWM"},
    {"chance25",
     {25.0, 15.0, 20.0, 20.0, 20.0},
     &kMixedCase,
     PrintColourMode::BlackAndWhite,
     56,
     "101Q-9A4T-9KWF"},
};

// Advice-like text broken as the advice memo breaks it (557 pixels of 17-pixel Times).
QStringList AdviceRows(int count) {
  const QString paragraph = QString::fromUtf8(
      "A higiene bucal deve ser reforçada com escovação após as refeições, uso diário de fio "
      "dental e creme dental fluoretado; a dieta deve reduzir a frequência de açúcares entre as "
      "refeições, e o retorno para controle deve ser marcado conforme o risco.");
  QStringList stored;
  for (int i = 1; i <= count; ++i)
    stored.append(QStringLiteral("%1. ").arg(i) + paragraph);
  QStringList rows =
      platform::WrapLines(stored, platform::PixelFont("Times New Roman", 17, false), 557);
  rows = rows.mid(0, count);
  rows[2] = QStringLiteral(" ");  // a separator line
  return rows;
}

QStringList Comments() {
  QStringList lines;
  for (int i = 1; i <= 30; ++i)
    lines.append(
        QStringLiteral("Comentário número %1 sobre a higiene e a dieta do paciente").arg(i));
  return lines;
}

QString KeptOrTemporaryFolder(const QTemporaryDir& temporary) {
  QString keep = qEnvironmentVariable("ODONTORISCO_KEEP_PAGES");
  if (keep.isEmpty())
    return temporary.path();
  QDir().mkpath(keep);
  return keep;
}

// The texts of one page.
std::vector<PrintedText> OnPage(const std::vector<PrintedText>& texts, int page) {
  std::vector<PrintedText> chosen;
  std::copy_if(texts.begin(), texts.end(), std::back_inserter(chosen),
               [page](const PrintedText& t) { return t.page == page; });
  return chosen;
}

std::string Describe(const PrintedText& t) {
  return QStringLiteral("\"%1\" at %2,%3 %4x%5")
      .arg(t.text)
      .arg(t.box.left)
      .arg(t.box.top)
      .arg(t.box.width)
      .arg(t.box.height)
      .toStdString();
}

// Whether a text's box keeps 8 mm from every edge of the paper, the printable area placed on it.
bool EightMillimetresFromThePapersEdges(const TextBox& box) {
  const QPageLayout layout = platform::PdfPageLayout();
  const QRect printable = layout.paintRectPixels(platform::kPdfResolution);
  const QRect paper = layout.fullRectPixels(platform::kPdfResolution);
  const int eightMillimetres = RoundHalfEvenToInt(8 / 25.4 * platform::kPdfResolution);
  const TextBox onPaper{box.left + printable.left() - paper.left(),
                        box.top + printable.top() - paper.top(), box.width, box.height};
  return onPaper.left >= eightMillimetres && onPaper.top >= eightMillimetres &&
         onPaper.Right() <= paper.width() - eightMillimetres &&
         onPaper.Bottom() <= paper.height() - eightMillimetres;
}

// Every page of a document: texts inside the printable area, none covering another by more
// than half its height, none crossing the frame it starts in.
void CheckPages(const PdfPrinter& printer, int width, int height) {
  const std::vector<PrintedText>& texts = printer.Boxes().Texts();
  const int pages = texts.empty() ? 0 : texts.back().page;
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const std::vector<PrintedText> here = OnPage(texts, page);
    for (std::size_t i = 0; i < here.size(); ++i) {
      const TextBox& a = here[i].box;
      EXPECT_TRUE(report::InsidePage(a, width, height)) << Describe(here[i]);
      EXPECT_TRUE(EightMillimetresFromThePapersEdges(a)) << Describe(here[i]);
      for (std::size_t j = i + 1; j < here.size(); ++j) {
        const TextBox& b = here[j].box;
        const int across = std::min(a.Right(), b.Right()) - std::max(a.left, b.left);
        const int down = std::min(a.Bottom(), b.Bottom()) - std::max(a.top, b.top);
        EXPECT_FALSE(across > 0 && a.width > 0 && b.width > 0 &&
                     2 * down > std::min(a.height, b.height))
            << Describe(here[i]) << " covers " << Describe(here[j]);
      }
    }
    for (const real_font::PrintedFrame& frame : printer.Boxes().Frames()) {
      if (frame.page != page || frame.pen < 6)
        continue;
      const TextBox inside = report::Grown(frame.box, -frame.pen, -frame.pen);
      for (const PrintedText& text : here) {
        const bool startsInside = text.box.left >= inside.left && text.box.left < inside.Right() &&
                                  text.box.top >= inside.top && text.box.top < inside.Bottom();
        if (startsInside) {
          EXPECT_LE(text.box.Right(), inside.Right()) << Describe(text) << " touches its frame";
          EXPECT_LE(text.box.Bottom(), inside.Bottom()) << Describe(text) << " touches its frame";
        }
      }
    }
  }
}

// Whether the page's text holds the value's words in order. A value wrapped beside the diagram
// may have a percentage read between two of its lines.
bool InReadingOrder(const QString& pageText, const QString& value) {
  qsizetype from = 0;
  for (const QString& word : value.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    from = pageText.indexOf(word, from);
    if (from < 0)
      return false;
    from += word.size();
  }
  return true;
}

// The four values printed whole on every page that carries them: each one the whole text of
// one text drawn there, inside the printable area, and found in the PDF's text.
void CheckIdentification(const PdfPrinter& printer, const Patient& patient,
                         const std::vector<int>& pages, const std::filesystem::path& pdf) {
  for (int page : pages) {
    const std::vector<PrintedText> here = OnPage(printer.Boxes().Texts(), page);
    const QString pdfText = pdf_pages::PageText(pdf, page, false).simplified();
    for (const QString& value : {patient.name, patient.ident, patient.date, patient.examiner}) {
      // Whole in one text, or in lines drawn one after another.
      QStringList drawn;
      for (const PrintedText& t : here)
        drawn << t.text;
      EXPECT_TRUE(drawn.join(QLatin1Char(' ')).contains(value))
          << value.toStdString() << " on page " << page;
      EXPECT_TRUE(InReadingOrder(pdfText, value)) << value.toStdString() << " on page " << page;
    }
  }
}

// The assessment code's line once on the first page and on no other: clear of every other text,
// frame and pie, at least 8 mm from the paper's edges, and read back from the PDF's text.
void CheckAssessmentCode(const PdfPrinter& printer, const QString& code,
                         const std::filesystem::path& pdf) {
  const QString line = QStringLiteral("Código da avaliação: ") + code;
  const std::vector<PrintedText>& texts = printer.Boxes().Texts();
  const auto found = std::find_if(texts.begin(), texts.end(),
                                  [&](const PrintedText& t) { return t.text == line; });
  ASSERT_NE(found, texts.end()) << line.toStdString();
  EXPECT_EQ(found->page, 1);
  EXPECT_EQ(std::count_if(texts.begin(), texts.end(),
                          [](const PrintedText& t) { return t.text.contains(u"Código"); }),
            1);
  const TextBox& box = found->box;
  const auto overlaps = [&box](const TextBox& other) {
    return std::min(box.Right(), other.Right()) > std::max(box.left, other.left) &&
           std::min(box.Bottom(), other.Bottom()) > std::max(box.top, other.top);
  };
  for (const PrintedText& other : texts) {
    if (&other != &*found && other.page == 1 && other.box.width > 0) {
      EXPECT_FALSE(overlaps(other.box)) << Describe(*found) << " meets " << Describe(other);
    }
  }
  for (const auto* shapes : {&printer.Boxes().Frames(), &printer.Boxes().Pies()}) {
    for (const real_font::PrintedFrame& shape : *shapes) {
      if (shape.page == 1) {
        EXPECT_FALSE(overlaps(shape.box)) << Describe(*found) << " meets a frame or pie";
      }
    }
  }

  EXPECT_TRUE(EightMillimetresFromThePapersEdges(box)) << Describe(*found);

  EXPECT_TRUE(pdf_pages::PageText(pdf, 1, false).simplified().contains(line)) << line.toStdString();
}

// Each of the document's pages ends with "Página N de M", M its page count by pdfinfo: drawn
// once there, below every other text and shape of the page and touching none, 8 mm from the
// paper's edges, and read back from the page's text in the PDF.
void CheckPageNumbers(const PdfPrinter& printer, const std::filesystem::path& pdf) {
  const int pages = pdf_pages::PageCount(pdf);
  ASSERT_GT(pages, 0);
  const std::vector<PrintedText>& texts = printer.Boxes().Texts();
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE("page " + std::to_string(page));
    const QString line = QStringLiteral("Página %1 de %2").arg(page).arg(pages);
    const std::vector<PrintedText> here = OnPage(texts, page);
    const auto found = std::find_if(here.begin(), here.end(),
                                    [&](const PrintedText& t) { return t.text == line; });
    ASSERT_NE(found, here.end()) << line.toStdString();
    EXPECT_EQ(std::count_if(here.begin(), here.end(),
                            [](const PrintedText& t) { return t.text.startsWith(u"Página"); }),
              1);
    const TextBox& box = found->box;
    EXPECT_GT(box.width, 0);
    EXPECT_TRUE(EightMillimetresFromThePapersEdges(box)) << Describe(*found);
    for (const PrintedText& other : here) {
      if (&other == &*found || other.box.width == 0)
        continue;
      EXPECT_FALSE(report::Overlap(box, other.box))
          << Describe(*found) << " meets " << Describe(other);
      EXPECT_LT(other.box.Bottom(), box.top) << Describe(other) << " not above the page line";
    }
    for (const auto* shapes : {&printer.Boxes().Frames(), &printer.Boxes().Pies()}) {
      for (const real_font::PrintedFrame& shape : *shapes) {
        if (shape.page == page) {
          EXPECT_FALSE(report::Overlap(box, shape.box))
              << Describe(*found) << " meets a frame or pie";
        }
      }
    }
    EXPECT_TRUE(pdf_pages::PageText(pdf, page, false).simplified().contains(line))
        << line.toStdString();
  }
}

TEST(RealFontPagesTest, TableOfPatientsAndChartsPrintsReadably) {
  ASSERT_EQ(kFullLength.name.size(), 70);
  ASSERT_EQ(kFullLength.examiner.size(), 70);
  const QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  const QDir folder(KeptOrTemporaryFolder(temporary));
  const QStringList comments = Comments();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const Patient& patient = *c.patient;

    const QString reportFile = folder.filePath(QStringLiteral("%1-report.pdf").arg(c.name));
    PdfPrinter report(reportFile);
    const int width = report.PageWidth();
    const int height = report.PageHeight();
    report::ReportData data =
        report_fixture::ReportFixture(&comments, report::PageScaleFor(width, height));
    data.sector = c.sector;
    for (std::size_t i = 0; i < c.sector.size(); ++i)
      data.percentText[i] = QString::fromStdString(RoundedPercentText(c.sector[i]));
    data.name = patient.name;
    data.ident = patient.ident;
    data.date = patient.date;
    data.examiner = patient.examiner;
    data.assessmentCode = QString::fromLatin1(c.code);
    report::PrintReport(data, c.mode, report);
    {
      SCOPED_TRACE("report");
      CheckPages(report, width, height);
      CheckIdentification(report, patient, {1}, reportFile.toStdString());
      EXPECT_EQ(pdf_pages::PageCount(reportFile.toStdString()), 2);
      CheckAssessmentCode(report, data.assessmentCode, reportFile.toStdString());
      CheckPageNumbers(report, reportFile.toStdString());
    }

    const QString adviceFile = folder.filePath(QStringLiteral("%1-interpretation.pdf").arg(c.name));
    PdfPrinter interpretation(adviceFile);
    const QStringList rows = AdviceRows(c.adviceRows);
    report::PrintInterpretation(patient.name, patient.ident, patient.date, patient.examiner, rows,
                                interpretation, QString::fromLatin1(c.code));
    {
      SCOPED_TRACE("interpretation");
      CheckPages(interpretation, width, height);
      // Fewer than 54 rows fit whole on a page at this resolution; the rest continue on the
      // second.
      EXPECT_EQ(pdf_pages::PageCount(adviceFile.toStdString()), 2);
      CheckIdentification(interpretation, patient, {1, 2}, adviceFile.toStdString());
      CheckAssessmentCode(interpretation, QString::fromLatin1(c.code), adviceFile.toStdString());
      CheckPageNumbers(interpretation, adviceFile.toStdString());
      // Every row printed, in order, over the two pages.
      QStringList printed;
      const QString values =
          QStringList{patient.name, patient.ident, patient.date, patient.examiner}.join(u'\n');
      for (const PrintedText& t : interpretation.Boxes().Texts()) {
        // Below the heading: the rows, an identification too wide for the top right, and the
        // page line.
        if (t.box.top >= report::PageScaleFor(width, height).Y(1120) &&
            (t.text.trimmed().isEmpty() || !values.contains(t.text)) &&
            !t.text.startsWith(u"Página"))
          printed.append(t.text);
      }
      EXPECT_EQ(printed, rows);
    }
  }
}

// Where the interpretation's identification goes on each page, measured against the heading
// printed there: beside it at the top right while the widest value leaves it the gap (600 report
// units), else below it. A name of 30 characters fits beside the first page's heading; the
// continued heading, wider by " (cont.)", leaves it no room; a name of 70 characters fits beside
// neither.
TEST(RealFontPagesTest, InterpretationIdentificationStandsBesideTheHeadingItFits) {
  const QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  const QDir folder(KeptOrTemporaryFolder(temporary));
  const Patient thirty{QStringLiteral("Paciente Exemplo da Silva Lima"), QStringLiteral("12345"),
                       QStringLiteral("22/12/2026"), QStringLiteral("Examinador Exemplo")};
  ASSERT_EQ(thirty.name.size(), 30);
  const struct {
    const char* name;
    const Patient* patient;
    int rows;
    std::vector<bool> beside;  // on each page
  } cases[] = {
      {"thirtyOnePage", &thirty, 40, {true}},
      {"thirtyTwoPages", &thirty, 56, {true, false}},
      {"fullLength", &kFullLength, 56, {false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = folder.filePath(QStringLiteral("%1-identification.pdf").arg(c.name));
    PdfPrinter printer(file);
    const int width = printer.PageWidth();
    const int height = printer.PageHeight();
    const report::PageScale s = report::PageScaleFor(width, height);
    const Patient& p = *c.patient;
    report::PrintInterpretation(p.name, p.ident, p.date, p.examiner, AdviceRows(c.rows), printer,
                                QStringLiteral("1MWM-WMWM-WMWM"));
    CheckPages(printer, width, height);
    const auto pages = static_cast<int>(c.beside.size());
    ASSERT_EQ(pdf_pages::PageCount(file.toStdString()), pages);
    std::vector<int> all(c.beside.size());
    std::iota(all.begin(), all.end(), 1);
    CheckIdentification(printer, p, all, file.toStdString());
    for (int page = 1; page <= pages; ++page) {
      SCOPED_TRACE("page " + std::to_string(page));
      const std::vector<PrintedText> here = OnPage(printer.Boxes().Texts(), page);
      const auto heading = std::find_if(here.begin(), here.end(), [](const PrintedText& t) {
        return t.text.startsWith(u"Interpretação preliminar");
      });
      const auto name = std::find_if(here.begin(), here.end(), [&p](const PrintedText& t) {
        return p.name.startsWith(t.text);
      });
      ASSERT_NE(heading, here.end());
      ASSERT_NE(name, here.end());
      if (c.beside[page - 1]) {
        EXPECT_LT(name->box.top, heading->box.Bottom()) << Describe(*name);
        EXPECT_GE(name->box.left, heading->box.Right() + s.X(600))
            << Describe(*name) << " beside " << Describe(*heading);
      } else {
        EXPECT_GE(name->box.top, heading->box.Bottom()) << Describe(*name);
      }
    }
  }
}

report::DiagramValues DiagramOf(const std::array<double, kSectorCount>& sector) {
  report::DiagramValues values{sector, {}};
  for (std::size_t i = 0; i < sector.size(); ++i)
    values.percentText[i] = QString::fromStdString(RoundedPercentText(sector[i]));
  return values;
}

// The patient's page with every measure, for names of 70 characters (in words, and in one
// word that must be broken) and for diagrams whose labels crowd: nothing covers anything, no
// text is smaller than 8 points or nearer than 8 mm to the paper's edges, the assessment code is
// clear of everything, and the page is one.
TEST(RealFontPagesTest, PatientPageWithLongNamesAndEveryMeasureKeepsClearOfItsEdges) {
  const QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  const QDir folder(KeptOrTemporaryFolder(temporary));
  QStringList measures;
  for (const FactorFacts& facts : kFactors) {
    if (facts.changeableByPrevention)
      measures << QString::fromUtf8(PatientMeasure(facts.factor).data());
  }
  const struct {
    const char* name;
    QString patient;
    std::array<double, kSectorCount> today, goal;
  } cases[] = {
      {"words",
       QStringLiteral("Paciente Exemplo de Albuquerque Cavalcanti Bittencourt Vasconcelos Luz"),
       {45.2, 10.1, 20.3, 14.4, 10.0},
       {62.4, 8.1, 12.3, 9.2, 8.0}},
      {"oneWord",
       QString(70, QLatin1Char('W')),
       {0.2, 30.0, 30.0, 19.9, 19.9},
       {99.9, 0.02, 0.03, 0.02, 0.03}},
      {"crowded", QString(), {30.0, 20.0, 24.0, 1.5, 24.5}, {96.0, 1.0, 1.0, 1.0, 1.0}},
  };
  // The height of an 8-point line of the page's face, which is over 1.1 em.
  const int eightPoints = RoundHalfEvenToInt(8.0 / 72 * platform::kPdfResolution * 1.1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.patient.isEmpty() || c.patient.size() == 70);
    const QString file = folder.filePath(QStringLiteral("%1-patient-page.pdf").arg(c.name));
    PdfPrinter printer(file);
    const int width = printer.PageWidth();
    const int height = printer.PageHeight();
    const report::PatientPage page{c.patient,          QStringLiteral("24/12/2026"),
                                   DiagramOf(c.today), DiagramOf(c.goal),
                                   measures,           QStringLiteral("1MWM-WMWM-WMWM")};
    report::PrintPatientPage(page, printer);
    CheckPages(printer, width, height);
    CheckAssessmentCode(printer, page.assessmentCode, file.toStdString());
    EXPECT_EQ(pdf_pages::PageCount(file.toStdString()), 1);
    for (const PrintedText& t : printer.Boxes().Texts()) {
      EXPECT_TRUE(EightMillimetresFromThePapersEdges(t.box)) << Describe(t);
      EXPECT_GE(t.box.height, eightPoints) << Describe(t);
    }
    // The name is all there, whole or in pieces, and every measure is printed.
    // Compared without blanks and line breaks, which wrapping moves.
    const auto flat = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
    const QString text = flat(pdf_pages::PageText(file.toStdString(), 1, false));
    EXPECT_TRUE(text.contains(flat(c.patient)));
    for (const QString& measure : measures)
      EXPECT_TRUE(text.contains(flat(measure))) << measure.toStdString();
  }
}

// The comparison page, a document of its own, for full-length identifications and crowded
// diagrams in both modes: nothing covers anything, no text is nearer than 8 mm to the paper's
// edges, and the identification and the tables are read back from the PDF's text.
TEST(RealFontPagesTest, ComparisonPageKeepsClearOfItselfAndOfTheEdges) {
  const QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  const QDir folder(KeptOrTemporaryFolder(temporary));
  const struct {
    const char* name;
    const Patient* patient;
    std::array<double, kSectorCount> then, now;
    PrintColourMode mode;
  } cases[] = {
      {"comparisonCrowded",
       &kMixedCase,
       {30.0, 20.0, 24.0, 1.5, 24.5},
       {96.0, 1.0, 1.0, 1.0, 1.0},
       PrintColourMode::BlackAndWhite},
      {"comparisonCapitals",
       &kCapitals,
       {0.2, 30.0, 30.0, 19.9, 19.9},
       {60.2, 9.6, 12.1, 8.3, 9.8},
       PrintColourMode::Colour},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = folder.filePath(QStringLiteral("%1.pdf").arg(c.name));
    PdfPrinter printer(file);
    const int width = printer.PageWidth();
    const int height = printer.PageHeight();
    report::ComparisonPageData page;
    page.thenDate = QStringLiteral("05/03/2026");
    page.nowDate = QStringLiteral("22/12/2026");
    page.then = DiagramOf(c.then);
    page.now = DiagramOf(c.now);
    for (report::SectorRow& row : page.sector)
      row = {QStringLiteral("100 %"), QStringLiteral("100 %"),
             QStringLiteral("-100 p.p. (melhora)")};
    for (report::FactorRow& row : page.factor)
      row = {QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("melhor")};
    report::PrintComparisonPage(
        page, {c.patient->name, c.patient->ident, c.patient->date, c.patient->examiner},
        report::PageScaleFor(width, height), c.mode, printer);

    CheckPages(printer, width, height);
    ASSERT_EQ(pdf_pages::PageCount(file.toStdString()), 1);
    CheckIdentification(printer, *c.patient, {1}, file.toStdString());
    CheckPageNumbers(printer, file.toStdString());
    for (const PrintedText& t : OnPage(printer.Boxes().Texts(), 1)) {
      EXPECT_TRUE(EightMillimetresFromThePapersEdges(t.box)) << Describe(t);
    }
    // The tables begin below both pies.
    const std::vector<PrintedText> here = OnPage(printer.Boxes().Texts(), 1);
    const auto header = std::find_if(here.begin(), here.end(),
                                     [](const PrintedText& t) { return t.text == u"Setor"; });
    ASSERT_NE(header, here.end());
    int pies = 0;
    for (const real_font::PrintedFrame& pie : printer.Boxes().Pies()) {
      if (pie.page == 1) {
        ++pies;
        EXPECT_LT(pie.box.Bottom(), header->box.top);
      }
    }
    EXPECT_GT(pies, 0);
    const QString text = pdf_pages::PageText(file.toStdString(), 1, false).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Comparação com a avaliação de 05/03/2026")));
    EXPECT_TRUE(text.contains(QStringLiteral("-100 p.p. (melhora)")));
  }
}

// Thirty visits of a full-length name, every other one examined by a full-length name: the
// examiner wraps within the last column, the table continues on further pages, and nothing meets
// anything else.
TEST(RealFontPagesTest, TrendPageKeepsClearOfItselfAndOfTheEdges) {
  const QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  const QDir folder(KeptOrTemporaryFolder(temporary));
  for (const PrintColourMode mode : {PrintColourMode::BlackAndWhite, PrintColourMode::Colour}) {
    const QString file =
        folder.filePath(mode == PrintColourMode::Colour ? QStringLiteral("trendColour.pdf")
                                                        : QStringLiteral("trendBlackAndWhite.pdf"));
    SCOPED_TRACE(file.toStdString());
    PdfPrinter printer(file);
    const int width = printer.PageWidth();
    const int height = printer.PageHeight();
    report::TrendPageData page{kFullLength.name, kFullLength.ident, {}};
    std::chrono::sys_days day = std::chrono::sys_days(std::chrono::year(2006) / 3 / 14);
    for (int k = 0; k < 30; ++k) {
      const double chance = 20 + 2.5 * k - 6 * (k % 3);
      const double rest = (100 - chance) / 4;
      page.visits.push_back(report::TrendVisit{
          std::chrono::year_month_day(day),
          {chance, rest * 1.2, rest * 1.1, rest * 0.9, rest * 0.8},
          QString::fromStdString(std::to_string(k + 1)) + QStringLiteral("ª visita"),
          k % 2 == 0 ? kFullLength.examiner : kMixedCase.examiner});
      day += std::chrono::days(120 + (k * 41) % 250);
    }
    report::PrintTrendPage(page, report::PageScaleFor(width, height), mode, printer);

    CheckPages(printer, width, height);
    const int pages = pdf_pages::PageCount(file.toStdString());
    ASSERT_GE(pages, 2);
    CheckPageNumbers(printer, file.toStdString());
    const std::vector<PrintedText>& texts = printer.Boxes().Texts();
    // The long examiner's name starts one row of each of its visits.
    const auto examiner = [&](const QString& start) {
      return std::count_if(texts.begin(), texts.end(),
                           [&](const PrintedText& t) { return t.text.startsWith(start); });
    };
    EXPECT_EQ(examiner(QStringLiteral("Dr. WWWWWWWWWW")), 15);
    const QString text = pdf_pages::PageText(file.toStdString(), 1, false).simplified();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Evolução"))) << text.toStdString();
    EXPECT_TRUE(text.contains(kFullLength.name)) << text.toStdString();
    EXPECT_TRUE(pdf_pages::PageText(file.toStdString(), pages, false)
                    .contains(QString::fromUtf8("30ª visita")));
  }
}

}  // namespace
