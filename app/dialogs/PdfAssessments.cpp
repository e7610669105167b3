#include "app/dialogs/PdfAssessments.h"

#include <array>
#include <optional>
#include <string>

#include "platform/EnteredText.h"
#include "platform/PdfIdentity.h"
#include "report/PrintReport.h"

namespace {

std::string Cleaned(const QString& text, int maxCharacters) {
  return platform::LeftCharacters(platform::SingleLineText(text), maxCharacters).toStdString();
}

}  // namespace

QString ShownPatient(const RiskModel::Patient& patient) {
  return QString::fromStdString(patient.name.empty() ? patient.ident : patient.name);
}

QStringList PdfPatientLabels() {
  const std::array<QString, 4>& labels = report::IdentificationLabels();
  return {labels[0], labels[1], labels[3]};
}

RiskModel::VisitNotes PatientFromFile(const QString& name, const QString& ident,
                                      const QString& examiner) {
  RiskModel::VisitNotes patient;
  patient.patient.name = Cleaned(name, RiskModel::Patient::kNameMax);
  patient.patient.ident = Cleaned(ident, RiskModel::Patient::kIdentMax);
  patient.examiner = Cleaned(examiner, RiskModel::VisitNotes::kExaminerMax);
  return patient;
}

std::vector<PdfAssessment> AssessmentsIn(const platform::PdfScan& scan) {
  const std::optional<platform::PdfIdentity> saved = platform::IdentityInXmp(scan.metadata);
  std::vector<PdfAssessment> found;
  for (const platform::PdfCodePage& printed : scan.codes) {
    PdfAssessment assessment;
    assessment.code = printed.code;
    assessment.page = printed.page;
    if (saved && saved->code == printed.code) {
      assessment.patient = PatientFromFile(saved->name, saved->ident, saved->examiner);
    } else if (printed.values.size() >= 3) {
      assessment.patient = PatientFromFile(printed.values[0], printed.values[1], printed.values[2]);
    }
    found.push_back(assessment);
  }
  if (found.empty() && saved) {
    PdfAssessment assessment;
    assessment.code = saved->code;
    assessment.patient = PatientFromFile(saved->name, saved->ident, saved->examiner);
    found.push_back(assessment);
  }
  return found;
}
