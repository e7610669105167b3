#include "batch/Fhir.h"

#include <cstdio>

namespace batch {

namespace {

void AppendJsonString(std::string_view text, std::string& out) {
  out.push_back('"');
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          out += escaped;
        } else {
          out.push_back(c);
        }
    }
  }
  out.push_back('"');
}

struct Prediction {
  const char* code;
  const char* text;
  double RiskModel::SectorResult::*percent;
};

constexpr Prediction kPredictions[] = {
    {"chance", "Chance de evitar novas cáries", &RiskModel::SectorResult::Chance},
    {"dieta", "Dieta", &RiskModel::SectorResult::Diet},
    {"bacteria", "Bactérias", &RiskModel::SectorResult::Bacteria},
    {"suscetibilidade", "Suscetibilidade", &RiskModel::SectorResult::Susceptibility},
    {"circunstancias", "Circunstâncias", &RiskModel::SectorResult::Circumstances},
};

}  // namespace

std::string ProbabilityText(double percent) {
  std::string digits;
  AppendPercent(percent < 0 ? 0 : percent, '.', digits);
  const std::size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  if (whole.size() < 3)
    whole.insert(whole.begin(), 3 - whole.size(), '0');
  std::string text(whole, 0, whole.size() - 2);
  text.push_back('.');
  text.append(whole, whole.size() - 2, 2);
  text.append(digits, point + 1, std::string::npos);
  return text;
}

void AppendFhirRiskAssessment(const RowOutcome& outcome, std::string_view identification,
                              std::size_t row, std::string& out) {
  const RiskModel::SectorResult& result = *outcome.result;
  out += R"({"resourceType":"RiskAssessment","id":"linha-)";
  out += std::to_string(row);
  out += R"(","identifier":[{"system":"urn:odontorisco:codigo-da-avaliacao","value":)";
  AppendJsonString(outcome.code.View(), out);
  out += R"(}],"status":"final","code":{"text":"Risco de cárie"},"subject":)";
  if (identification.find_first_not_of(" \t") != std::string_view::npos) {
    out += R"({"identifier":{"value":)";
    AppendJsonString(identification, out);
    out += "}}";
  } else {
    out += R"({"display":"linha )";
    out += std::to_string(row);
    out += "\"}";
  }
  char date[16];
  const auto& day = outcome.date;
  std::snprintf(date, sizeof date, "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  out += R"(,"occurrenceDateTime":")";
  out += date;
  out += R"(","method":{"text":"Odontorisco"},"contained":[)";
  bool first = true;
  std::string basis;
  for (const FactorFacts& facts : kFactors) {
    const std::optional<int> score =
        outcome.scores[static_cast<std::size_t>(NumberOf(facts.factor) - 1)];
    if (!score)
      continue;
    const std::string_view column = ColumnName(ScoreColumn(facts.factor));
    if (!first) {
      out.push_back(',');
      basis.push_back(',');
    }
    first = false;
    out += R"({"resourceType":"Observation","id":")";
    out += column;
    out += R"(","status":"final","code":{"text":)";
    AppendJsonString(facts.caption, out);
    out += R"(},"valueInteger":)";
    out += std::to_string(*score);
    out += "}";
    basis += R"({"reference":"#)";
    basis += column;
    basis += "\"}";
  }
  out += R"(],"basis":[)";
  out += basis;
  out += R"(],"prediction":[)";
  first = true;
  for (const Prediction& prediction : kPredictions) {
    if (!first)
      out.push_back(',');
    first = false;
    out += R"({"outcome":{"coding":[{"system":"urn:odontorisco:setor","code":")";
    out += prediction.code;
    out += R"("}],"text":")";
    out += prediction.text;
    out += R"("},"probabilityDecimal":)";
    out += ProbabilityText(result.*prediction.percent);
    out += "}";
  }
  out += R"(]})";
}

}  // namespace batch
