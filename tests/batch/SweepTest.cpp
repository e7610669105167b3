// The batch's results are the main window's, bit for bit, over a sample of the model's sweep of
// every complete score set, with every pair of choices and with scores not given.
#include <QByteArray>

#include <gtest/gtest.h>

#include <cstring>

#include "BatchTestSupport.h"
#include "batch/Columns.h"
#include "batch/RowAssessment.h"

namespace {

using namespace batch_test;

constexpr int kScoreSets = 589824;  // 4^8 * 3^2 complete score sets
constexpr int kStep = 41;           // the sample: every 41st set, about 14,400

// The scores of one set by factor number, with up to three of them not given.
RiskModel::ScoreTexts ScoresOf(int index) {
  RiskModel::ScoreTexts scores;
  int rest = index;
  for (const FactorFacts& facts : kFactors) {
    const int range = facts.maximum + 1;
    scores[static_cast<std::size_t>(NumberOf(facts.factor) - 1)] = std::to_string(rest % range);
    rest /= range;
  }
  const int blanks = (index / kStep) % 4;
  for (int b = 0; b < blanks; ++b)
    scores[static_cast<std::size_t>((index / 7 + 3 * b) % kFactorCount)] = " ";
  return scores;
}

TEST(SweepSample, EveryRowBitForBitAsTheWindowsStore) {
  QByteArray csv =
      "experiencia_carie;doencas_relacionadas;dieta_conteudo;dieta_frequencia;placa;mutans;fluor;"
      "secrecao_salivar;capacidade_tampao;avaliacao_clinica;pais_area;grupo\n";
  std::vector<std::pair<RiskModel::ScoreTexts, int>> sample;
  for (int index = 0; index < kScoreSets; index += kStep) {
    const RiskModel::ScoreTexts scores = ScoresOf(index);
    const int choices = index % 9;
    sample.emplace_back(scores, choices);
    for (const std::string& score : scores)
      csv += (score == " " ? std::string() : score) + ";";
    csv += std::to_string(choices / 3 + 1) + ";" + std::to_string(choices % 3 + 1) + "\n";
  }
  BatchOver run;
  ASSERT_EQ(run.Over(csv).ExitCode(), 0);
  const auto records = RecordsOf(ReadAll(run.output), ';', batch::Encoding::Utf8);
  ASSERT_EQ(records.size(), sample.size() + 1);
  std::size_t differences = 0;
  for (std::size_t i = 0; i < sample.size(); ++i) {
    const auto& [scores, choices] = sample[i];
    const auto country = static_cast<std::uint8_t>(choices / 3 + 1);
    const auto group = static_cast<std::uint8_t>(choices % 3 + 1);
    const WindowResult window = WindowComputes(scores, country, group, kToday, ',');
    const std::vector<std::string>& row = records[i + 1];
    bool same = row.size() == 21 && row[17] == BracketName(BracketOf(window.percents[0])) &&
                row[19] == window.code && row[20].empty();
    for (std::size_t k = 0; k < 5 && same; ++k)
      same = row[12 + k] == window.texts[k];

    // The row's unrounded result, bit for bit.
    batch::Record record;
    record.fieldCount = kFactorCount + 2;
    record.fields.resize(record.fieldCount);
    for (std::size_t k = 0; k < static_cast<std::size_t>(kFactorCount); ++k)
      record.fields[k] = scores[k] == " " ? "" : scores[k];
    record.fields[10] = std::to_string(country);
    record.fields[11] = std::to_string(group);
    std::vector<std::string> header(records[0].begin(), records[0].begin() + 12);
    const batch::RowOutcome outcome =
        batch::AssessRow(record, batch::ReadHeader(header, header.size()).map, kToday);
    same = same && outcome.result;
    if (same) {
      const double mine[5] = {outcome.result->Chance, outcome.result->Diet,
                              outcome.result->Bacteria, outcome.result->Susceptibility,
                              outcome.result->Circumstances};
      same = std::memcmp(mine, window.percents.data(), sizeof mine) == 0;
    }
    if (!same && ++differences <= 5)
      ADD_FAILURE() << "row " << i + 1 << " differs from the window's: " << row[12] << " "
                    << window.texts[0] << " " << row[19] << " " << window.code << " " << row.size();
  }
  EXPECT_EQ(differences, 0u);
}

}  // namespace
