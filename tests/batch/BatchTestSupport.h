#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "batch/BatchRun.h"
#include "batch/Csv.h"
#include "model/AssessmentCode.h"
#include "model/RiskModel.h"

namespace batch_test {

inline constexpr std::chrono::year_month_day kToday{std::chrono::year{2026}, std::chrono::month{6},
                                                    std::chrono::day{15}};

inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return file.readAll();
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// The records of a file the batch wrote, as UTF-8 fields.
inline std::vector<std::vector<std::string>> RecordsOf(QByteArray bytes, char separator,
                                                       batch::Encoding encoding) {
  if (bytes.startsWith("\xEF\xBB\xBF"))
    bytes.remove(0, 3);
  std::string text;
  const std::string_view raw(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (encoding == batch::Encoding::Windows1252)
    batch::AppendWindows1252AsUtf8(raw, text);
  else
    text.assign(raw);
  batch::RecordReader reader(separator);
  reader.Feed(text, true);
  batch::Record record;
  std::vector<std::vector<std::string>> records;
  while (reader.Next(record))
    records.emplace_back(record.fields.begin(),
                         record.fields.begin() + static_cast<std::ptrdiff_t>(record.fieldCount));
  return records;
}

// What the main window's factor store computes for the scores (texts by factor number, " " for
// one not given) and the choices, as the output writes it: the five percentages with two
// decimals and the decimal mark, the bracket is left to the caller.
struct WindowResult {
  std::array<double, 5> percents{};
  std::array<std::string, 5> texts;
  std::string code;
};

inline WindowResult WindowComputes(const RiskModel::ScoreTexts& scores, std::uint8_t country,
                                   std::uint8_t group, std::chrono::year_month_day date,
                                   char decimalMark) {
  RiskModel::FactorStore store;
  store.Reset();
  // As the window does it: the selectors' choices, then the scores typed one by one, each
  // recomputing the result.
  store.SetCountryChoice(country);
  store.SetGroupChoice(group);
  for (std::uint8_t factor = 1; factor <= kFactorCount; ++factor)
    store.SetScore(factor, scores[factor - 1]);
  WindowResult result;
  result.percents = {store.ChancePercent(), store.DietPercent(), store.BacteriaPercent(),
                     store.SusceptibilityPercent(), store.CircumstancesPercent()};
  for (std::size_t i = 0; i < 5; ++i) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", result.percents[i]);
    result.texts[i] = text;
    for (char& c : result.texts[i])
      if (c == '.')
        c = decimalMark;
  }
  RiskModel::Assessment assessment{store.StoredScores(), country, group, date};
  result.code = RiskModel::EncodeAssessment(assessment).value_or("?");
  return result;
}

// Runs the batch over `input` written to a temporary folder; the output's path in `output`.
struct BatchOver {
  QTemporaryDir dir;
  QString input = dir.filePath(QStringLiteral("entrada.csv"));
  QString output = dir.filePath(QStringLiteral("saida.csv"));
  std::vector<batch::RowError> errors;
  batch::RunReport report;

  batch::RunReport& Over(const QByteArray& bytes, batch::RunOptions options = {}) {
    WriteAll(input, bytes);
    options.input = input;
    options.output = output;
    options.today = kToday;
    report =
        batch::RunBatch(options, [this](const batch::RowError& error) { errors.push_back(error); });
    return report;
  }
};

}  // namespace batch_test
