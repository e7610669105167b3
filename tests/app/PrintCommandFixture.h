#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QString>

#include "app/commands/PrintCommand.h"
#include "app/documents/DocumentRequest.h"
#include "common/Factors.h"
#include "model/Assessment.h"
#include "model/Patient.h"
#include "model/RiskModel.h"
#include "platform/PrinterService.h"

// What the print command tests share: the scores entered as the main window enters them, into
// a factor store and into the assessment taken of it, the request the window builds from that.
namespace print_test {

inline void EnterScores(const std::array<const char*, kFactorCount>& scores,
                        RiskModel::FactorStore& store, RiskModel::Assessment& assessment) {
  for (int f = 1; f <= kFactorCount; ++f) {
    assessment.scores[f - 1] = scores[f - 1];
    store.SetScore(static_cast<std::uint8_t>(f), scores[f - 1]);
  }
  assessment.country = store.CountryChoice();
  assessment.group = store.GroupChoice();
}

// The documents' request for the assessment and the notes, with the advice composed into
// `advice` and printed as composed, one row per line.
inline app::DocumentRequest RequestFor(const RiskModel::Assessment& assessment,
                                       const RiskModel::VisitNotes& notes,
                                       std::vector<std::string>& advice) {
  app::DocumentRequest request;
  request.assessment = assessment;
  const std::optional<RiskModel::SectorResult> result = RiskModel::ResultOf(assessment);
  if (!result)
    throw std::logic_error("the assessment of a print test computes no result");
  request.result = *result;
  request.notes = notes;
  advice = app::AdviceFor(assessment, request.result);
  for (const std::string& line : advice)
    request.adviceLines.append(QString::fromStdString(line));
  return request;
}

// The example patient of the print tests: the standard sample in a high-risk group, the scores,
// and all four identification texts.
inline void EnterExamplePatient(const std::array<const char*, kFactorCount>& scores,
                                RiskModel::FactorStore& store, RiskModel::Assessment& assessment,
                                RiskModel::VisitNotes& notes) {
  store.Reset();
  store.SetCountryChoice(RiskModel::kStandardSample);
  store.SetGroupChoice(RiskModel::kHighRisk);
  EnterScores(scores, store, assessment);
  notes.patient.name = "Paciente Exemplo";
  notes.patient.ident = "0042";
  notes.dateText = "22/12/2026";
  notes.examiner = "Examinador Exemplo";
}

// The printers of a test that prints on recording printers: one installed, the default,
// "Impressora de teste", each print opened by `open`.
inline platform::Printers TestPrinters(platform::PrinterFactory open) {
  return {[] {
            return platform::InstalledPrinters{{QStringLiteral("Impressora de teste")},
                                               QStringLiteral("Impressora de teste")};
          },
          std::move(open)};
}

}  // namespace print_test
