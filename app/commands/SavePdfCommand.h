#pragma once

#include <QString>

#include "app/commands/DocumentRequest.h"

class QWidget;
class TPrintDlg;

namespace app {

// The save-as-PDF command. Asks in the print dialog what to print, as the print command does, then
// asks in a save dialog titled "Salvar como PDF" for the file, in lastFolder (the folder of the
// last PDF saved in this run, kept here in memory) or else the home folder; the name is proposed,
// and the chosen one made a PDF's name, by the rules of platform/FileNames.h. The request's chosen
// documents become the pages of one PDF, the report's first, written whole or not at all: a
// failure is reported in a stop message box owned by messageOwner and leaves no file behind and a
// file of that name as it was; scores, notes and the dialog's choices stay as they were.
void RunSavePdfCommand(const DocumentRequest& request, TPrintDlg& dialog, QString& lastFolder,
                       QWidget* messageOwner);

}  // namespace app
