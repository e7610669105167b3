#pragma once

#include <array>
#include <chrono>
#include <vector>

#include <QString>

#include "common/Sectors.h"
#include "report/Diagram.h"
#include "report/PageScale.h"

namespace platform {
class PrinterService;
}

namespace report {

// One stored visit as the trend page prints it.
struct TrendVisit {
  std::chrono::year_month_day day;             // where it stands on the trend's time axis
  std::array<double, kSectorCount> percent{};  // the model's percentages, by IndexOf(Sector)
  QString date;                                // dd/mm/aaaa, the table's first column
  QString examiner;                            // may be empty
};

// What the trend page prints, by value: the patient and the visits in date order.
struct TrendPageData {
  QString name;
  QString ident;
  std::vector<TrendVisit> visits;
};

// The page's title, "Evolução", and that of the pages the table continues on.
QString TrendPageTitle(bool continued);

// Prints the trend page as a document of its own on the page of `s`: the title, the patient's
// name and identification, the trend of the visits (chart/TrendGeometry.h) across the page in the
// chosen colour mode, then the table of the visits (the date, the chance to avoid new cavities
// rounded as the diagram prints it, the examiner, whose name wraps within its column). Rows that
// do not fit above the page line continue on further pages under the title "(cont.)" and the
// table's header; every page is numbered out of the total. The document is ended also when
// drawing fails; the PrinterError then reaches the caller.
void PrintTrendPage(const TrendPageData& page, const PageScale& s, PrintColourMode mode,
                    platform::PrinterService& printer);

}  // namespace report
