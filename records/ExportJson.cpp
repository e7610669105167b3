#include "records/ExportJson.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <array>
#include <charconv>
#include <cstdio>

#include "common/Factors.h"
#include "common/Rounding.h"
#include "common/Sectors.h"
#include "model/Assessment.h"
#include "model/RiskModel.h"

namespace records {

namespace {

QString Text(const std::string& utf8) {
  return QString::fromStdString(utf8);
}
std::string Utf8(const QJsonValue& value) {
  return value.toString().toStdString();
}

// Keys are 63-bit numbers, beyond what a JSON reader holds exactly in a double: written as text.
QJsonValue KeyValue(std::int64_t key) {
  return Text(std::to_string(key));
}

std::optional<std::int64_t> KeyOf(const QJsonValue& value) {
  if (!value.isString())
    return std::nullopt;
  const std::string text = Utf8(value);
  std::int64_t key = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), key);
  if (error != std::errc() || end != text.data() + text.size() || text.empty())
    return std::nullopt;
  return key;
}

// A day as ISO 8601, "2026-05-10".
QJsonValue DayValue(std::chrono::year_month_day day) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%04d-%02u-%02u", static_cast<int>(day.year()),
                static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()));
  return QString::fromLatin1(text.data());
}

std::optional<std::chrono::year_month_day> DayOf(const QJsonValue& value) {
  int year = 0;
  unsigned month = 0;
  unsigned day = 0;
  char rest = 0;
  const std::string text = Utf8(value);
  if (std::sscanf(text.c_str(), "%4d-%2u-%2u%c", &year, &month, &day, &rest) != 3)
    return std::nullopt;
  const std::chrono::year_month_day read{std::chrono::year(year), std::chrono::month(month),
                                         std::chrono::day(day)};
  if (!read.ok())
    return std::nullopt;
  return read;
}

// When a row was stored, as ISO 8601 in UTC, "2027-01-02T09:04:42Z".
QJsonValue StoredAtValue(StoredAt when) {
  const std::chrono::sys_seconds moment{std::chrono::seconds(when)};
  const auto days = std::chrono::floor<std::chrono::days>(moment);
  const std::chrono::year_month_day day{days};
  const std::chrono::hh_mm_ss time{moment - days};
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%04d-%02u-%02uT%02d:%02d:%02dZ",
                static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                static_cast<unsigned>(day.day()), static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
  return QString::fromLatin1(text.data());
}

std::optional<StoredAt> StoredAtOf(const QJsonValue& value) {
  int year = 0;
  unsigned month = 0;
  unsigned day = 0;
  int hours = 0;
  int minutes = 0;
  int seconds = 0;
  char zone = 0;
  char rest = 0;
  const std::string text = Utf8(value);
  if (std::sscanf(text.c_str(), "%4d-%2u-%2uT%2d:%2d:%2d%c%c", &year, &month, &day, &hours,
                  &minutes, &seconds, &zone, &rest) != 7 ||
      zone != 'Z' || hours > 23 || minutes > 59 || seconds > 59 || hours < 0 || minutes < 0 ||
      seconds < 0)
    return std::nullopt;
  const std::chrono::year_month_day read{std::chrono::year(year), std::chrono::month(month),
                                         std::chrono::day(day)};
  if (!read.ok())
    return std::nullopt;
  const auto moment = std::chrono::sys_days(read) + std::chrono::hours(hours) +
                      std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
  return moment.time_since_epoch().count();
}

// The choice's caption as the selectors list it, without their leading blank.
QString ChoiceName(std::uint8_t choice) {
  std::string_view caption = RiskModel::ChoiceCaption(choice);
  if (!caption.empty() && caption.front() == ' ')
    caption.remove_prefix(1);
  return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

QJsonObject ChoiceObject(std::uint8_t choice) {
  QJsonObject object;
  object["valor"] = choice;
  object["nome"] = ChoiceName(choice);
  return object;
}

// Percentages with the two decimals the window shows.
double TwoDecimals(double percent) {
  return static_cast<double>(RoundHalfEven(percent * 100)) / 100;
}

QJsonObject AssessmentObject(const RiskModel::Assessment& assessment, const std::string& code) {
  QJsonObject object;
  object["data"] = DayValue(assessment.date);
  QJsonArray scores;
  for (const FactorFacts& facts : kFactors) {
    const std::string& score =
        assessment.scores[static_cast<std::size_t>(NumberOf(facts.factor) - 1)];
    QJsonObject entry;
    entry["fator"] = NumberOf(facts.factor);
    entry["nome"] = QString::fromUtf8(facts.caption);
    if (score.size() == 1 && score[0] >= '0' && score[0] <= '9')
      entry["escore"] = score[0] - '0';
    else
      entry["escore"] = QJsonValue::Null;
    scores.append(entry);
  }
  object["escores"] = scores;
  object["pais_area"] = ChoiceObject(assessment.country);
  object["grupo"] = ChoiceObject(assessment.group);
  if (const std::optional<RiskModel::SectorResult> result = RiskModel::ResultOf(assessment)) {
    const std::array<double, kSectorCount> percents = RiskModel::PercentsBySector(*result);
    QJsonArray sectors;
    for (const SectorFacts& facts : kSectors) {
      QJsonObject entry;
      entry["setor"] = QString::fromUtf8(facts.caption);
      entry["percentual"] = TwoDecimals(percents[static_cast<std::size_t>(IndexOf(facts.sector))]);
      sectors.append(entry);
    }
    object["percentuais"] = sectors;
  } else {
    object["percentuais"] = QJsonValue::Null;
  }
  object["codigo"] = Text(code);
  return object;
}

QJsonObject NotesObject(const RiskModel::VisitNotes& notes) {
  QJsonObject object;
  object["nome"] = Text(notes.patient.name);
  object["identificacao"] = Text(notes.patient.ident);
  object["data"] = Text(notes.dateText);
  object["examinador"] = Text(notes.examiner);
  QJsonArray comments;
  for (const std::string& line : notes.comments)
    comments.append(Text(line));
  object["comentarios"] = comments;
  return object;
}

QJsonObject PatientObject(const StoredPatient& patient) {
  QJsonObject object;
  object["chave"] = KeyValue(patient.key);
  object["nome"] = Text(patient.data.name);
  object["identificacao"] = Text(patient.data.ident);
  object["cpf"] = Text(patient.data.cpf);
  object["cns"] = Text(patient.data.cns);
  object["nascimento"] = patient.data.birth ? DayValue(*patient.data.birth) : QJsonValue::Null;
  object["guardado_em"] = StoredAtValue(patient.storedAt);
  return object;
}

QJsonObject VisitObject(const StoredVisit& visit) {
  QJsonObject object;
  object["chave"] = KeyValue(visit.key);
  object["corrige"] = visit.corrects ? KeyValue(*visit.corrects) : QJsonValue::Null;
  object["guardada_em"] = StoredAtValue(visit.storedAt);
  object["guardada_por"] = Text(visit.storedBy);
  object["avaliacao"] = AssessmentObject(visit.visit.assessment, visit.code);
  object["anotacoes"] = NotesObject(visit.visit.notes);
  return object;
}

std::optional<std::uint8_t> ChoiceOf(const QJsonValue& value) {
  const int choice = value.toObject()["valor"].toInt(-1);
  if (choice < 0 || choice > 3)
    return std::nullopt;
  return static_cast<std::uint8_t>(choice);
}

std::optional<RiskModel::Assessment> AssessmentOf(const QJsonObject& object) {
  RiskModel::Assessment assessment;
  const std::optional<std::chrono::year_month_day> date = DayOf(object["data"]);
  const QJsonArray scores = object["escores"].toArray();
  const std::optional<std::uint8_t> country = ChoiceOf(object["pais_area"]);
  const std::optional<std::uint8_t> group = ChoiceOf(object["grupo"]);
  if (!date || !country || !group || scores.size() != kFactorCount)
    return std::nullopt;
  assessment.date = *date;
  assessment.country = *country;
  assessment.group = *group;
  for (const QJsonValue value : scores) {
    const QJsonObject entry = value.toObject();
    const int factor = entry["fator"].toInt(0);
    if (factor < 1 || factor > kFactorCount)
      return std::nullopt;
    const QJsonValue score = entry["escore"];
    std::string& text = assessment.scores[static_cast<std::size_t>(factor - 1)];
    if (score.isNull()) {
      std::string blank(kBlankScore);  // assigned from a view, GCC 12 warns of overlap falsely
      text.swap(blank);
    } else {
      const int digit = score.toInt(-1);
      if (digit < 0 || digit > FactsOf(FactorNumbered(factor)).maximum)
        return std::nullopt;
      text = std::string(1, static_cast<char>('0' + digit));
    }
  }
  return assessment;
}

RiskModel::VisitNotes NotesOf(const QJsonObject& object) {
  RiskModel::VisitNotes notes;
  notes.patient.name = Utf8(object["nome"]);
  notes.patient.ident = Utf8(object["identificacao"]);
  notes.dateText = Utf8(object["data"]);
  notes.examiner = Utf8(object["examinador"]);
  for (const QJsonValue line : object["comentarios"].toArray())
    notes.comments.push_back(Utf8(line));
  return notes;
}

std::optional<StoredVisit> VisitOf(const QJsonObject& object) {
  StoredVisit visit;
  const std::optional<std::int64_t> key = KeyOf(object["chave"]);
  const std::optional<StoredAt> storedAt = StoredAtOf(object["guardada_em"]);
  const std::optional<RiskModel::Assessment> assessment =
      AssessmentOf(object["avaliacao"].toObject());
  if (!key || !storedAt || !assessment)
    return std::nullopt;
  if (!object["corrige"].isNull()) {
    visit.corrects = KeyOf(object["corrige"]);
    if (!visit.corrects)
      return std::nullopt;
  }
  visit.key = *key;
  visit.storedAt = *storedAt;
  visit.storedBy = Utf8(object["guardada_por"]);
  visit.visit.assessment = *assessment;
  visit.visit.notes = NotesOf(object["anotacoes"].toObject());
  visit.code = Utf8(object["avaliacao"].toObject()["codigo"]);
  return visit;
}

}  // namespace

std::string PatientRecordJson(const StoredPatient& patient,
                              const std::vector<StoredVisit>& everyVersion) {
  QJsonObject document;
  document["formato"] = kPatientRecordJsonFormat;
  document["paciente"] = PatientObject(patient);
  QJsonArray visits;
  for (const StoredVisit& visit : everyVersion)
    visits.append(VisitObject(visit));
  document["avaliacoes"] = visits;
  return QJsonDocument(document).toJson(QJsonDocument::Indented).toStdString();
}

std::optional<PatientRecordCopy> ReadPatientRecordJson(std::string_view json) {
  QJsonParseError error{};
  const QJsonDocument document =
      QJsonDocument::fromJson(QByteArray(json.data(), static_cast<qsizetype>(json.size())), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject())
    return std::nullopt;
  const QJsonObject root = document.object();
  if (root["formato"].toInt(0) != kPatientRecordJsonFormat)
    return std::nullopt;

  PatientRecordCopy copy;
  const QJsonObject patient = root["paciente"].toObject();
  const std::optional<std::int64_t> key = KeyOf(patient["chave"]);
  const std::optional<StoredAt> storedAt = StoredAtOf(patient["guardado_em"]);
  if (!key || !storedAt)
    return std::nullopt;
  copy.patient.key = *key;
  copy.patient.storedAt = *storedAt;
  copy.patient.data.name = Utf8(patient["nome"]);
  copy.patient.data.ident = Utf8(patient["identificacao"]);
  copy.patient.data.cpf = Utf8(patient["cpf"]);
  copy.patient.data.cns = Utf8(patient["cns"]);
  if (!patient["nascimento"].isNull()) {
    copy.patient.data.birth = DayOf(patient["nascimento"]);
    if (!copy.patient.data.birth)
      return std::nullopt;
  }
  for (const QJsonValue value : root["avaliacoes"].toArray()) {
    std::optional<StoredVisit> visit = VisitOf(value.toObject());
    if (!visit)
      return std::nullopt;
    visit->patient = copy.patient.key;
    copy.visits.push_back(*std::move(visit));
  }
  return copy;
}

}  // namespace records
