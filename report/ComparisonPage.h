#pragma once

#include <array>

#include <QString>

#include "common/Factors.h"
#include "common/Sectors.h"
#include "report/Diagram.h"

namespace platform {
class Canvas;
class PrinterService;
}  // namespace platform

namespace report {

// One row of the comparison's sector table, as printed: "45 %", "62 %", "+17 p.p. (melhora)".
struct SectorRow {
  QString then;
  QString now;
  QString change;
};

// One row of the comparison's factor table: the two score texts and the word for the move.
struct FactorRow {
  QString then;
  QString now;
  QString trend;
};

// What the comparison page prints of an earlier assessment beside the current one, by value; the
// figures and the words are the comparison's, made before drawing.
struct ComparisonPageData {
  QString thenDate;  // dd/mm/aaaa, the page's title and the first diagram's caption
  QString nowDate;   // dd/mm/aaaa, the second diagram's caption
  DiagramValues then;
  DiagramValues now;
  std::array<SectorRow, kSectorCount> sector;  // by IndexOf(Sector)
  std::array<FactorRow, kFactorCount> factor;  // in factor order
};

// The report's identification as its first page prints it.
struct Identification {
  QString name;
  QString ident;
  QString date;
  QString examiner;
};

// The page's title: "Comparação com a avaliação de 12/03/2026".
QString ComparisonPageTitle(const QString& thenDate);

// Draws the comparison page on the current page: title, identification, both diagrams with
// their captions, the sector table with a key swatch per sector and the factor table.
void DrawComparisonPage(platform::Canvas& canvas, const PageScale& s,
                        const ComparisonPageData& page, const Identification& who,
                        PrintColourMode mode);

// Prints the comparison as a document of its own, one page with its number, on the page of `s`.
// The document is ended also when drawing fails; the PrinterError then reaches the caller.
void PrintComparisonPage(const ComparisonPageData& page, const Identification& who,
                         const PageScale& s, PrintColourMode mode,
                         platform::PrinterService& printer);

}  // namespace report
