#include "app/session/PatientSession.h"

#include <utility>

#include <QDate>

#include "common/Factors.h"

namespace app {

std::chrono::year_month_day Today() {
  const QDate today = QDate::currentDate();
  return std::chrono::year_month_day{std::chrono::year{today.year()},
                                     std::chrono::month{static_cast<unsigned>(today.month())},
                                     std::chrono::day{static_cast<unsigned>(today.day())}};
}

bool HoldsEnteredData(const RiskModel::ScoreTexts& scores, const RiskModel::VisitNotes& notes) {
  for (std::size_t i = 0; i < scores.size(); ++i)
    if (scores[i] != kFactors[i].startText)
      return true;
  return !notes.IsEmpty();
}

PatientSession::PatientSession(QObject* parent) : QObject(parent) {}

std::uint8_t PatientSession::SetScore(std::uint8_t factor, const std::string& text) {
  const std::uint8_t missing = store_.SetScore(factor, text);
  emit AssessmentChanged();
  return missing;
}

void PatientSession::SetCountryChoice(std::uint8_t choice) {
  store_.SetCountryChoice(choice);
  emit AssessmentChanged();
}

void PatientSession::SetGroupChoice(std::uint8_t choice) {
  store_.SetGroupChoice(choice);
  emit AssessmentChanged();
}

RiskModel::Assessment PatientSession::CurrentAssessment(std::chrono::year_month_day day) const {
  RiskModel::Assessment assessment;
  assessment.scores = store_.StoredScores();
  assessment.country = store_.CountryChoice();
  assessment.group = store_.GroupChoice();
  assessment.date = day;
  return assessment;
}

RiskModel::Visit PatientSession::CurrentVisit(std::chrono::year_month_day today) const {
  return {CurrentAssessment(RiskModel::VisitDay(notes_.dateText, today)), notes_};
}

void PatientSession::SetNotes(const RiskModel::VisitNotes& notes) {
  notes_ = notes;
  emit NotesChanged();
}

void PatientSession::SetPrevious(const std::optional<RiskModel::Assessment>& previous) {
  previous_ = previous;
  emit PreviousChanged();
}

void PatientSession::SetHistory(std::vector<RiskModel::Visit> history) {
  history_ = std::move(history);
  emit HistoryChanged();
}

void PatientSession::Open(const RiskModel::Assessment& opened) {
  // The choices before the scores that they adjust.
  store_.SetCountryChoice(opened.country);
  store_.SetGroupChoice(opened.group);
  for (std::uint8_t factor = 1; factor <= kFactorCount; ++factor)
    store_.SetScore(factor, opened.scores[factor - 1]);
  emit AssessmentChanged();
  emit AssessmentOpened(opened);
  SetPrevious(opened);
}

void PatientSession::SetLink(const RecordLink& link) {
  link_ = link;
}

void PatientSession::StartNewPatient() {
  notes_ = {};
  saved_.reset();
  link_ = {};
  emit NotesChanged();
  SetPrevious(std::nullopt);
  SetHistory({});
}

PatientSession::Saved PatientSession::Current() const {
  return {store_.StoredScores(), store_.CountryChoice(), store_.GroupChoice(), notes_};
}

bool PatientSession::HoldsUnsavedData() const {
  if (!HoldsEnteredData(store_.StoredScores(), notes_))
    return false;
  return !(saved_ && *saved_ == Current());
}

void PatientSession::MarkSaved() {
  saved_ = Current();
}

}  // namespace app
