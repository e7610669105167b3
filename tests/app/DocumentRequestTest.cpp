// The documents' request: what the report takes of it, the advice rows it carries, and what the
// drawing reports as finished when a printer fails on the way; the table of documents' file-name
// stems and the message of a print that stopped after some of them.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <QLatin1Char>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

#include "app/commands/PrintSteps.h"
#include "app/controls/AdjustmentBox.h"
#include "app/dialogs/Advicedl.h"
#include "app/documents/DocumentRequest.h"
#include "app/documents/Documents.h"
#include "model/Assessment.h"
#include "model/AssessmentCode.h"
#include "model/Comparison.h"
#include "model/RiskModel.h"
#include "platform/MemoLines.h"
#include "platform/PrinterService.h"
#include "report/TrendPage.h"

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
  request.notes.patient.name = "Paciente Exemplo";
  request.notes.comments = {"Comentário 1", "Comentário 2"};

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
  EXPECT_EQ(data.name, QStringLiteral("Paciente Exemplo"));
  EXPECT_EQ(data.lines,
            (QStringList{QStringLiteral("Comentário 1"), QStringLiteral("Comentário 2")}));
}

TEST(DocumentRequestTest, TheReportCarriesTheCodeOfTheAssessmentAndOnlyOfIt) {
  app::DocumentRequest request;
  request.assessment = AssessmentOf("2_13021011", RiskModel::kLowRisk, RiskModel::kHighRisk);
  request.assessment.date = std::chrono::year{2026} / 3 / 12;
  request.result = RiskModel::ResultOf(request.assessment).value();
  request.notes.patient.name = "Paciente Exemplo";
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

// Which document a recorded one is, by its heading; nothing for none of them.
std::optional<app::DocumentId> DrawnDocument(const QStringList& ops) {
  for (const QString& op : ops) {
    if (!op.startsWith(QStringLiteral("text ")))
      continue;
    const QString text = op.section(QLatin1Char(' '), 3);
    if (text == QStringLiteral("Odontorisco"))
      return app::DocumentId::Report;
    if (text == QStringLiteral("Interpretação preliminar e medidas propostas"))
      return app::DocumentId::Interpretation;
    if (text == QStringLiteral("Orientações para o paciente"))
      return app::DocumentId::PatientPage;
    if (text == QStringLiteral("Evolução"))
      return app::DocumentId::Trend;
  }
  return std::nullopt;
}

TEST(DocumentRequestTest, DrawingSaysWhatItFinishedAlsoWhenAPrinterFailureStopsIt) {
  using app::DocumentId;
  app::DocumentRequest request;
  request.assessment = AssessmentOf("2113121__1", 1, 1);
  request.result = *RiskModel::ResultOf(request.assessment);
  for (int i = 1; i <= 30; ++i)  // the report's 2 pages
    request.notes.comments.push_back(QStringLiteral("Comentário %1").arg(i).toStdString());
  request.adviceLines = {QStringLiteral("Uma linha de conselho.")};
  // Targets for the patient's page: the plaque down to 0.
  request.targets = RiskModel::WithScore(request.assessment.Inputs(), RiskFactor::PlaqueAmount, 0);
  // Two stored visits for the trend.
  request.history = {{request.assessment, request.notes}, {request.assessment, request.notes}};
  request.history[0].assessment.date = std::chrono::year{2025} / 5 / 2;
  request.history[1].assessment.date = std::chrono::year{2026} / 1 / 20;

  const struct Case {
    const char* name;
    app::DocumentSet chosen;
    std::optional<RecordingPrinter::Step> failing;
    int occurrence;
    bool stopped;
    app::FinishedDocuments finished;
    // The documents begun, in the order drawn; each must be ended.
    std::vector<DocumentId> drawn;
  } cases[] = {
      {"report and interpretation",
       {DocumentId::Report, DocumentId::Interpretation},
       std::nullopt,
       0,
       false,
       {DocumentId::Report, DocumentId::Interpretation},
       {DocumentId::Report, DocumentId::Interpretation}},
      {"interpretation only",
       {DocumentId::Interpretation},
       std::nullopt,
       0,
       false,
       {DocumentId::Interpretation},
       {DocumentId::Interpretation}},
      {"all four, in the table's order",
       {DocumentId::PatientPage, DocumentId::Trend, DocumentId::Interpretation, DocumentId::Report},
       std::nullopt,
       0,
       false,
       {DocumentId::Report, DocumentId::Interpretation, DocumentId::Trend, DocumentId::PatientPage},
       {DocumentId::Report, DocumentId::Interpretation, DocumentId::Trend,
        DocumentId::PatientPage}},
      {"report's page feed",
       {DocumentId::Report, DocumentId::Interpretation},
       RecordingPrinter::Step::NewPage,
       1,
       true,
       {},
       {DocumentId::Report}},
      {"interpretation's begin",
       {DocumentId::Report, DocumentId::Interpretation},
       RecordingPrinter::Step::BeginDoc,
       2,
       true,
       {DocumentId::Report},
       {DocumentId::Report}},
      {"interpretation's end",
       {DocumentId::Report, DocumentId::Interpretation},
       RecordingPrinter::Step::EndDoc,
       2,
       true,
       {DocumentId::Report},
       {DocumentId::Report, DocumentId::Interpretation}},
      {"patient page's begin after the other two",
       {DocumentId::Report, DocumentId::Interpretation, DocumentId::PatientPage},
       RecordingPrinter::Step::BeginDoc,
       3,
       true,
       {DocumentId::Report, DocumentId::Interpretation},
       {DocumentId::Report, DocumentId::Interpretation}},
      {"trend's begin after the report",
       {DocumentId::Report, DocumentId::Trend, DocumentId::PatientPage},
       RecordingPrinter::Step::BeginDoc,
       2,
       true,
       {DocumentId::Report},
       {DocumentId::Report}},
      {"patient page's begin after the trend",
       {DocumentId::Trend, DocumentId::PatientPage},
       RecordingPrinter::Step::BeginDoc,
       2,
       true,
       {DocumentId::Trend},
       {DocumentId::Trend}},
      {"patient page's end after the interpretation",
       {DocumentId::Interpretation, DocumentId::PatientPage},
       RecordingPrinter::Step::EndDoc,
       2,
       true,
       {DocumentId::Interpretation},
       {DocumentId::Interpretation, DocumentId::PatientPage}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    request.chosen = {c.chosen, report::PrintColourMode::BlackAndWhite};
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

    // Each document of its own: begun, drawn and ended before the next begins.
    std::vector<QStringList> documents;
    for (const QString& op : printer.Ops()) {
      if (op == QStringLiteral("begindoc"))
        documents.emplace_back();
      ASSERT_FALSE(documents.empty()) << "drawn outside a document: " << op.toStdString();
      documents.back().append(op);
    }
    std::vector<DocumentId> drawn;
    for (const QStringList& document : documents) {
      EXPECT_EQ(document.count(QStringLiteral("begindoc")), 1);
      EXPECT_EQ(document.count(QStringLiteral("enddoc")), 1);
      EXPECT_EQ(document.last(), QStringLiteral("enddoc"));
      const std::optional<DocumentId> id = DrawnDocument(document);
      ASSERT_TRUE(id.has_value()) << document.join(QLatin1Char('\n')).toStdString();
      drawn.push_back(*id);
    }
    EXPECT_EQ(drawn, c.drawn);
  }
}

// The trend page applies, and is offered, with two stored visits or more that compute a result;
// it prints them in date order as the record holds them.
TEST(DocumentRequestTest, TheTrendAppliesWithTwoStoredVisitsOrMore) {
  using std::chrono::year;
  const RiskModel::Assessment computing = AssessmentOf("2113121__1", 1, 1);
  const RiskModel::Assessment blank = AssessmentOf("__________", 0, 0);
  ASSERT_TRUE(RiskModel::ResultOf(computing));
  ASSERT_FALSE(RiskModel::ResultOf(blank));
  const auto visit = [](RiskModel::Assessment assessment, std::chrono::year_month_day day,
                        const char* examiner) {
    assessment.date = day;
    RiskModel::Visit v{assessment, {}};
    v.notes.patient = {"Paciente Exemplo", "EX-7"};
    v.notes.examiner = examiner;
    return v;
  };
  const RiskModel::Visit first = visit(computing, year(2024) / 3 / 5, "Examinador Exemplo");
  const RiskModel::Visit second = visit(computing, year(2025) / 9 / 1, "Examinadora Exemplo");
  const RiskModel::Visit empty = visit(blank, year(2025) / 1 / 1, "Examinador Exemplo");
  const struct {
    const char* what;
    std::vector<RiskModel::Visit> history;
    bool applies;
  } cases[] = {
      {"not in the record", {}, false},
      {"one visit", {first}, false},
      {"one visit and one that computes nothing", {first, empty}, false},
      {"two visits", {first, second}, true},
      {"two visits out of order, and one that computes nothing", {second, empty, first}, true}};
  const app::DocumentKind& trend = app::DocumentOf(app::DocumentId::Trend);
  EXPECT_EQ(trend.offer, app::DocumentOffer::PrintChoices);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    app::DocumentRequest request;
    request.history = c.history;
    EXPECT_EQ(app::Applies(trend, request), c.applies);
    if (!c.applies)
      continue;
    const report::TrendPageData page = app::TrendPageFor(request);
    ASSERT_EQ(page.visits.size(), 2u);
    EXPECT_EQ(page.visits[0].date, QStringLiteral("05/03/2024"));
    EXPECT_EQ(page.visits[0].day, first.assessment.date);
    EXPECT_EQ(page.visits[1].date, QStringLiteral("01/09/2025"));
    EXPECT_EQ(page.visits[1].examiner, QStringLiteral("Examinadora Exemplo"));
    EXPECT_EQ(page.visits[1].percent,
              RiskModel::PercentsBySector(*RiskModel::ResultOf(second.assessment)));
    // Without notes of its own, the page names the patient as the latest stored visit does.
    EXPECT_EQ(page.name, QStringLiteral("Paciente Exemplo"));
    EXPECT_EQ(page.ident, QStringLiteral("EX-7"));
    request.notes.patient.name = "Paciente Exemplo Corrigido";
    EXPECT_EQ(app::TrendPageFor(request).name, QStringLiteral("Paciente Exemplo Corrigido"));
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
  request.notes.patient.name = "Paciente Exemplo";
  request.notes.patient.ident = "A-17";
  request.notes.dateText = "14/09/2026";
  request.notes.examiner = "Examinador Exemplo";
  request.chosen = {{app::DocumentId::Comparison}, report::PrintColourMode::BlackAndWhite};
  RiskModel::Assessment then = AssessmentOf(thenPattern, 1, 1);
  then.date = year_month_day{year{2026}, month{3}, day{5}};
  request.previous = then;
  return request;
}

TEST(DocumentRequestTest, TheComparisonIsADocumentOfOnePageBesideThePreviousAssessment) {
  // Lower scores of diet, plaque and saliva: a better chance, every risk smaller.
  const app::DocumentRequest request = RequestComparedWith("2323322221", "2313212121");
  ASSERT_TRUE(app::ComparesWithAnother(request));
  const report::PageScale scale = report::PageScaleFor(6000, 8610);
  RecordingPrinter printer(6000, 8610);
  app::DrawChosenDocuments(request, scale, printer);
  EXPECT_EQ(printer.Ops().count(QStringLiteral("begindoc")), 1);
  EXPECT_EQ(printer.Ops().count(QStringLiteral("newpage")), 0);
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

// A previous assessment later than the current one is printed in date order, as the window
// shows it.
TEST(DocumentRequestTest, TheComparisonPageShowsTheTwoInDateOrder) {
  app::DocumentRequest request = RequestComparedWith("2323322221", "2313212121");
  request.previous->date = std::chrono::year_month_day{std::chrono::year{2027},
                                                       std::chrono::month{1}, std::chrono::day{2}};
  const std::optional<report::ComparisonPageData> page = app::ComparisonPageFor(request);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->thenDate, QStringLiteral("14/09/2026"));
  EXPECT_EQ(page->nowDate, QStringLiteral("02/01/2027"));
  // The current assessment's scores are "then" now: factor 3 went from 1 to 2.
  EXPECT_EQ(page->factor[2].then, QStringLiteral("1"));
  EXPECT_EQ(page->factor[2].now, QStringLiteral("2"));
}

// No comparison with an earlier assessment that computes nothing, nor with the same assessment
// reopened and printed again unchanged; a comparison chosen anyway draws nothing.
TEST(DocumentRequestTest, NoComparisonWithoutAResultOrWithTheSameAssessment) {
  app::DocumentRequest withoutResult = RequestComparedWith("2323322221", "2313212121");
  withoutResult.previous->country = 0;
  app::DocumentRequest itself = RequestComparedWith("2313212121", "2313212121");
  app::DocumentRequest none = RequestComparedWith("2313212121", "2313212121");
  none.previous.reset();
  for (const app::DocumentRequest* request : {&withoutResult, &itself, &none}) {
    EXPECT_FALSE(app::ComparesWithAnother(*request));
    EXPECT_FALSE(app::ComparisonPageFor(*request));
    RecordingPrinter printer(6000, 8610);
    app::DrawChosenDocuments(*request, report::PageScaleFor(6000, 8610), printer);
    EXPECT_TRUE(printer.Ops().isEmpty());
  }
  // Another day with the same scores and choices is no comparison either; another group is.
  itself.previous->group = 3;
  EXPECT_TRUE(app::ComparesWithAnother(itself));
}

}  // namespace comparison_page

namespace documents_table {

using app::DocumentId;

TEST(DocumentsTest, EachDocumentIsAtItsIndexInTheTable) {
  for (const DocumentId id :
       {DocumentId::Report, DocumentId::Interpretation, DocumentId::PatientPage}) {
    EXPECT_EQ(app::DocumentOf(id).id, id);
  }
}

// The patient's page alone is saved under its own name; documents without one, or with
// different ones, under none.
TEST(DocumentsTest, TheFileStemIsTheOneTheDocumentsShareElseNone) {
  EXPECT_EQ(app::FileStemOf({DocumentId::PatientPage}), QStringLiteral("Orientações"));
  for (const app::DocumentSet& documents :
       {app::DocumentSet{DocumentId::Report}, app::DocumentSet{DocumentId::Interpretation},
        app::DocumentSet{DocumentId::Report, DocumentId::Interpretation},
        app::DocumentSet{DocumentId::Report, DocumentId::PatientPage},
        app::DocumentSet{DocumentId::Interpretation, DocumentId::PatientPage},
        app::DocumentSet{DocumentId::Report, DocumentId::Interpretation,
                         DocumentId::PatientPage}}) {
    EXPECT_TRUE(app::FileStemOf(documents).isEmpty()) << app::FileStemOf(documents).toStdString();
  }
}

const QString kCause = QStringLiteral("A impressora falhou ao receber a página.");

// Which documents were printed and which not, the nouns agreeing in gender and number, and what
// to untick so that only what is missing is printed again.
TEST(DocumentsTest, APartlyPrintedMessageSaysWhatWasPrintedAndWhatToPrintAgain) {
  const struct {
    const char* name;
    app::DocumentSet chosen;
    app::DocumentSet finished;
    QString message;
  } cases[] = {
      {"report printed, interpretation not",
       {DocumentId::Report, DocumentId::Interpretation},
       {DocumentId::Report},
       QStringLiteral("O relatório foi impresso, mas a interpretação não.\n\n") + kCause +
           QStringLiteral("\n\nSó a interpretação precisa ser impressa de novo: na janela de "
                          "impressão, desmarque “Odontorisco e Comentários”.")},
      {"report and interpretation printed, patient page not",
       {DocumentId::Report, DocumentId::Interpretation, DocumentId::PatientPage},
       {DocumentId::Report, DocumentId::Interpretation},
       QStringLiteral("O relatório e a interpretação foram impressos, mas a página do paciente "
                      "não.\n\n") +
           kCause +
           QStringLiteral("\n\nSó a página do paciente precisa ser impressa de novo: na janela "
                          "de impressão, desmarque “Odontorisco e Comentários” e “Interpretação "
                          "preliminar e medidas propostas”.")},
      {"report printed, the other two not",
       {DocumentId::Report, DocumentId::Interpretation, DocumentId::PatientPage},
       {DocumentId::Report},
       QStringLiteral("O relatório foi impresso, mas a interpretação e a página do paciente "
                      "não.\n\n") +
           kCause +
           QStringLiteral("\n\nSó a interpretação e a página do paciente precisam ser impressas "
                          "de novo: na janela de impressão, desmarque “Odontorisco e "
                          "Comentários”.")},
      {"report printed, trend not",
       {DocumentId::Report, DocumentId::Trend},
       {DocumentId::Report},
       QStringLiteral("O relatório foi impresso, mas a evolução não.\n\n") + kCause +
           QStringLiteral("\n\nSó a evolução precisa ser impressa de novo: na janela de "
                          "impressão, desmarque “Odontorisco e Comentários”.")},
      {"interpretation printed, patient page not",
       {DocumentId::Interpretation, DocumentId::PatientPage},
       {DocumentId::Interpretation},
       QStringLiteral("A interpretação foi impressa, mas a página do paciente não.\n\n") + kCause +
           QStringLiteral("\n\nSó a página do paciente precisa ser impressa de novo: na janela "
                          "de impressão, desmarque “Interpretação preliminar e medidas "
                          "propostas”.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(app::PartlyPrintedMessage(c.chosen, c.finished, kCause), c.message);
  }
}

// With nothing printed the failure is reported alone; with everything printed there is nothing
// to say.
TEST(DocumentsTest, NothingOrEverythingPrintedMakesNoPartlyPrintedMessage) {
  const app::DocumentSet both{DocumentId::Report, DocumentId::Interpretation};
  const app::DocumentSet all{DocumentId::Report, DocumentId::Interpretation,
                             DocumentId::PatientPage};
  EXPECT_TRUE(app::PartlyPrintedMessage(both, {}, kCause).isEmpty());
  EXPECT_TRUE(app::PartlyPrintedMessage(all, {}, kCause).isEmpty());
  EXPECT_TRUE(app::PartlyPrintedMessage(both, both, kCause).isEmpty());
  EXPECT_TRUE(app::PartlyPrintedMessage(all, all, kCause).isEmpty());
  EXPECT_TRUE(
      app::PartlyPrintedMessage({DocumentId::PatientPage}, {DocumentId::PatientPage}, kCause)
          .isEmpty());
}

}  // namespace documents_table
