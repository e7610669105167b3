// The calibration document: its heading, its tables in place, and a long class paged with every
// page numbered out of the total.
#include <gtest/gtest.h>

#include <algorithm>

#include <QLatin1Char>
#include <QString>
#include <QStringList>

#include "platform/PrinterService.h"
#include "report/PrintCalibration.h"

namespace {

report::CalibrationDocument Document(int students) {
  report::CalibrationDocument document;
  document.date = QStringLiteral("02/01/2027");
  document.summary << QStringLiteral("3 estudantes.");
  document.students.header = {QStringLiteral("Estudante"), QStringLiteral("Kappa")};
  document.students.columnLefts = {1740, 8600};
  for (int k = 1; k <= students; ++k)
    document.students.rows << QStringList{QStringLiteral("Estudante %1").arg(k),
                                          QStringLiteral("0,%1").arg(k % 100)};
  document.mostMissed << QStringLiteral("Secreção salivar: errado em 2 de 5 respostas");
  report::CalibrationTable table;
  table.caption = QStringLiteral("Experiência de cárie (não deu: 0)");
  table.header = {QString(), QStringLiteral("Deu 0")};
  table.rows << QStringList{QStringLiteral("Referência 0"), QStringLiteral("4")};
  table.columnLefts = {1740, 3800};
  document.confusion << table;
  return document;
}

QStringList Texts(const QStringList& ops) {
  QStringList texts;
  for (const QString& op : ops)
    if (op.startsWith(QStringLiteral("text ")))
      texts << op.section(QLatin1Char(' '), 3);
  return texts;
}

TEST(CalibrationPageTest, OnePageWithItsHeadingTablesAndPageLine) {
  platform::RecordingPrinter printer;
  report::PrintCalibration(Document(3), printer);
  const QStringList ops = printer.Ops();
  EXPECT_EQ(ops.first(), QStringLiteral("begindoc"));
  EXPECT_EQ(ops.last(), QStringLiteral("enddoc"));
  EXPECT_EQ(ops.count(QStringLiteral("newpage")), 0);
  const QStringList texts = Texts(ops);
  EXPECT_EQ(texts.value(0), QStringLiteral("Resultado da calibração"));
  for (const char* expected : {"02/01/2027", "Estudante 3", "0,3", "Fatores mais errados",
                               "Experiência de cárie (não deu: 0)", "Referência 0"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
}

TEST(CalibrationPageTest, ALongClassTakesSeveralNumberedPages) {
  platform::RecordingPrinter printer;
  report::PrintCalibration(Document(120), printer);
  const QStringList ops = printer.Ops();
  const int pages = static_cast<int>(ops.count(QStringLiteral("newpage"))) + 1;
  ASSERT_GE(pages, 3);
  const QStringList texts = Texts(ops);
  EXPECT_EQ(texts.count(QStringLiteral("Resultado da calibração (cont.)")), pages - 1);
  EXPECT_TRUE(texts.contains(QStringLiteral("Estudante 120")));
  // Every row above the page's foot: the lowest text top stays above the page line's.
  int lowestRow = 0;
  int pageLine = 0;
  for (const QString& op : ops) {
    if (!op.startsWith(QStringLiteral("text ")))
      continue;
    const int top = op.section(QLatin1Char(' '), 2, 2).toInt();
    if (op.section(QLatin1Char(' '), 3).startsWith(QStringLiteral("Estudante ")))
      lowestRow = std::max(lowestRow, top);
    else if (op.contains(QStringLiteral(" de %1").arg(pages)))
      pageLine = top;
  }
  EXPECT_GT(pageLine, lowestRow);
}

}  // namespace
