#include "app/commands/NotesCommand.h"

#include <utility>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "app/dialogs/InputId.h"
#include "app/session/PatientSession.h"
#include "model/RiskModel.h"
#include "platform/Dialogs.h"
#include "platform/Hints.h"

namespace {

// What a summary caption keeps clear of its panel's right edge, pixels.
constexpr int kPanelEdge = 4;

QString OrFallback(const std::string& text, const QString& fallback) {
  return text.empty() ? fallback : QString::fromStdString(text);
}

}  // namespace

SummaryCaptions InitialCaptions() {
  return {QStringLiteral("Nome"), QStringLiteral("Nº. de Ident"), QStringLiteral("Data"),
          QStringLiteral("Examinador")};
}

SummaryCaptions CaptionsFor(const RiskModel::VisitNotes& notes, const SummaryCaptions& fallback) {
  return {OrFallback(notes.patient.name, fallback.name),
          OrFallback(notes.patient.ident, fallback.ident),
          OrFallback(notes.dateText, fallback.date), OrFallback(notes.examiner, fallback.examiner)};
}

SummaryCaptions CaptionsFor(const RiskModel::VisitNotes& notes) {
  return CaptionsFor(notes, {QStringLiteral("Name"), QStringLiteral("Ident.No."),
                             QStringLiteral("Date"), QStringLiteral("Examiner")});
}

void ShowCaptions(const SummaryLabels& labels, const SummaryCaptions& captions) {
  const std::pair<QLabel*, const QString*> shown[] = {{labels.name, &captions.name},
                                                      {labels.ident, &captions.ident},
                                                      {labels.date, &captions.date},
                                                      {labels.examiner, &captions.examiner}};
  for (const auto& [label, caption] : shown) {
    // Inside its panel a caption shows as much as fits, ending in "…", and whole as the hint.
    const QWidget* panel = label->parentWidget();
    const QString fitting =
        panel ? label->fontMetrics().elidedText(*caption, Qt::ElideRight,
                                                panel->width() - label->x() - kPanelEdge)
              : *caption;
    // The notes and what a PDF brought are the user's texts: shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(fitting);
    platform::SetTextHint(*label, fitting == *caption ? QString() : *caption);
    label->adjustSize();  // the labels take the size of their captions
  }
}

bool RunNotesDialog(TPatientIdent& dialog, app::PatientSession& session,
                    SummaryCaptions& captions) {
  dialog.LoadNotes(session.Notes());
  if (platform::ExecModal(dialog) != QDialog::Accepted)
    return false;
  session.SetNotes(dialog.EnteredNotes());
  captions = CaptionsFor(session.Notes());
  return true;
}

void NotesCommand(TPatientIdent& dialog, app::PatientSession& session,
                  const SummaryLabels& labels) {
  SummaryCaptions captions;
  if (RunNotesDialog(dialog, session, captions))
    ShowCaptions(labels, captions);
}

void NewPatientCommand(app::PatientSession& session, TPatientIdent& dialog,
                       const NewPatientTargets& targets) {
  ShowCaptions(targets.summary, InitialCaptions());
  session.StartNewPatient();
  for (std::size_t i = 0; i < targets.scoreFields.size(); ++i)
    targets.scoreFields[i]->setText(QString::fromUtf8(kFactors[i].startText));
  // Not a user's choice: the box's change handling (which would re-apply the scores) does not
  // run, and the new group takes effect at the next score change.
  targets.setGroupText(QStringLiteral(" Amostra padrão"));
  session.SetGroupChoice(RiskModel::kStandardSample);
  dialog.Label6()->setText(QStringLiteral("Page 1/1"));
  dialog.Label6()->adjustSize();
}
