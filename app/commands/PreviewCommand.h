#pragma once

#include "app/commands/DocumentRequest.h"

class QWidget;
class TPrintDlg;

namespace app {

// The preview command. Asks in the print dialog what to print, as the print command does, then
// shows the request's chosen documents in the toolkit's print preview window,
// drawn for the default printer exactly as printing draws them, the report's pages first. From
// there the user may print them to the printer chosen in the toolkit's print dialog, as one job;
// closing the window changes nothing. A failure (no default printer, or one that fails) is
// reported in a stop message box owned by messageOwner; scores, notes and the dialog's choices
// stay as they were.
void RunPreviewCommand(const DocumentRequest& request, TPrintDlg& dialog, QWidget* messageOwner);

}  // namespace app
