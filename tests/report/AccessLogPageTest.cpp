// The access log as printed, in the real fonts of the program's PDF printer: a long log over
// several numbered pages, the table's heading on each, every row above the page line, and a
// patient's name too long for its column cut short inside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include <QChar>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "RealFontPrinter.h"
#include "report/PrintAccessLog.h"

namespace {

const QString kLongName = QStringLiteral(
    "Maria Fictícia de Albuquerque Cavalcanti Figueiredo Nascimento dos Santos Exemplo");

report::AccessLogDocument Document(int entries) {
  report::AccessLogDocument document;
  document.printedAt = QStringLiteral("02/01/2027 09:30");
  document.summary << QStringLiteral("%1 de %1 entradas.").arg(entries);
  document.warning = QStringLiteral(
      "Atenção: o registro de acessos foi alterado fora do programa a partir da entrada nº 7 "
      "(uma entrada modificada, retirada ou fora de ordem). Dessa entrada em diante, o registro "
      "não é confiável.");
  for (int k = 1; k <= entries; ++k)
    document.rows << QStringList{QString::number(k), QStringLiteral("01/01/2027 10:%1").arg(k % 60),
                                 QStringLiteral("dentista"), QStringLiteral("Paciente aberto"),
                                 k == 3 ? kLongName : QStringLiteral("Bento Imaginário")};
  return document;
}

TEST(AccessLogPageTest, ALongLogTakesNumberedPagesWithTheTableHeadingOnEach) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  real_font::PdfPrinter printer(folder.filePath(QStringLiteral("registro.pdf")));
  report::PrintAccessLog(Document(150), printer);
  const auto& texts = printer.Boxes().Texts();
  const int pages = std::max_element(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
                      return a.page < b.page;
                    })->page;
  ASSERT_GE(pages, 3);

  std::map<int, int> headings;  // page -> table headings
  std::map<int, int> pageLineTop;
  std::map<int, int> lowestRowBottom;
  bool lastRowPrinted = false;
  for (const real_font::PrintedText& text : texts) {
    if (text.text == QStringLiteral("O quê"))
      ++headings[text.page];
    else if (text.text == QStringLiteral("Página %1 de %2").arg(text.page).arg(pages))
      pageLineTop[text.page] = text.box.top;
    else if (text.text == QStringLiteral("Paciente aberto"))
      lowestRowBottom[text.page] = std::max(lowestRowBottom[text.page], text.box.Bottom());
    lastRowPrinted = lastRowPrinted || text.text == QStringLiteral("150");
    EXPECT_TRUE(report::InsidePage(text.box, printer.PageWidth(), printer.PageHeight()))
        << text.text.toStdString();
  }
  EXPECT_TRUE(lastRowPrinted);
  for (int page = 1; page <= pages; ++page) {
    EXPECT_EQ(headings[page], 1) << "page " << page;
    ASSERT_TRUE(pageLineTop.count(page)) << "page " << page << " is numbered";
    EXPECT_LT(lowestRowBottom[page], pageLineTop[page]) << "page " << page;
  }
}

TEST(AccessLogPageTest, ANameTooLongForItsColumnIsCutShortInsideThePage) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  real_font::PdfPrinter printer(folder.filePath(QStringLiteral("registro.pdf")));
  report::PrintAccessLog(Document(5), printer);
  bool found = false;
  for (const real_font::PrintedText& text : printer.Boxes().Texts()) {
    if (!text.text.startsWith(QStringLiteral("Maria Fictícia")))
      continue;
    found = true;
    EXPECT_TRUE(text.text.endsWith(QChar(0x2026))) << text.text.toStdString();
    EXPECT_TRUE(kLongName.startsWith(text.text.chopped(1)));
    EXPECT_TRUE(report::InsidePage(text.box, printer.PageWidth(), printer.PageHeight()));
  }
  EXPECT_TRUE(found);
}

}  // namespace
