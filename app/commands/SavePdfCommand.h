#pragma once

#include <functional>
#include <optional>

#include <QDate>
#include <QString>

#include "app/documents/DocumentRequest.h"
#include "platform/PrinterService.h"

class QWidget;
class TPrintDlg;

namespace app {

// Asks in a save dialog titled "Salvar como PDF" for the file, in lastFolder (the folder of the
// last PDF saved in this run, kept here in memory) or else the home folder; the name is proposed
// (for the patient, the visit's day and, when given, the document's name), and the chosen one
// made a PDF's name, by the rules of platform/FileNames.h. Then `draw` draws the pages into it,
// and the file is written whole or not at all: a failure is reported in a stop message box owned
// by messageOwner and leaves no file behind and a file of that name as it was. True when the
// file was written. The file's metadata carries the identity (platform::OpenPdfFile).
bool SavePdf(const QString& patientName, const QString& document, const QDate& visitDay,
             const platform::PdfIdentity& identity,
             const std::function<void(platform::PrinterService& pdf)>& draw, QString& lastFolder,
             QWidget* messageOwner);

// Saves the request's chosen documents as the pages of one PDF, in the table's order, as SavePdf
// does, proposing the documents' shared file-name stem, with the request's assessment code and
// patient in its metadata (PdfIdentityOf). True when the file was written.
bool SaveDocuments(const DocumentRequest& request, QString& lastFolder, QWidget* messageOwner);

// The save-as-PDF command. Asks in the print dialog (titled " Salvar como PDF", without the
// printer and the copies) what to print, as the print command does, then saves the request's
// chosen documents as the pages of one PDF, the report's first, as SavePdf does; scores, notes
// and the dialog's choices stay as they were. The documents the file holds when it was written;
// nothing otherwise.
std::optional<DocumentSet> RunSavePdfCommand(const DocumentRequest& request, TPrintDlg& dialog,
                                             QString& lastFolder, QWidget* messageOwner);

}  // namespace app
