#pragma once

#include <array>
#include <functional>
#include <string>

#include <QString>

#include "common/Factors.h"
#include "model/Patient.h"

class QLabel;
class QLineEdit;
class TPatientIdent;
namespace app {
class PatientSession;
}

// The four captions of the main window's identification summary (Label33 to Label36).
struct SummaryCaptions {
  QString name;
  QString ident;
  QString date;
  QString examiner;

  friend bool operator==(const SummaryCaptions&, const SummaryCaptions&) = default;
};

// The captions the summary has at start and after a new patient: "Nome", "Nº. de Ident", "Data",
// "Examinador".
SummaryCaptions InitialCaptions();
// The captions of the notes: each stored text, or where it is empty the fallback's caption.
SummaryCaptions CaptionsFor(const RiskModel::VisitNotes& notes, const SummaryCaptions& fallback);
// The captions after the notes were confirmed: each stored text, or where it is empty the English
// fallback "Name", "Ident.No.", "Date", "Examiner".
SummaryCaptions CaptionsFor(const RiskModel::VisitNotes& notes);

// The main window's summary labels, Label33 to Label36.
struct SummaryLabels {
  QLabel* name;
  QLabel* ident;
  QLabel* date;
  QLabel* examiner;
};
// Shows the captions in the labels as plain text; a caption too wide for its label's panel shows
// as much as fits with "…", and whole as the label's hint, a text hint (platform::SetTextHint).
void ShowCaptions(const SummaryLabels& labels, const SummaryCaptions& captions);

// The notes command: fills the dialog with the session's notes, shows it modally
// (platform::ExecModal) and, if it was closed with OK, gives the session what it holds and returns
// the new captions of the summary. Returns false with the notes untouched after Cancel.
bool RunNotesDialog(TPatientIdent& dialog, app::PatientSession& session, SummaryCaptions& captions);
// The same, showing the new captions in the labels after OK.
void NotesCommand(TPatientIdent& dialog, app::PatientSession& session, const SummaryLabels& labels);

// What the new-patient command resets on the main window.
struct NewPatientTargets {
  std::array<QLineEdit*, kFactorCount> scoreFields;  // MaskEdit1, MaskEdit2, ...
  // Sets the text of ComboBox1 ("Grupo") as a program step, without its change handling.
  std::function<void(const QString& text)> setGroupText;
  SummaryLabels summary;  // Label33 to Label36
};

// The new-patient command, in its order: resets the summary captions, starts the session's new
// patient (empty notes, no previous assessment), puts the score fields back to their start texts
// (the blank, and "1" for the clinical judgement), each through the field's own change handling,
// puts the group box back to its first item and the group setting to StandardSample (the
// country/area box and setting are left alone), and sets the notes dialog's page label to
// "Page 1/1".
void NewPatientCommand(app::PatientSession& session, TPatientIdent& dialog,
                       const NewPatientTargets& targets);
