#include "app/commands/DocumentRequest.h"

#include "advice/AdviceScores.h"
#include "advice/ComposeAdvice.h"
#include "common/Rounding.h"
#include "model/AssessmentCode.h"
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

report::ReportData ReportDataFor(const DocumentRequest& request, const report::PageScale& scale) {
  const RiskModel::Assessment& assessment = request.assessment;
  report::ReportData data;
  for (std::size_t i = 0; i < data.scoreText.size(); ++i)
    data.scoreText[i] = QString::fromStdString(assessment.scores[i]);
  data.countryText = QString::fromUtf8(RiskModel::ChoiceCaption(assessment.country));
  data.groupText = QString::fromUtf8(RiskModel::ChoiceCaption(assessment.group));
  data.sector = RiskModel::PercentsBySector(request.result);
  for (std::size_t i = 0; i < data.sector.size(); ++i)
    data.percentText[i] = QString::fromStdString(RoundedPercentText(data.sector[i]));
  data.name = request.notes.name;
  data.ident = request.notes.ident;
  data.date = request.notes.date;
  data.examiner = request.notes.examiner;
  data.lines = request.notes.lines;
  data.assessmentCode = AssessmentCodeOf(request);
  data.scale = scale;
  return data;
}

}  // namespace app
