#pragma once

#include "report/Diagram.h"
#include "report/ReportData.h"

namespace platform {
class PrinterService;
}

namespace report {

// Prints the report document as one print job: title, legend, settings, diagram, its percentages,
// the factor table, the identification and the comments, which feed further pages when long;
// then the comparison with an earlier assessment on a page of its own, when the data hold one.
// The document is ended also when drawing fails; the PrinterError then reaches the caller.
void PrintReport(const ReportData& data, PrintColourMode mode, platform::PrinterService& printer);

}  // namespace report
