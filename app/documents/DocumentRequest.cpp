#include "app/documents/DocumentRequest.h"

#include <algorithm>

#include "advice/AdviceScores.h"
#include "advice/ComposeAdvice.h"
#include "advice/PatientMeasures.h"
#include "model/AssessmentCode.h"
#include "model/Comparison.h"
#include "model/RiskModel.h"

namespace app {

std::vector<std::string> AdviceFor(const RiskModel::Assessment& assessment,
                                   const RiskModel::SectorResult& result) {
  std::vector<std::string> lines;
  ComposeAdvice(AdviceScoresFromTexts(assessment.scores), result.Chance, lines);
  return lines;
}

QString AssessmentCodeOf(const DocumentRequest& request) {
  const std::optional<std::string> code = RiskModel::EncodeAssessment(request.assessment);
  return code ? QString::fromStdString(*code) : QString();
}

platform::PdfIdentity PdfIdentityOf(const DocumentRequest& request) {
  return {AssessmentCodeOf(request), QString::fromStdString(request.notes.patient.name),
          QString::fromStdString(request.notes.patient.ident),
          QString::fromStdString(request.notes.examiner)};
}

namespace {

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

report::DiagramValues DiagramValuesOf(const RiskModel::SectorResult& result) {
  return report::DiagramValuesFor(RiskModel::PercentsBySector(result));
}

}  // namespace

bool ComparesWithAnother(const DocumentRequest& request) {
  if (!request.previous || !RiskModel::ResultOf(*request.previous))
    return false;
  const RiskModel::Assessment& then = *request.previous;
  const RiskModel::Assessment& now = request.assessment;
  return then.scores != now.scores || then.country != now.country || then.group != now.group;
}

std::optional<report::ComparisonPageData> ComparisonPageFor(const DocumentRequest& request) {
  if (!request.previous || !ComparesWithAnother(request))
    return std::nullopt;
  // In the order of their days, as the comparison window shows them.
  const RiskModel::InDateOrder ordered =
      RiskModel::OrderedByDate(*request.previous, request.assessment);
  const RiskModel::Assessment& then = ordered.then;
  const RiskModel::Assessment& now = ordered.now;
  const std::optional<RiskModel::Comparison> comparison = RiskModel::Compare(then, now);
  const std::optional<RiskModel::SectorResult> thenResult = RiskModel::ResultOf(then);
  const std::optional<RiskModel::SectorResult> nowResult = RiskModel::ResultOf(now);
  if (!comparison || !thenResult || !nowResult)
    return std::nullopt;
  report::ComparisonPageData page;
  page.thenDate = QString::fromStdString(RiskModel::DateText(then.date));
  page.nowDate = QString::fromStdString(RiskModel::DateText(now.date));
  page.then = DiagramValuesOf(*thenResult);
  page.now = DiagramValuesOf(*nowResult);
  for (const SectorFacts& facts : kSectors) {
    const std::size_t i = IndexOf(facts.sector);
    const RiskModel::SectorChange& change = comparison->sector[i];
    page.sector[i] = {report::WithPercentSign(QString::number(change.then)),
                      report::WithPercentSign(QString::number(change.now)),
                      QString::fromStdString(RiskModel::ChangeText(facts.sector, change.points))};
  }
  for (std::size_t k = 0; k < page.factor.size(); ++k)
    page.factor[k] = {QString::fromStdString(then.scores[k]), QString::fromStdString(now.scores[k]),
                      Utf8(RiskModel::TrendWord(comparison->factor[k]))};
  return page;
}

report::Identification IdentificationOf(const DocumentRequest& request) {
  const RiskModel::VisitNotes& notes = request.notes;
  return {QString::fromStdString(notes.patient.name), QString::fromStdString(notes.patient.ident),
          QString::fromStdString(notes.dateText), QString::fromStdString(notes.examiner)};
}

report::ReportData ReportDataFor(const DocumentRequest& request, const report::PageScale& scale) {
  const RiskModel::Assessment& assessment = request.assessment;
  report::ReportData data;
  for (std::size_t i = 0; i < data.scoreText.size(); ++i)
    data.scoreText[i] = QString::fromStdString(assessment.scores[i]);
  data.countryText = QString::fromUtf8(RiskModel::ChoiceCaption(assessment.country));
  data.groupText = QString::fromUtf8(RiskModel::ChoiceCaption(assessment.group));
  const report::DiagramValues diagram = DiagramValuesOf(request.result);
  data.sector = diagram.percent;
  data.percentText = diagram.percentText;
  data.name = QString::fromStdString(request.notes.patient.name);
  data.ident = QString::fromStdString(request.notes.patient.ident);
  data.date = QString::fromStdString(request.notes.dateText);
  data.examiner = QString::fromStdString(request.notes.examiner);
  data.lines = CommentLines(request.notes);
  data.assessmentCode = AssessmentCodeOf(request);
  data.scale = scale;
  return data;
}

report::PatientPage PatientPageFor(const DocumentRequest& request) {
  report::PatientPage page;
  page.name = QString::fromStdString(request.notes.patient.name);
  page.assessmentCode = AssessmentCodeOf(request);
  const QString typed = QString::fromStdString(request.notes.dateText);
  page.date = typed.trimmed().isEmpty()
                  ? QString::fromStdString(RiskModel::DateText(request.assessment.date))
                  : typed;
  if (!request.targets)
    return page;
  const RiskModel::Scenario now = request.assessment.Inputs();
  const std::optional<RiskModel::SectorResult> goal = RiskModel::ResultFor(*request.targets);
  if (!goal)
    return page;
  page.today = DiagramValuesOf(request.result);
  page.goal = DiagramValuesOf(*goal);
  for (const RiskModel::LoweredFactor& lowered : RiskModel::LoweredFactors(now, *request.targets))
    page.measures << Utf8(PatientMeasure(lowered.factor));
  return page;
}

bool ShowsATrend(const DocumentRequest& request) {
  return TrendPageFor(request).visits.size() >= 2;
}

report::TrendPageData TrendPageFor(const DocumentRequest& request) {
  std::vector<RiskModel::Visit> visits = request.history;
  std::stable_sort(visits.begin(), visits.end(),
                   [](const RiskModel::Visit& a, const RiskModel::Visit& b) {
                     return a.assessment.date < b.assessment.date;
                   });
  const RiskModel::Patient& patient = request.notes.patient.IsEmpty() && !visits.empty()
                                          ? visits.back().notes.patient
                                          : request.notes.patient;
  report::TrendPageData page{Utf8(patient.name), Utf8(patient.ident), {}};
  for (const RiskModel::Visit& visit : visits) {
    const std::optional<RiskModel::SectorResult> result = RiskModel::ResultOf(visit.assessment);
    if (!result)
      continue;
    page.visits.push_back(report::TrendVisit{
        visit.assessment.date, RiskModel::PercentsBySector(*result),
        Utf8(RiskModel::DateText(visit.assessment.date)), Utf8(visit.notes.examiner)});
  }
  return page;
}

QStringList CommentLines(const RiskModel::VisitNotes& notes) {
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(notes.comments.size()));
  for (const std::string& line : notes.comments)
    lines << QString::fromStdString(line);
  return lines;
}

std::vector<std::string> CommentsOf(const QStringList& lines) {
  std::vector<std::string> comments;
  comments.reserve(static_cast<std::size_t>(lines.size()));
  for (const QString& line : lines)
    comments.push_back(line.toStdString());
  return comments;
}

}  // namespace app
