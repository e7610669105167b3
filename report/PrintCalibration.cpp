#include "report/PrintCalibration.h"

#include <algorithm>
#include <vector>

#include "platform/PrinterService.h"
#include "report/PagedLines.h"

namespace report {
namespace {

const QString kHeading = QStringLiteral("Resultado da calibração");

constexpr double kLeftUnits = 1740;
constexpr double kPitchUnits = 300;
constexpr double kGapUnits = 200;
constexpr double kFirstTopUnits = 1100;  // below the heading and the date
constexpr double kLaterTopUnits = 700;
// A table starts a page when fewer of its lines than this fit below what came before.
constexpr int kLinesKeptTogether = 6;

void LayOutTable(PagedLines& layout, const CalibrationTable& table) {
  const int lines = static_cast<int>(table.rows.size()) + 1 + (table.caption.isEmpty() ? 0 : 1);
  layout.Need(std::min(lines, kLinesKeptTogether));
  if (!table.caption.isEmpty()) {
    layout.Line(kLeftUnits, 11, true, table.caption);
    layout.Next();
  }
  const auto row = [&](const QStringList& cells, bool bold) {
    layout.Need(1);
    for (int c = 0; c < cells.size() && c < table.columnLefts.size(); ++c)
      layout.Line(table.columnLefts[c], 10, bold, cells[c]);
    layout.Next();
  };
  row(table.header, true);
  for (const QStringList& cells : table.rows)
    row(cells, false);
  layout.Gap();
}

}  // namespace

void PrintCalibration(const CalibrationDocument& document, platform::PrinterService& printer) {
  platform::PrintDocument(printer, [&] {
    // The last line's top keeps a line's pitch above the page line.
    PagedLines layout({kFirstTopUnits, kLaterTopUnits, kPitchUnits, kGapUnits,
                       AbovePageNumberUnits(printer) - kPitchUnits});
    for (const QString& line : document.summary) {
      layout.Need(1);
      layout.Line(kLeftUnits, 11, false, line);
      layout.Next();
    }
    layout.Gap();
    LayOutTable(layout, document.students);
    if (!document.mostMissed.isEmpty()) {
      layout.Need(2);
      layout.Line(kLeftUnits, 11, true, QStringLiteral("Fatores mais errados"));
      layout.Next();
      for (const QString& line : document.mostMissed) {
        layout.Need(1);
        layout.Line(kLeftUnits, 10, false, line);
        layout.Next();
      }
      layout.Gap();
    }
    for (const CalibrationTable& table : document.confusion)
      LayOutTable(layout, table);

    DrawPagedLines(printer, {kHeading, document.date, kLeftUnits}, layout);
  });
}

}  // namespace report
