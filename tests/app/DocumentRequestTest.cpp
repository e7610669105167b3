// The documents' request: what the report takes of it, the advice rows it carries, and what the
// drawing reports as finished when a printer fails on the way.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QLatin1Char>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

#include "app/commands/DocumentRequest.h"
#include "app/commands/PrintSteps.h"
#include "app/controls/AdjustmentBox.h"
#include "app/dialogs/Advicedl.h"
#include "model/Assessment.h"
#include "model/AssessmentCode.h"
#include "model/Comparison.h"
#include "model/RiskModel.h"
#include "platform/MemoLines.h"
#include "platform/PrinterService.h"

namespace {

using platform::RecordingPrinter;

RiskModel::Assessment AssessmentOf(const char* pattern, std::uint8_t country, std::uint8_t group) {
  RiskModel::Assessment assessment;
  for (int k = 0; k < kFactorCount; ++k)
    assessment.scores[k] =
        pattern[k] == '_' ? std::string(kBlankScore) : std::string(1, pattern[k]);
  assessment.country = country;
  assessment.group = group;
  return assessment;
}

TEST(DocumentRequestTest, TheReportTakesTheAssessmentsTextsAndTheResultsRoundedPercentages) {
  app::DocumentRequest request;
  request.assessment = AssessmentOf("2_13021011", RiskModel::kLowRisk, RiskModel::kHighRisk);
  request.result = {44.5, 7.0, 20.5, 13.2, 14.8};
  request.notes.name = QStringLiteral("Paciente Exemplo");
  request.notes.lines = {QStringLiteral("Comentário 1"), QStringLiteral("Comentário 2")};

  const report::ReportData data = app::ReportDataFor(request, report::PageScaleFor(6000, 8610));
  EXPECT_EQ(data.scoreText[0], QStringLiteral("2"));
  EXPECT_EQ(data.scoreText[1], QStringLiteral(" "));
  EXPECT_EQ(data.scoreText[9], QStringLiteral("1"));
  // The captions the boxes show for the choices.
  TAdjustmentBox box(nullptr);
  box.setCurrentIndex(RiskModel::kLowRisk - 1);
  EXPECT_EQ(data.countryText, box.currentText());
  box.setCurrentIndex(RiskModel::kHighRisk - 1);
  EXPECT_EQ(data.groupText, box.currentText());
  EXPECT_EQ(data.groupText, QStringLiteral(" Alto risco"));
  // By sector, halves to even.
  EXPECT_EQ(data.sector[IndexOf(Sector::Bacteria)], 20.5);
  EXPECT_EQ(data.percentText[IndexOf(Sector::Chance)], QStringLiteral("44"));
  EXPECT_EQ(data.percentText[IndexOf(Sector::Bacteria)], QStringLiteral("20"));
  EXPECT_EQ(data.percentText[IndexOf(Sector::Circumstances)], QStringLiteral("15"));
  EXPECT_EQ(data.name, request.notes.name);
  EXPECT_EQ(data.lines, request.notes.lines);
}

TEST(DocumentRequestTest, TheReportCarriesTheCodeOfTheAssessmentAndOnlyOfIt) {
  app::DocumentRequest request;
  request.assessment = AssessmentOf("2_13021011", RiskModel::kLowRisk, RiskModel::kHighRisk);
  request.assessment.date = std::chrono::year{2026} / 3 / 12;
  request.result = RiskModel::ResultOf(request.assessment).value();
  request.notes.name = QStringLiteral("Paciente Exemplo");
  const QString code = app::ReportDataFor(request, report::PageScaleFor(4800, 6900)).assessmentCode;
  ASSERT_FALSE(code.isEmpty());
  EXPECT_EQ(code, app::AssessmentCodeOf(request));
  const RiskModel::DecodeResult read = RiskModel::DecodeAssessment(code.toStdString());
  ASSERT_EQ(read.status, RiskModel::CodeStatus::Valid);
  EXPECT_EQ(read.assessment, request.assessment);
  // An assessment no code holds (no day) prints none.
  request.assessment.date = {};
  EXPECT_TRUE(app::AssessmentCodeOf(request).isEmpty());
}

TEST(DocumentRequestTest, AdviceRowsAreTheLinesTheAdviceWindowDisplays) {
  TAdvice advice;
  for (const char* pattern : {"21_2113311", "3233333323", "0000000000"}) {
    SCOPED_TRACE(pattern);
    const RiskModel::Assessment assessment = AssessmentOf(pattern, 1, 3);
    const std::optional<RiskModel::SectorResult> result = RiskModel::ResultOf(assessment);
    ASSERT_TRUE(result.has_value());
    std::vector<std::string> lines = app::AdviceFor(assessment, *result);
    ASSERT_FALSE(lines.empty());
    // The banks' lines fit the memo; one too long for it shows the breaking too.
    lines.insert(lines.begin() + 1, lines.front() + " " + lines.front() + " " + lines.front());
    const QStringList rows = advice.DisplayedLinesOf(lines);
    advice.SetAdviceLines(lines);
    EXPECT_EQ(rows, platform::DisplayedLines(*advice.MemoAdvice()));
    EXPECT_GT(rows.size(), static_cast<qsizetype>(lines.size()));
  }
}

TEST(DocumentRequestTest, DrawingSaysWhatItFinishedAlsoWhenAPrinterFailureStopsIt) {
  app::DocumentRequest request;
  request.assessment = AssessmentOf("2113121__1", 1, 1);
  request.result = *RiskModel::ResultOf(request.assessment);
  for (int i = 1; i <= 30; ++i)
    request.notes.lines.append(QStringLiteral("Comentário %1").arg(i));  // the report's 2 pages
  request.adviceLines = {QStringLiteral("Uma linha de conselho.")};

  const struct Case {
    const char* name;
    bool report, interpretation;
    std::optional<RecordingPrinter::Step> failing;
    int occurrence;
    bool stopped;
    app::FinishedDocuments finished;
  } cases[] = {
      {"both", true, true, std::nullopt, 0, false, {true, true}},
      {"interpretation only", false, true, std::nullopt, 0, false, {false, true}},
      {"report's page feed", true, true, RecordingPrinter::Step::NewPage, 1, true, {false, false}},
      {"interpretation's begin",
       true,
       true,
       RecordingPrinter::Step::BeginDoc,
       2,
       true,
       {true, false}},
      {"interpretation's end", true, true, RecordingPrinter::Step::EndDoc, 2, true, {true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    request.chosen = {c.report, c.interpretation, report::PrintColourMode::BlackAndWhite};
    RecordingPrinter printer(6000, 8610);
    if (c.failing)
      printer.FailAt(*c.failing, c.occurrence);
    const report::PageScale scale = report::PageScaleFor(6000, 8610);
    try {
      EXPECT_EQ(app::DrawChosenDocuments(request, scale, printer), c.finished);
      EXPECT_FALSE(c.stopped) << "no failure came out";
    } catch (const app::DrawingStopped& stopped) {
      EXPECT_TRUE(c.stopped);
      EXPECT_EQ(stopped.Finished(), c.finished);
      EXPECT_FALSE(std::string(stopped.what()).empty());  // the printer's own cause
    }
    EXPECT_FALSE(printer.InDocument()) << "a document was left open";
  }
}

}  // namespace

namespace comparison_page {

// The texts printed after the last page feed, in drawing order.
QStringList TextsOfLastPage(const QStringList& ops) {
  QStringList texts;
  for (const QString& op : ops) {
    if (op == QStringLiteral("newpage"))
      texts.clear();
    else if (op.startsWith(QStringLiteral("text ")))
      texts.append(op.section(QLatin1Char(' '), 3));
  }
  return texts;
}

app::DocumentRequest RequestComparedWith(const char* thenPattern, const char* nowPattern) {
  using namespace std::chrono;
  app::DocumentRequest request;
  request.assessment = AssessmentOf(nowPattern, 1, 1);
  request.assessment.date = year_month_day{year{2026}, month{9}, day{14}};
  request.result = *RiskModel::ResultOf(request.assessment);
  request.notes.name = QStringLiteral("Paciente Exemplo");
  request.notes.ident = QStringLiteral("A-17");
  request.notes.date = QStringLiteral("14/09/2026");
  request.notes.examiner = QStringLiteral("Examinador Exemplo");
  request.chosen = {true, false, report::PrintColourMode::BlackAndWhite};
  RiskModel::Assessment then = AssessmentOf(thenPattern, 1, 1);
  then.date = year_month_day{year{2026}, month{3}, day{5}};
  request.previous = then;
  return request;
}

TEST(DocumentRequestTest, AReportWithAPreviousAssessmentEndsWithTheComparisonPage) {
  // Lower scores of diet, plaque and saliva: a better chance, every risk smaller.
  const app::DocumentRequest request = RequestComparedWith("2323322221", "2313212121");
  const report::PageScale scale = report::PageScaleFor(6000, 8610);
  RecordingPrinter printer(6000, 8610);
  app::DrawChosenDocuments(request, scale, printer);
  EXPECT_EQ(printer.Ops().count(QStringLiteral("newpage")), 1);
  const QStringList texts = TextsOfLastPage(printer.Ops());
  ASSERT_FALSE(texts.isEmpty());
  EXPECT_EQ(texts.front(), QStringLiteral("Comparação com a avaliação de 05/03/2026"));
  for (const char* expected : {"Paciente Exemplo", "A-17", "14/09/2026", "Examinador Exemplo",
                               "Em 05/03/2026", "Em 14/09/2026", "Mudança", "Antes"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;

  // Each sector's row: then, now and the change with the word for it; the chance's gain reads
  // as the improvement it is, like every risk's loss.
  const struct {
    Sector sector;
    QStringList row;
  } sectors[] = {{Sector::Chance, {"17 %", "48 %", "+31 p.p. (melhora)"}},
                 {Sector::Diet, {"23 %", "15 %", "-8 p.p. (melhora)"}},
                 {Sector::Bacteria, {"23 %", "11 %", "-12 p.p. (melhora)"}},
                 {Sector::Susceptibility, {"28 %", "19 %", "-9 p.p. (melhora)"}},
                 {Sector::Circumstances, {"9 %", "7 %", "-2 p.p. (melhora)"}}};
  const auto rowAfter = [&](const char* caption) {
    const qsizetype row = texts.indexOf(QString::fromUtf8(caption));
    return row >= 0 && row + 3 < texts.size() ? texts.mid(row + 1, 3) : QStringList();
  };
  for (const auto& c : sectors)
    EXPECT_EQ(rowAfter(FactsOf(c.sector).caption), c.row) << FactsOf(c.sector).caption;
  // Factor 3 went from 2 to 1, factor 5 from 3 to 2, factor 1 stayed.
  const auto factorRow = [&](int k) { return rowAfter(FactsOf(FactorNumbered(k)).caption); };
  EXPECT_EQ(factorRow(1), (QStringList{"2", "2", "igual"}));
  EXPECT_EQ(factorRow(3), (QStringList{"2", "1", "melhor"}));
  EXPECT_EQ(factorRow(5), (QStringList{"3", "2", "melhor"}));
}

TEST(DocumentRequestTest, APreviousAssessmentWithoutAResultAddsNoPage) {
  app::DocumentRequest request = RequestComparedWith("2323322221", "2313212121");
  request.previous->country = 0;
  const report::PageScale scale = report::PageScaleFor(6000, 8610);
  EXPECT_FALSE(app::ReportDataFor(request, scale).comparison);
  RecordingPrinter printer(6000, 8610);
  app::DrawChosenDocuments(request, scale, printer);
  EXPECT_EQ(printer.Ops().count(QStringLiteral("newpage")), 0);
}

}  // namespace comparison_page
