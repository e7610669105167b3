#include "report/PrintAccessLog.h"

#include <array>
#include <cstddef>
#include <functional>

#include <QChar>

#include "platform/Fonts.h"
#include "platform/PrinterService.h"
#include "report/PageFit.h"
#include "report/PageNumber.h"
#include "report/PageScale.h"
#include "report/PagedLines.h"

namespace report {
namespace {

const QString kFace = QString::fromLatin1(platform::kSerifFace);
const QString kHeading = QStringLiteral("Registro de acessos");

constexpr double kLeftUnits = kEdgeMarginUnits + 300;
constexpr double kRightUnits = kReportWidthUnits - kEdgeMarginUnits;
constexpr double kPitchUnits = 280;
constexpr double kGapUnits = 200;
constexpr double kFirstTopUnits = 1100;  // below the heading and the date
constexpr double kLaterTopUnits = 700;
constexpr int kPoints = 10;
// Each column's left edge; a cell ends a little before the next column.
constexpr std::array<double, 5> kColumnLefts = {kLeftUnits, kLeftUnits + 800, kLeftUnits + 2750,
                                                kLeftUnits + 4650, kLeftUnits + 8050};
constexpr double kCellGapUnits = 120;

// The text cut to `width` pixels with an ellipsis, as `measure` measures it.
QString CutTo(const QString& text, int width, const std::function<int(const QString&)>& measure) {
  if (measure(text) <= width)
    return text;
  const QString ellipsis(QChar(0x2026));
  QString kept = text;
  while (!kept.isEmpty() && measure(kept + ellipsis) > width)
    kept.chop(1);
  return kept + ellipsis;
}

}  // namespace

QStringList AccessLogHeader() {
  return {QStringLiteral("Nº"), QStringLiteral("Quando"), QStringLiteral("Quem"),
          QStringLiteral("O quê"), QStringLiteral("Paciente")};
}

void PrintAccessLog(const AccessLogDocument& document, platform::PrinterService& printer) {
  const PageScale s = PageScaleFor(printer.PageWidth(), printer.PageHeight());
  platform::PrintDocument(printer, [&] {
    platform::Canvas& canvas = printer.canvas();
    // The last line's top keeps a line's pitch above the page line.
    PagedLines layout({kFirstTopUnits, kLaterTopUnits, kPitchUnits, kGapUnits,
                       AbovePageNumberUnits(printer) - kPitchUnits});

    const auto measureIn = [&canvas](bool bold) {
      return [&canvas, bold](const QString& text) {
        canvas.SetFont(kFace, kPoints, bold);
        return canvas.TextWidth(text);
      };
    };
    for (const QString& line : document.summary) {
      layout.Need(1);
      layout.Line(kLeftUnits, 11, false, line);
      layout.Next();
    }
    if (!document.warning.isEmpty()) {
      layout.Gap();
      for (const QString& line :
           WrapWords(document.warning, s.X(kRightUnits - kLeftUnits), measureIn(true))) {
        layout.Need(1);
        layout.Line(kLeftUnits, kPoints, true, line);
        layout.Next();
      }
    }
    layout.Gap();

    const QStringList header = AccessLogHeader();
    const auto row = [&](const QStringList& cells, bool bold) {
      for (std::size_t c = 0; c < kColumnLefts.size() && c < static_cast<std::size_t>(cells.size());
           ++c) {
        const double end =
            c + 1 < kColumnLefts.size() ? kColumnLefts[c + 1] - kCellGapUnits : kRightUnits;
        layout.Line(
            kColumnLefts[c], kPoints, bold,
            CutTo(cells[static_cast<qsizetype>(c)], s.X(end - kColumnLefts[c]), measureIn(bold)));
      }
      layout.Next();
    };
    layout.Need(2);
    int headerPage = 0;
    row(header, true);
    for (const QStringList& cells : document.rows) {
      layout.Need(1);
      if (layout.Pages() - 1 != headerPage) {
        headerPage = layout.Pages() - 1;
        row(header, true);
      }
      row(cells, false);
    }

    DrawPagedLines(printer, {kHeading, document.printedAt, kLeftUnits}, layout);
  });
}

}  // namespace report
