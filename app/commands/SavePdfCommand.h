#pragma once

#include <QDate>
#include <QString>

#include "app/commands/DocumentRequest.h"

class QWidget;
class TPrintDlg;

namespace app {

// The file name the save dialog proposes: "Odontorisco", the patient's name when given and the
// date, with ".pdf"; characters that file systems refuse are replaced.
QString ProposedPdfName(const QString& patientName, const QDate& date);

// The PDF's title: "Odontorisco", and the patient's name when given.
QString PdfTitle(const QString& patientName);

// The save-as-PDF command. Asks in the print dialog what to print, as the print command does, then
// asks in a save dialog titled "Salvar como PDF" for the file, in
// lastFolder (the folder of the last PDF saved in this run, kept here in memory) or else the
// home folder. The request's chosen documents become the pages of one PDF, the report's first,
// written whole or not at all: a failure is reported in a stop message box owned by messageOwner
// and leaves no file behind and a file of that name as it was; scores, notes and the dialog's
// choices stay as they were.
void RunSavePdfCommand(const DocumentRequest& request, TPrintDlg& dialog, QString& lastFolder,
                       QWidget* messageOwner);

}  // namespace app
