// The --fhir output: one HL7 FHIR R4 RiskAssessment per assessed row, checked against the
// resource's structure (its elements, the required ones, their types and invariants).
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1Char>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include "BatchTestSupport.h"
#include "batch/Fhir.h"

namespace {

using namespace batch_test;

// R4 RiskAssessment's elements, and those of the data types used in it.
const QSet<QString> kRiskAssessment = {"resourceType",
                                       "id",
                                       "meta",
                                       "implicitRules",
                                       "language",
                                       "text",
                                       "contained",
                                       "extension",
                                       "modifierExtension",
                                       "identifier",
                                       "basedOn",
                                       "parent",
                                       "status",
                                       "method",
                                       "code",
                                       "subject",
                                       "encounter",
                                       "occurrenceDateTime",
                                       "occurrencePeriod",
                                       "condition",
                                       "performer",
                                       "reasonCode",
                                       "reasonReference",
                                       "basis",
                                       "prediction",
                                       "mitigation",
                                       "note"};
const QSet<QString> kPrediction = {"id",
                                   "extension",
                                   "modifierExtension",
                                   "outcome",
                                   "probabilityDecimal",
                                   "probabilityRange",
                                   "qualitativeRisk",
                                   "relativeRisk",
                                   "whenPeriod",
                                   "whenRange",
                                   "rationale"};
const QSet<QString> kReference = {"id", "extension", "reference", "type", "identifier", "display"};
const QSet<QString> kIdentifier = {"id",     "extension", "use",    "type",
                                   "system", "value",     "period", "assigner"};
const QSet<QString> kCodeableConcept = {"id", "extension", "coding", "text"};
const QSet<QString> kCoding = {"id",   "extension", "system",      "version",
                               "code", "display",   "userSelected"};
const QSet<QString> kStatus = {"registered", "preliminary",      "final",  "amended", "corrected",
                               "cancelled",  "entered-in-error", "unknown"};

void ExpectOnly(const QJsonObject& object, const QSet<QString>& allowed, const char* what) {
  for (const QString& key : object.keys())
    EXPECT_TRUE(allowed.contains(key)) << what << " has no element " << key.toStdString();
}

void ExpectCodeableConcept(const QJsonValue& value, const char* what) {
  ASSERT_TRUE(value.isObject()) << what;
  ExpectOnly(value.toObject(), kCodeableConcept, what);
  EXPECT_TRUE(value.toObject().value("text").isString()) << what;
  for (const QJsonValue coding : value.toObject().value("coding").toArray()) {
    ASSERT_TRUE(coding.isObject()) << what;
    ExpectOnly(coding.toObject(), kCoding, what);
    EXPECT_TRUE(coding.toObject().value("code").isString()) << what;
  }
}

TEST(Fhir, OneR4RiskAssessmentPerAssessedRow) {
  BatchOver run;
  batch::RunOptions options;
  options.fhir = run.dir.filePath(QStringLiteral("saida.ndjson"));
  const QByteArray input =
      "nome;identificacao;data;experiencia_carie;doencas_relacionadas;dieta_conteudo;"
      "dieta_frequencia;placa;mutans;fluor;secrecao_salivar;capacidade_tampao;avaliacao_clinica\n"
      "A;\"C-1 \"\"x\"\"\";05/03/2026;2;1;2;2;2;2;2;1;1;1\n"
      "B;C-2;;2;1;2;2;2;9;2;1;1;1\n"
      "C;;31/12/2025;0;;0;0;0;0;;0;0;\n";
  ASSERT_EQ(run.Over(input, options).ExitCode(), 1);
  const QList<QByteArray> lines = ReadAll(options.fhir).split('\n');
  ASSERT_EQ(lines.size(), 3) << "two resources, each on its line, and the last line's end";
  EXPECT_TRUE(lines[2].isEmpty());
  const auto csv = RecordsOf(ReadAll(run.output), ';', batch::Encoding::Utf8);

  const char* dates[] = {"2026-03-05", "2025-12-31"};
  const std::size_t csvRows[] = {1, 3};
  for (int i = 0; i < 2; ++i) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(lines[i], &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonObject resource = document.object();
    ExpectOnly(resource, kRiskAssessment, "RiskAssessment");
    EXPECT_EQ(resource.value("resourceType").toString(), "RiskAssessment");
    EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9\\-\\.]{1,64}$")
                    .match(resource.value("id").toString())
                    .hasMatch());
    // Required: status (a code of its value set) and subject (a Reference).
    EXPECT_TRUE(kStatus.contains(resource.value("status").toString()));
    ASSERT_TRUE(resource.value("subject").isObject());
    const QJsonObject subject = resource.value("subject").toObject();
    ExpectOnly(subject, kReference, "subject");
    if (i == 0) {
      ExpectOnly(subject.value("identifier").toObject(), kIdentifier, "subject.identifier");
      EXPECT_EQ(subject.value("identifier").toObject().value("value").toString(), "C-1 \"x\"");
    } else {
      EXPECT_EQ(subject.value("display").toString(), "linha 3") << "no identification";
    }
    EXPECT_EQ(resource.value("occurrenceDateTime").toString(), dates[i]);
    for (const QJsonValue identifier : resource.value("identifier").toArray())
      ExpectOnly(identifier.toObject(), kIdentifier, "identifier");
    EXPECT_EQ(resource.value("identifier").toArray()[0].toObject().value("value").toString(),
              QString::fromStdString(csv[csvRows[i]][20]));
    ExpectCodeableConcept(resource.value("code"), "code");
    ExpectCodeableConcept(resource.value("method"), "method");

    // The given scores as basis: references to contained Observations (status, code, an
    // integer value), every contained resource referenced.
    const QJsonArray contained = resource.value("contained").toArray();
    const QJsonArray basis = resource.value("basis").toArray();
    EXPECT_EQ(basis.size(), i == 0 ? 10 : 7);
    EXPECT_EQ(basis.size(), contained.size());
    QSet<QString> ids;
    for (const QJsonValue value : contained) {
      const QJsonObject observation = value.toObject();
      EXPECT_EQ(observation.value("resourceType").toString(), "Observation");
      EXPECT_TRUE(kStatus.contains(observation.value("status").toString()));
      ExpectCodeableConcept(observation.value("code"), "Observation.code");
      EXPECT_TRUE(observation.value("valueInteger").isDouble());
      const double score = observation.value("valueInteger").toDouble();
      EXPECT_EQ(score, static_cast<int>(score));
      ids.insert(observation.value("id").toString());
    }
    for (const QJsonValue value : basis) {
      ExpectOnly(value.toObject(), kReference, "basis");
      const QString reference = value.toObject().value("reference").toString();
      EXPECT_TRUE(reference.startsWith('#') && ids.contains(reference.mid(1)))
          << reference.toStdString();
    }

    // Five predictions, probabilities as decimals 0..1 that are the CSV's percentages.
    const QJsonArray predictions = resource.value("prediction").toArray();
    ASSERT_EQ(predictions.size(), 5);
    const QRegularExpression decimal("\"probabilityDecimal\":([0-9.]+)");
    auto match = decimal.globalMatch(QString::fromUtf8(lines[i]));
    double total = 0;
    for (int k = 0; k < 5; ++k) {
      const QJsonObject prediction = predictions[k].toObject();
      ExpectOnly(prediction, kPrediction, "prediction");
      ExpectCodeableConcept(prediction.value("outcome"), "prediction.outcome");
      ASSERT_TRUE(prediction.value("probabilityDecimal").isDouble());
      const double p = prediction.value("probabilityDecimal").toDouble();
      EXPECT_GE(p, 0);
      EXPECT_LE(p, 1);
      total += p;
      ASSERT_TRUE(match.hasNext());
      QString written = match.next().captured(1);
      QString percent = QString::fromStdString(csv[csvRows[i]][13 + static_cast<std::size_t>(k)]);
      percent.remove(QLatin1Char(','));
      written.remove(QLatin1Char('.'));
      while (written.startsWith(QLatin1Char('0')) && written.size() > 1)
        written.remove(0, 1);
      while (percent.startsWith(QLatin1Char('0')) && percent.size() > 1)
        percent.remove(0, 1);
      EXPECT_EQ(written, percent) << "the decimal is the CSV's percentage over 100";
    }
    EXPECT_NEAR(total, 1.0, 0.0005);
  }
}

TEST(Fhir, ProbabilityIsThePercentageOverAHundredExactly) {
  EXPECT_EQ(batch::ProbabilityText(43.21), "0.4321");
  EXPECT_EQ(batch::ProbabilityText(5.074), "0.0507");
  EXPECT_EQ(batch::ProbabilityText(0.004), "0.0000");
  EXPECT_EQ(batch::ProbabilityText(100), "1.0000");
}

}  // namespace
