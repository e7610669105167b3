/*
 * Stores the session's current visit in the record, either as a correction of a stored version or
 * as a new visit of a patient. The patient comes from the session's link or, without one, from
 * matching the notes against the index and asking the user. After a store the session is linked to
 * the new version and given the patient's history again. Declining any question ends the command
 * with an outcome that says nothing was stored, and record errors become a message here instead of
 * reaching the caller.
 */
#include "app/records/StoreCommand.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QDialog>
#include <QString>

#include "app/records/RecordPatient.h"
#include "app/session/PatientSession.h"
#include "platform/Dialogs.h"
#include "records/PatientIndex.h"

namespace app {
namespace {

QString NewVisitQuestion(const std::string& name) {
  return QStringLiteral("Guardar como nova avaliação de %1?").arg(QString::fromStdString(name));
}

// The patient the visit goes to, asking: the notes' match, confirmed, or a new patient; nothing
// when the user declined or gave up.
std::optional<records::PatientKey> PatientForVisit(QWidget* parent, records::Record& record,
                                                   const RiskModel::Visit& visit,
                                                   std::chrono::year_month_day today) {
  const records::PatientIndex& patients = record.Patients();
  const NotesMatch match = MatchOfNotes(patients, visit.notes.patient);
  // A match by name alone may be a namesake, so declining it goes on to the new patient dialog;
  // declining a match by identification ends here.
  if (match.position) {
    const records::PatientLine& line = patients.Line(*match.position);
    if (platform::AskYesNo(parent, NewVisitQuestion(line.name)))
      return line.key;
    // The identification is that patient's: another patient would not have it too.
    if (match.byIdent)
      return std::nullopt;
  }
  // Filled by the callback while the dialog runs. A RecordError becomes the text the dialog shows,
  // so it does not escape through the dialog's event loop.
  std::optional<records::PatientKey> created;
  TRecordPatient dialog(parent, visit.notes.patient, today, visit.assessment.date,
                        [&](const records::PatientData& data) -> std::optional<std::string> {
                          try {
                            created = record.CreatePatient(data);
                            return std::nullopt;
                          } catch (const records::RecordError& error) {
                            return std::string(error.what());
                          }
                        });
  if (platform::ExecModal(dialog) != QDialog::Accepted)
    return std::nullopt;
  return created;
}

}  // namespace

// The identification is tried first and compared exactly; the name is used when the notes have no
// identification or no patient has it. An empty identification is skipped, since it would equal
// that of any patient stored without one.
NotesMatch MatchOfNotes(const records::PatientIndex& patients, const RiskModel::Patient& notes) {
  NotesMatch match;
  if (!notes.ident.empty()) {
    for (std::size_t i = 0; i < patients.Size(); ++i)
      if (patients.Line(i).ident == notes.ident)
        return {i, true};
  }
  const std::string name = records::FoldedForSearch(notes.name);
  // True for an empty name as well as one of spaces only; neither may pick a patient.
  if (name.find_first_not_of(' ') == std::string::npos)
    return match;
  // The search finds every name holding the notes' name; the match is the one that is it.
  for (const std::size_t i : patients.Find(name))
    if (records::FoldedForSearch(patients.Line(i).name) == name) {
      // Among patients with the same folded name the first one found is taken. byIdent is left
      // unset, which lets the user decline and create another patient.
      match.position = i;
      break;
    }
  return match;
}

StoreOutcome StoreCurrentVisit(QWidget* parent, records::Record& record, PatientSession& session,
                               std::chrono::year_month_day today) {
  const RiskModel::Visit visit = session.CurrentVisit(today);
  const PatientSession::RecordLink link = session.Link();
  // A stored visit with no edits since would only be stored twice. A correction under way is let
  // through even without unsaved data.
  if (link.version != 0 && !link.correcting && !session.HoldsUnsavedData()) {
    platform::ShowInformation(parent,
                              QStringLiteral("Esta avaliação já está guardada no prontuário."));
    return {};
  }
  StoreOutcome outcome;
  try {
    std::optional<records::PatientKey> patient;
    records::VisitKey stored = 0;
    if (link.correcting) {
      const records::StoredPatient of = record.Patient(link.patient);
      const QString question = QStringLiteral("Guardar a correção da avaliação de %1?")
                                   .arg(QString::fromStdString(of.data.name));
      if (!platform::AskYesNo(parent, question))
        return {};
      patient = link.patient;
      // The version the correction started from goes along with it; a Conflict error is handled
      // below.
      stored = record.CorrectVisit(link.version, visit);
    } else {
      if (link.patient != 0) {
        if (!platform::AskYesNo(parent, NewVisitQuestion(record.Patient(link.patient).data.name)))
          return {};
        patient = link.patient;
      } else {
        patient = PatientForVisit(parent, record, visit, today);
      }
      if (!patient)
        return {};
      stored = record.StoreVisit(*patient, visit);
    }
    // Done before the history is read: if that read fails, the session already points to the
    // stored version, and repeating the command without edits stops at the check above. The false
    // ends a correction, so later edits are stored as a new visit.
    session.SetLink({*patient, stored, false});
    session.MarkSaved();
    // The report's trend page follows the record.
    std::vector<RiskModel::Visit> visits;
    for (const records::HistoryEntry& entry : record.History(*patient))
      visits.push_back(entry.latest.visit);
    session.SetHistory(std::move(visits));
    outcome.stored = true;
  } catch (const records::RecordError& error) {
    QString message = QString::fromStdString(error.what());
    if (error.kind() == records::RecordError::Kind::Conflict) {
      // Names the patient to the caller for a conflict only; other errors leave the outcome as it
      // was and just show their message.
      outcome.conflictOf = link.patient;
      message += QStringLiteral(
          "\n\nA versão mais nova aparece agora no histórico do paciente: confira-a e, se "
          "preciso, corrija-a de novo.");
    }
    platform::ShowStopMessage(parent, message);
  }
  return outcome;
}

}  // namespace app
