#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "common/Factors.h"
#include "platform/PrinterService.h"
#include "report/PageScale.h"
#include "report/PatientNotes.h"

class TPrintDlg;

// The steps the print, save-as-PDF and preview commands share: the advice composed and the
// print dialog asked, then the chosen documents drawn on a printer service.
namespace app {

// The main window's texts the print commands read, as they are shown.
struct PrintFieldTexts {
  std::array<QString, kFactorCount> scoreText;  // MaskEdit1..: a digit or the blank
  QString countryText;                          // ComboBox2, "Pais /Area"
  QString groupText;                            // ComboBox1, "Grupo"
};

// The advice memo: where the composed advice goes, and its lines as the memo displays them.
struct AdviceMemo {
  std::function<void(const std::vector<std::string>& lines)> setLines;
  std::function<QStringList()> displayedLines;
};

// The hourglass while the documents are drawn; the default cursor again when it goes.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Composes the advice for the field texts' scores into the memo, then shows the print dialog
// modally. True when it was closed with OK and at least one document is chosen.
bool AskWhatToPrint(const PrintFieldTexts& fields, const AdviceMemo& memo, TPrintDlg& dialog);

// Draws the documents the dialog has chosen on the printer, each as a document of its own, the
// report first (on the page of `scale`, with the model's percentages and the notes), then the
// interpretation with the memo's displayed lines. reportDrawn says afterwards, also when a
// PrinterError stopped the drawing, whether the report was drawn and ended.
void DrawChosenDocuments(const PrintFieldTexts& fields, const PatientNotes& notes,
                         const TPrintDlg& dialog, const AdviceMemo& memo,
                         const report::PageScale& scale, platform::PrinterService& printer,
                         bool& reportDrawn);

}  // namespace app
