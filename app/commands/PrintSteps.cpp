#include "app/commands/PrintSteps.h"

#include <QDialog>
#include <QGuiApplication>

#include "app/dialogs/Printval.h"
#include "platform/Dialogs.h"
#include "report/PrintInterpretation.h"
#include "report/PrintReport.h"

namespace app {

WaitCursor::WaitCursor() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
  QGuiApplication::restoreOverrideCursor();
}

DocumentChoice ChoiceOf(const TPrintDlg& dialog) {
  return {dialog.ReportChosen(), dialog.InterpretationChosen(), dialog.ColourMode()};
}

std::optional<DocumentRequest> AskWhatToPrint(const DocumentRequest& request, TPrintDlg& dialog) {
  if (platform::ExecModal(dialog) != QDialog::Accepted)
    return std::nullopt;
  DocumentRequest chosen = request;
  chosen.chosen = ChoiceOf(dialog);
  if (!chosen.chosen.Any())
    return std::nullopt;
  return chosen;
}

FinishedDocuments DrawChosenDocuments(const DocumentRequest& request,
                                      const report::PageScale& scale,
                                      platform::PrinterService& printer) {
  FinishedDocuments finished;
  try {
    if (request.chosen.report) {
      report::PrintReport(ReportDataFor(request, scale), request.chosen.colourMode, printer);
      finished.report = true;
    }
    if (request.chosen.interpretation) {
      const PatientNotes& notes = request.notes;
      report::PrintInterpretation(notes.name, notes.ident, notes.date, notes.examiner,
                                  request.adviceLines, printer, AssessmentCodeOf(request));
      finished.interpretation = true;
    }
  } catch (const platform::PrinterError& error) {
    throw DrawingStopped(error, finished);
  }
  return finished;
}

}  // namespace app
