#pragma once

#include <QString>

#include "app/documents/DocumentRequest.h"
#include "platform/PrinterService.h"

class QWidget;

// The commands of the page the patient takes home, as the simulation window runs them: the
// request's patient's page (drawn from its targets), printed, saved or previewed as the report's
// commands do, without their print choices. A failure is reported in a stop message box owned by
// messageOwner and changes nothing else.
namespace app {

// Prints the page as one job on the default printer, as the factory opens it.
void RunPrintPatientPage(const DocumentRequest& request,
                         const platform::PrinterFactory& openPrinter, QWidget* messageOwner);

// Saves the page as a one-page PDF through the save dialog, as the report is saved.
void RunSavePatientPage(const DocumentRequest& request, QString& lastFolder, QWidget* messageOwner);

// Shows the page in the print preview window.
void RunPreviewPatientPage(const DocumentRequest& request, QWidget* messageOwner);

}  // namespace app
