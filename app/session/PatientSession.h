#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QObject>

#include "model/Assessment.h"
#include "model/Patient.h"
#include "model/RiskModel.h"

namespace app {

// The day today is, on the computer's clock and in its time zone.
std::chrono::year_month_day Today();

// Whether a new patient would discard what the user entered: a score that is not its start text
// (the blank, and "1" for the clinical judgement), or any note.
bool HoldsEnteredData(const RiskModel::ScoreTexts& scores, const RiskModel::VisitNotes& notes);

// The patient the main window works on: the factor store with the current scores and choices, the
// visit's notes, the assessment opened to compare with, and what was last saved. It is the one
// place of this state: the window's controls write through it, and the chart, the commands and
// the documents read from it. Each change is signalled. Two sessions are independent of each
// other.
class PatientSession : public QObject {
  Q_OBJECT

 public:
  explicit PatientSession(QObject* parent = nullptr);

  // --- The assessment: the factor store ---
  const RiskModel::FactorStore& Store() const { return store_; }
  // A score as the score field checked it (entry number 1..kFactorCount); returns the count of
  // factors not given.
  std::uint8_t SetScore(std::uint8_t factor, const std::string& text);
  void SetCountryChoice(std::uint8_t choice);
  void SetGroupChoice(std::uint8_t choice);
  // What is assessed now: the scores and choices the store holds (those the chart shows), dated
  // `day`.
  RiskModel::Assessment CurrentAssessment(std::chrono::year_month_day day) const;
  // The visit now: the current assessment, dated the notes' day when they give one within the
  // code's days, else `today`, with the notes.
  RiskModel::Visit CurrentVisit(std::chrono::year_month_day today) const;

  // --- The notes ---
  const RiskModel::VisitNotes& Notes() const { return notes_; }
  void SetNotes(const RiskModel::VisitNotes& notes);

  // --- The assessment opened to compare with, kept until a new patient ---
  const std::optional<RiskModel::Assessment>& Previous() const { return previous_; }
  void SetPrevious(const std::optional<RiskModel::Assessment>& previous);

  // --- The patient's visits stored in the record, kept until a new patient ---
  // In date order; empty while the patient is not in the record. The patients' window sets it
  // when it opens a stored visit or starts a new assessment of a stored patient, and again after a
  // store; the documents' request takes it for the trend page.
  const std::vector<RiskModel::Visit>& History() const { return history_; }
  void SetHistory(std::vector<RiskModel::Visit> history);

  // --- Opening and starting afresh ---
  // Makes the assessment the current one and the previous one. The store takes its choices and
  // scores; AssessmentOpened then lets the window's controls follow.
  void Open(const RiskModel::Assessment& opened);
  // A new patient: empty notes, no previous assessment, no history, nothing saved. The new-patient
  // command puts the score fields back to their start texts through the ordinary score road and the
  // group on the standard sample.
  void StartNewPatient();

  // --- Of whom in the patient's record ---
  // Which patient of the record the current assessment is of, which stored version of a visit it
  // is (opened or last stored), and whether the next store corrects that version. The keys are
  // the record's own (0 for none); a new patient forgets them.
  struct RecordLink {
    std::int64_t patient = 0;
    std::int64_t version = 0;
    bool correcting = false;

    friend bool operator==(const RecordLink&, const RecordLink&) = default;
  };
  const RecordLink& Link() const { return link_; }
  void SetLink(const RecordLink& link);

  // --- What was last saved ---
  // Whether anything entered would be lost: scores or notes entered and not as last saved.
  bool HoldsUnsavedData() const;
  // The current scores, choices and notes are now in a file the user saved, or in the record.
  void MarkSaved();

 signals:
  // A score or a choice reached the store.
  void AssessmentChanged();
  // An assessment was opened: the controls show its choices and scores.
  void AssessmentOpened(const RiskModel::Assessment& opened);
  void NotesChanged();
  void PreviousChanged();
  void HistoryChanged();

 private:
  // What a save keeps: the inputs of the assessment and the notes.
  struct Saved {
    RiskModel::ScoreTexts scores;
    std::uint8_t country = 0;
    std::uint8_t group = 0;
    RiskModel::VisitNotes notes;

    friend bool operator==(const Saved&, const Saved&) = default;
  };
  Saved Current() const;

  RiskModel::FactorStore store_;
  RiskModel::VisitNotes notes_;
  std::optional<RiskModel::Assessment> previous_;
  std::vector<RiskModel::Visit> history_;
  std::optional<Saved> saved_;
  RecordLink link_;
};

}  // namespace app
