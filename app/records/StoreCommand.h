#pragma once

#include <chrono>
#include <cstddef>
#include <optional>

#include "model/Patient.h"
#include "records/Record.h"

class QWidget;
namespace app {
class PatientSession;
}

namespace app {

// The patient of the record the notes are of: the one with the notes' identification; else one
// whose name is the notes' name, ignoring case, accents and runs of blanks, which is only
// offered. Nothing when the notes name no one the record holds.
struct NotesMatch {
  std::optional<std::size_t> position;  // in the record's patient index
  bool byIdent = false;
};
NotesMatch MatchOfNotes(const records::PatientIndex& patients, const RiskModel::Patient& notes);

// What Guardar did.
struct StoreOutcome {
  bool stored = false;
  // A correction found the visit corrected meanwhile (another chair): the user was told, and the
  // patient's history shows the newer version, to correct again.
  std::optional<records::PatientKey> conflictOf;
};

// "Guardar": stores the session's current visit in the record. A visit opened for a correction
// is stored as its correction, after a question; else as a new visit of the patient the session
// is linked to or the notes name (MatchOfNotes), after "Guardar como nova avaliação de <nome>?";
// else the patient is created from the notes (TRecordPatient), and the visit stored. Stored, the
// session is saved and linked to the stored version. A failure is told and changes nothing:
// the scores and notes stay as they are.
StoreOutcome StoreCurrentVisit(QWidget* parent, records::Record& record, PatientSession& session,
                               std::chrono::year_month_day today);

}  // namespace app
