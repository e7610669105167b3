#pragma once

#include <array>

#include <QString>

#include "report/Diagram.h"
#include "report/ReportData.h"

namespace platform {
class PrinterService;
}

namespace report {

// The identification block's labels as the first page prints them: name, identification, date,
// examiner ("Nome:", "Nº. de Ident:", "Data:", "Examinador:").
const std::array<QString, 4>& IdentificationLabels();

// Prints the report document as one print job: title, legend, settings, diagram, its percentages,
// the factor table, the identification and the comments up to the last line that shows anything
// (CommentPages.h), which feed further pages when long.
// The document is ended also when drawing fails; the PrinterError then reaches the caller.
void PrintReport(const ReportData& data, PrintColourMode mode, platform::PrinterService& printer);

}  // namespace report
