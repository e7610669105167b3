#pragma once

#include <functional>

#include <QDate>
#include <QString>

#include "app/commands/PrintSteps.h"
#include "platform/PrinterService.h"
#include "report/PatientNotes.h"

class QWidget;
class TPrintDlg;

namespace app {

// The file name the save dialog proposes: "Odontorisco", the document's name when given, the
// patient's name when given and the date, with ".pdf"; characters that file systems refuse are
// replaced.
QString ProposedPdfName(const QString& patientName, const QDate& date,
                        const QString& document = QString());

// The PDF's title: "Odontorisco", and the patient's name when given.
QString PdfTitle(const QString& patientName);

// Asks in a save dialog titled "Salvar como PDF" for the file, proposing the name of
// ProposedPdfName(patientName, today, document) in lastFolder (the folder of the last PDF saved
// in this run, kept in memory) or else the home folder, then draws the documents into it: the
// file is written whole or not at all. A failure is reported in a stop message box owned by
// messageOwner and leaves no file behind and a file of that name as it was.
void SavePdf(const QString& patientName, const QString& document,
             const std::function<void(platform::PrinterService& pdf)>& draw, QString& lastFolder,
             QWidget* messageOwner);

// The save-as-PDF command. Composes the advice and asks in the print dialog what to print, as the
// print command does, then asks in a save dialog titled "Salvar como PDF" for the file, in
// lastFolder (the folder of the last PDF saved in this run, kept here in memory) or else the
// home folder. The chosen documents become the pages of one PDF, the report's first, written
// whole or not at all: a failure is reported in a stop message box owned by messageOwner and
// leaves no file behind and a file of that name as it was; scores, notes and the dialog's choices
// stay as they were.
void RunSavePdfCommand(const PrintFieldTexts& fields, const PatientNotes& notes, TPrintDlg& dialog,
                       const AdviceMemo& memo, QString& lastFolder, QWidget* messageOwner);

}  // namespace app
