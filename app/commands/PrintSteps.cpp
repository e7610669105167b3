#include "app/commands/PrintSteps.h"

#include <QDialog>
#include <QGuiApplication>

#include "app/dialogs/Printval.h"
#include "app/documents/Documents.h"
#include "platform/Dialogs.h"

namespace app {

WaitCursor::WaitCursor() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
  QGuiApplication::restoreOverrideCursor();
}

DocumentChoice ChoiceOf(const TPrintDlg& dialog) {
  DocumentChoice choice;
  for (const DocumentKind& kind : Documents())
    if (kind.offer == DocumentOffer::PrintChoices)
      choice.documents.Set(kind.id, dialog.Chosen(kind.id));
  choice.colourMode = dialog.ColourMode();
  return choice;
}

std::optional<DocumentRequest> AskWhatToPrint(const DocumentRequest& request, TPrintDlg& dialog) {
  for (const DocumentKind& kind : Documents())
    if (kind.offer == DocumentOffer::PrintChoices)
      dialog.SetOffered(kind.id, Applies(kind, request));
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
    for (const DocumentKind& kind : Documents()) {
      if (!request.chosen.documents.Has(kind.id))
        continue;
      kind.draw(request, scale, printer);
      finished.Add(kind.id);
    }
  } catch (const platform::PrinterError& error) {
    throw DrawingStopped(error, finished);
  }
  return finished;
}

}  // namespace app
