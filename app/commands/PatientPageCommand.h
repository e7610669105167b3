#pragma once

#include <QString>

#include "platform/PrinterService.h"
#include "report/PrintPatientPage.h"

class QWidget;

// The commands of the page the patient takes home, as the simulation window runs them. Each
// draws the page it is given; a failure is reported in a stop message box owned by messageOwner,
// as the report's commands report theirs, and changes nothing else.
namespace app {

// The name of the page's document in the file name the save dialog proposes.
inline constexpr const char* kPatientPageDocument = "Orientações";

// Prints the page as one job on the printer the factory opens.
void RunPrintPatientPage(const report::PatientPage& page,
                         const platform::PrinterFactory& openPrinter, QWidget* messageOwner);

// Saves the page as a one-page PDF through the save dialog, as the report is saved.
void RunSavePatientPage(const report::PatientPage& page, QString& lastFolder,
                        QWidget* messageOwner);

// Shows the page in the print preview window.
void RunPreviewPatientPage(const report::PatientPage& page, QWidget* messageOwner);

}  // namespace app
