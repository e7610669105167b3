#include "records/ExportJson.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/Assessment.h"
#include "model/AssessmentCode.h"

namespace records {
namespace {

using namespace std::chrono_literals;

RiskModel::Assessment AssessmentOn(std::chrono::year_month_day day, const char* scores) {
  RiskModel::Assessment assessment;
  for (std::size_t i = 0; i < assessment.scores.size(); ++i)
    assessment.scores[i] = std::string(1, scores[i]);
  assessment.country = 1;
  assessment.group = 3;
  assessment.date = day;
  return assessment;
}

StoredVisit VisitOf(VisitKey key, std::optional<VisitKey> corrects,
                    const RiskModel::Assessment& assessment, const char* examiner) {
  StoredVisit visit;
  visit.key = key;
  visit.patient = 9007199254740993;
  visit.corrects = corrects;
  visit.visit.assessment = assessment;
  visit.visit.notes.patient.name = "Ana \"Aninha\" Fictícia";
  visit.visit.notes.patient.ident = "P-0042";
  visit.visit.notes.dateText = "10/05/2026";
  visit.visit.notes.examiner = examiner;
  visit.visit.notes.comments = {"Escova duas vezes ao dia.", "", "Retorno em 6 meses\\ok"};
  visit.code = RiskModel::EncodeAssessment(assessment).value_or("");
  visit.storedAt = 1798880682;  // 2027-01-02T09:04:42Z
  visit.storedBy = "recepcao";
  return visit;
}

// A patient whose key needs all 63 bits (a double would round it), with two visits, the first
// corrected once; one score not given.
struct Fixture {
  StoredPatient patient;
  std::vector<StoredVisit> visits;
  Fixture() {
    patient.key = 9007199254740993;  // 2^53 + 1
    patient.data.name = "Ana \"Aninha\" Fictícia";
    patient.data.ident = "P-0042";
    patient.data.cpf = "52998224725";
    patient.data.cns = "898001073005358";
    patient.data.birth = 2015y / 3 / 14;
    patient.storedAt = 1798880682;
    visits.push_back(VisitOf(4611686018427387904, std::nullopt,
                             AssessmentOn(2026y / 5 / 10, "2132 21211"), "Dra. Exemplo"));
    visits.push_back(VisitOf(77, 4611686018427387904, AssessmentOn(2026y / 5 / 10, "2132121211"),
                             "Dra. Exemplo"));
    visits.push_back(
        VisitOf(78, std::nullopt, AssessmentOn(2026y / 11 / 20, "1021010100"), "Dr. Modelo"));
  }
};

void ExpectSameVisit(const StoredVisit& read, const StoredVisit& written) {
  EXPECT_EQ(read.key, written.key);
  EXPECT_EQ(read.patient, written.patient);
  EXPECT_EQ(read.corrects, written.corrects);
  EXPECT_EQ(read.visit, written.visit);
  EXPECT_EQ(read.code, written.code);
  EXPECT_EQ(read.storedAt, written.storedAt);
  EXPECT_EQ(read.storedBy, written.storedBy);
}

TEST(ExportJson, ReadsBackEveryVersionAsWritten) {
  const Fixture fixture;
  const std::string json = PatientRecordJson(fixture.patient, fixture.visits);
  const std::optional<PatientRecordCopy> read = ReadPatientRecordJson(json);
  ASSERT_TRUE(read.has_value()) << json;
  EXPECT_EQ(read->patient.key, fixture.patient.key);
  EXPECT_EQ(read->patient.data, fixture.patient.data);
  EXPECT_EQ(read->patient.storedAt, fixture.patient.storedAt);
  ASSERT_EQ(read->visits.size(), fixture.visits.size());
  for (std::size_t i = 0; i < fixture.visits.size(); ++i)
    ExpectSameVisit(read->visits[i], fixture.visits[i]);

  // No birth date and no visits.
  StoredPatient unborn = fixture.patient;
  unborn.data.birth.reset();
  const std::optional<PatientRecordCopy> bare =
      ReadPatientRecordJson(PatientRecordJson(unborn, {}));
  ASSERT_TRUE(bare.has_value());
  EXPECT_EQ(bare->patient.data, unborn.data);
  EXPECT_TRUE(bare->visits.empty());
}

TEST(ExportJson, WritesWhatTheFormatDescribes) {
  const Fixture fixture;
  const std::string json = PatientRecordJson(fixture.patient, fixture.visits);
  const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
  EXPECT_EQ(root["formato"].toInt(), 1);
  EXPECT_EQ(root["paciente"]["chave"].toString(), "9007199254740993");
  EXPECT_EQ(root["paciente"]["nascimento"].toString(), "2015-03-14");
  EXPECT_EQ(root["paciente"]["guardado_em"].toString(), "2027-01-02T09:04:42Z");

  const QJsonArray visits = root["avaliacoes"].toArray();
  ASSERT_EQ(visits.size(), 3);
  const QJsonObject correction = visits[1].toObject();
  EXPECT_EQ(correction["corrige"].toString(), "4611686018427387904");
  EXPECT_TRUE(visits[0].toObject()["corrige"].isNull());
  EXPECT_EQ(correction["guardada_por"].toString(), "recepcao");

  const QJsonObject assessment = correction["avaliacao"].toObject();
  EXPECT_EQ(assessment["data"].toString(), "2026-05-10");
  EXPECT_EQ(assessment["pais_area"]["nome"].toString(), "Amostra padrão");
  EXPECT_EQ(assessment["grupo"]["valor"].toInt(), 3);
  EXPECT_EQ(assessment["grupo"]["nome"].toString(), "Alto risco");
  const QJsonArray scores = assessment["escores"].toArray();
  ASSERT_EQ(scores.size(), 10);
  EXPECT_EQ(scores[0]["fator"].toInt(), 1);
  EXPECT_EQ(scores[0]["nome"].toString(), "Experiência de cárie");
  EXPECT_EQ(scores[0]["escore"].toInt(), 2);
  EXPECT_TRUE(visits[0]["avaliacao"]["escores"][4]["escore"].isNull());  // not given

  // The five percentages as the window shows them, two decimals, adding up to 100.
  const std::optional<RiskModel::SectorResult> result =
      RiskModel::ResultOf(fixture.visits[1].visit.assessment);
  ASSERT_TRUE(result.has_value());
  const QJsonArray sectors = assessment["percentuais"].toArray();
  ASSERT_EQ(sectors.size(), 5);
  EXPECT_EQ(sectors[0]["setor"].toString(), "Possibilidade real de evitar novas cavidades");
  EXPECT_NEAR(sectors[0]["percentual"].toDouble(), result->Chance, 0.005);
  EXPECT_NEAR(sectors[4]["percentual"].toDouble(), result->Circumstances, 0.005);
  double sum = 0;
  for (const QJsonValue sector : sectors) {
    const double percent = sector.toObject()["percentual"].toDouble();
    EXPECT_DOUBLE_EQ(percent * 100, std::round(percent * 100));
    sum += percent;
  }
  EXPECT_NEAR(sum, 100, 0.03);
  EXPECT_EQ(assessment["codigo"].toString().toStdString(), fixture.visits[1].code);

  const QJsonObject notes = correction["anotacoes"].toObject();
  EXPECT_EQ(notes["examinador"].toString(), "Dra. Exemplo");
  EXPECT_EQ(notes["comentarios"].toArray().size(), 3);
}

TEST(ExportJson, NoPercentagesWhereTheModelGivesNone) {
  Fixture fixture;
  fixture.visits[2].visit.assessment.country = 0;  // not chosen
  const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(PatientRecordJson(
                                                       fixture.patient, fixture.visits)))
                               .object();
  const QJsonObject assessment = root["avaliacoes"][2]["avaliacao"].toObject();
  EXPECT_TRUE(assessment["percentuais"].isNull());
  EXPECT_EQ(assessment["pais_area"]["valor"].toInt(), 0);
  EXPECT_EQ(assessment["pais_area"]["nome"].toString(), "");
}

TEST(ExportJson, RefusesWhatItDidNotWrite) {
  const Fixture fixture;
  const std::string json = PatientRecordJson(fixture.patient, fixture.visits);
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string changed = json;
    const std::size_t at = changed.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return changed.replace(at, from.size(), to);
  };
  struct Case {
    const char* what;
    std::string json;
  };
  const Case cases[] = {
      {"no JSON", "Ana Fictícia"},
      {"cut short", json.substr(0, json.size() / 2)},
      {"a JSON array", "[1, 2]"},
      {"a later format", replaced("\"formato\": 1", "\"formato\": 2")},
      {"no format", replaced("\"formato\": 1", "\"outro\": 1")},
      {"a key as a number", replaced("\"9007199254740993\"", "9007199254740993")},
      {"a key that is no number", replaced("\"9007199254740993\"", "\"90071x\"")},
      {"a score beyond its scale", replaced("\"escore\": 2", "\"escore\": 7")},
      {"no such day", replaced("\"2026-05-10\"", "\"2026-02-30\"")},
      {"a time without its zone", replaced("\"2027-01-02T09:04:42Z\"", "\"2027-01-02T09:04:42\"")},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadPatientRecordJson(c.json), std::nullopt) << c.what;
}

}  // namespace
}  // namespace records
