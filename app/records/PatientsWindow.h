#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <vector>

#include <QDialog>
#include <QString>

#include "model/Patient.h"
#include "records/Record.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;
class QTableView;
class QTableWidget;
class TComparison;
class TPatientList;
class TrendView;
namespace app {
class RecordAccess;
}

// "Pacientes": the record's patients, found as the search field is typed in (by a part of the
// name ignoring case and accents, the identification, CPF or CNS digits), and the chosen
// patient's visits with their trend. What comes from the record is shown as plain text.
//
// The window closes with what the user asked of the main window: kOpen (make the chosen visit
// current), kCorrect (the same, for a correction), kCompare (compare the current assessment with
// the chosen visit) or kNewAssessment (a new assessment of the chosen patient); Chosen... say of
// whom and which. Two visits chosen are compared here. The record's other commands (the
// patient's copy, the backups, the access log, the passphrase, the settings) run from here.
// When the record locks (idle time), the window closes.
//
// Controls, named for the tests: SearchEdit, FoundLabel, PatientList, VisitList, TrendView, and
// the buttons OpenButton, CompareButton, CompareTwoButton, NewAssessmentButton, CorrectButton,
// ExportButton, BackupButton, RestoreButton, AccessLogButton, PassphraseButton, SettingsButton,
// CloseButton.
class TPatients : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kOpen = 2;
  static constexpr int kCorrect = 3;
  static constexpr int kCompare = 4;
  static constexpr int kNewAssessment = 5;
  // The window's size at a scale of 1: on a 1366 x 768 screen at the scale the program fits it
  // (ScreenExtent), and on 1024 x 768 at scale 1.
  static constexpr int kWidth = 1000;
  static constexpr int kHeight = 620;

  TPatients(QWidget* parent, app::RecordAccess& access);
  ~TPatients() override;

  // Readies the window on the record (unlocked) before it is shown: the search empty and
  // focused, the whole list read anew (what other chairs stored on the clinic's server since it
  // was last shown; not while it stays open), and `show`'s history when given.
  // `currentHasResult` says whether the main window's assessment can be compared with.
  void Load(records::Record& record, std::chrono::year_month_day today,
            std::optional<records::PatientKey> show, bool currentHasResult);

  // After closing with one of the results above: the chosen patient, its history (first to
  // last) and the chosen visit (none for kNewAssessment).
  const records::StoredPatient& ChosenPatient() const { return patient_; }
  const std::vector<records::HistoryEntry>& ChosenHistory() const { return history_; }
  const records::HistoryEntry* ChosenVisit() const;

  QLineEdit* SearchEdit() const { return search_; }
  QLabel* FoundLabel() const { return found_; }
  QTableView* PatientList() const { return patientList_; }
  TPatientList* PatientModel() const { return model_; }
  QTableWidget* VisitList() const { return visits_; }
  TrendView* Trend() const { return trend_; }
  QPushButton* Button(const char* name) const;

 protected:
  // Each showing starts in the search field.
  void showEvent(QShowEvent* event) override;

 private:
  void Search(const QString& typed);
  void ShowPatient(records::PatientKey key);
  void ShowVisits();
  void UpdateButtons();
  std::vector<int> ChosenVisitRows() const;
  void Finish(int result);
  void CompareTwo();

  app::RecordAccess& access_;
  records::Record* record_ = nullptr;
  std::chrono::year_month_day today_{};
  bool currentHasResult_ = false;
  records::StoredPatient patient_;
  std::vector<records::HistoryEntry> history_;
  int chosenVisit_ = -1;
  std::set<records::PatientKey> noted_;  // the patients logged as looked at

  QLineEdit* search_ = nullptr;
  QLabel* found_ = nullptr;
  TPatientList* model_ = nullptr;
  QTableView* patientList_ = nullptr;
  QLabel* patientLabel_ = nullptr;
  QTableWidget* visits_ = nullptr;
  TrendView* trend_ = nullptr;
  TComparison* comparison_ = nullptr;
};
