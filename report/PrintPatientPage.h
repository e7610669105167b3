#pragma once

#include <QString>
#include <QStringList>

#include "report/Diagram.h"

namespace platform {
class PrinterService;
}

namespace report {

// What the patient's page prints, copied when printing starts.
struct PatientPage {
  QString name;            // the patient's name as the notes hold it; may be empty
  QString date;            // the date printed on the page
  DiagramValues today;     // the diagram of today's scores
  DiagramValues goal;      // the diagram of the targets
  QStringList measures;    // what the patient does, one entry a measure, in the order to print
  QString assessmentCode;  // today's assessment code as EncodeAssessment groups it; may be empty
};

// Prints the page the patient takes home as one print job on one page, in colour: the heading
// "Orientações para o paciente", the name and the date, the assessment code's line (unless the
// code is empty) from which a later visit reopens the assessment, today's diagram beside the
// diagram of the targets with a key to their colours, the chance today and with the targets, the
// measures, then lines for the next visit's date and the dentist's signature. Every text keeps a
// margin from the printable area's edges; long texts wrap. The document is ended also when drawing
// fails; the PrinterError then reaches the caller.
void PrintPatientPage(const PatientPage& page, platform::PrinterService& printer);

}  // namespace report
