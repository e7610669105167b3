#pragma once

#include <functional>

#include "app/commands/PrintSteps.h"
#include "platform/PrinterService.h"
#include "report/PatientNotes.h"

class QWidget;
class TPrintDlg;

namespace app {

// Shows the documents `draw` draws in the toolkit's print preview window, for the default
// printer, with the hourglass while they are drawn. A failure is reported in a stop message box
// owned by messageOwner.
void PreviewDocuments(const std::function<void(platform::PrinterService& printer)>& draw,
                      QWidget* messageOwner);

// The preview command. Composes the advice and asks in the print dialog what to print, as the
// print command does, then shows the chosen documents in the toolkit's print preview window,
// drawn for the default printer exactly as printing draws them, the report's pages first. From
// there the user may print them to the printer chosen in the toolkit's print dialog, as one job;
// closing the window changes nothing. A failure (no default printer, or one that fails) is
// reported in a stop message box owned by messageOwner; scores, notes and the dialog's choices
// stay as they were.
void RunPreviewCommand(const PrintFieldTexts& fields, const PatientNotes& notes, TPrintDlg& dialog,
                       const AdviceMemo& memo, QWidget* messageOwner);

}  // namespace app
