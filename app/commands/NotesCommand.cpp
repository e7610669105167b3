#include "app/commands/NotesCommand.h"

#include <utility>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "app/dialogs/InputId.h"
#include "model/RiskModel.h"
#include "platform/Dialogs.h"
#include "platform/Hints.h"

namespace {

// What a summary caption keeps clear of its panel's right edge, pixels.
constexpr int kPanelEdge = 4;

QString OrFallback(const QString& text, const char* fallback) {
  return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

}  // namespace

SummaryCaptions InitialCaptions() {
  return {QStringLiteral("Nome"), QStringLiteral("Nº. de Ident"), QStringLiteral("Data"),
          QStringLiteral("Examinador")};
}

SummaryCaptions CaptionsFor(const PatientNotes& notes) {
  return {OrFallback(notes.name, "Name"), OrFallback(notes.ident, "Ident.No."),
          OrFallback(notes.date, "Date"), OrFallback(notes.examiner, "Examiner")};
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
    label->setText(fitting);
    platform::SetHint(*label, fitting == *caption ? QString() : *caption);
    label->adjustSize();  // the labels take the size of their captions
  }
}

bool RunNotesDialog(TPatientIdent& dialog, PatientNotes& notes, SummaryCaptions& captions) {
  dialog.LoadNotes(notes);
  if (platform::ExecModal(dialog) != QDialog::Accepted)
    return false;
  notes = dialog.EnteredNotes();
  captions = CaptionsFor(notes);
  return true;
}

void NotesCommand(TPatientIdent& dialog, PatientNotes& notes, const SummaryLabels& labels) {
  SummaryCaptions captions;
  if (RunNotesDialog(dialog, notes, captions))
    ShowCaptions(labels, captions);
}

bool HoldsEnteredData(const std::array<std::string, kFactorCount>& scoreTexts,
                      const PatientNotes& notes) {
  for (std::size_t i = 0; i < scoreTexts.size(); ++i)
    if (scoreTexts[i] != kFactors[i].startText)
      return true;
  return !notes.IsEmpty();
}

void NewPatientCommand(PatientNotes& notes, TPatientIdent& dialog,
                       const NewPatientTargets& targets) {
  ShowCaptions(targets.summary, InitialCaptions());
  notes.Clear();
  for (std::size_t i = 0; i < targets.scoreFields.size(); ++i)
    targets.scoreFields[i]->setText(QString::fromUtf8(kFactors[i].startText));
  // Not a user's choice: the box's change handling (which would re-apply the scores) does not
  // run, and the new group takes effect at the next score change.
  targets.setGroupText(QStringLiteral(" Amostra padrão"));
  RiskModel::SetGroupChoice(RiskModel::kStandardSample);
  dialog.Label6()->setText(QStringLiteral("Page 1/1"));
  dialog.Label6()->adjustSize();
}
