#pragma once

#include <array>
#include <cstdint>

#include <QString>

#include "app/commands/PrintCommand.h"
#include "common/Factors.h"
#include "model/RiskModel.h"
#include "report/PatientNotes.h"

// What the print command tests share: the scores entered as the main window enters them, into
// the model and into the field texts the command reads.
namespace print_test {

inline void EnterScores(const std::array<const char*, kFactorCount>& scores,
                        app::PrintFieldTexts& fields) {
  for (int f = 1; f <= kFactorCount; ++f) {
    fields.scoreText[f - 1] = QString::fromLatin1(scores[f - 1]);
    RiskModel::SetScore(static_cast<std::uint8_t>(f), scores[f - 1]);
  }
}

// An advice memo kept in a plain list of lines, displayed as stored.
inline app::AdviceMemo MemoOn(std::vector<std::string>& lines) {
  return {[&lines](const std::vector<std::string>& composed) { lines = composed; },
          [&lines] {
            QStringList shown;
            for (const std::string& line : lines)
              shown.append(QString::fromStdString(line));
            return shown;
          }};
}

// The example patient of the print tests: the standard sample in a high-risk group, the scores,
// and all four identification texts.
inline void EnterExamplePatient(const std::array<const char*, kFactorCount>& scores,
                                app::PrintFieldTexts& fields, PatientNotes& notes) {
  RiskModel::Reset();
  RiskModel::SetCountryChoice(RiskModel::kStandardSample);
  RiskModel::SetGroupChoice(RiskModel::kHighRisk);
  EnterScores(scores, fields);
  fields.countryText = QStringLiteral(" Amostra padrão");
  fields.groupText = QStringLiteral(" Alto risco");
  notes.name = QStringLiteral("Paciente Exemplo");
  notes.ident = QStringLiteral("0042");
  notes.date = QStringLiteral("22/12/2026");
  notes.examiner = QStringLiteral("Examinador Exemplo");
}

}  // namespace print_test
