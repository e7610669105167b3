/*
 * Runs the print command from opening the printer to reporting a failure. RunPrintCommand gathers
 * the percentages and fills the advice window, asks which documents to print, then draws the
 * report and the interpretation as separate jobs on one printer object. A PrinterError from any of
 * these steps ends in one message, whose wording depends on whether the report had already gone
 * out.
 */
#include "app/PrintCommand.h"

#include <QDialog>
#include <QGuiApplication>

#include "advice/ComposeAdvice.h"
#include "common/Rounding.h"
#include "model/RiskModel.h"
#include "platform/Dialogs.h"
#include "report/PrintInterpretation.h"
#include "report/PrintReport.h"
#include "report/Printval.h"

namespace app {
namespace {

// The hourglass while the documents are drawn; the default cursor again when it goes.
class WaitCursor {
 public:
  // Qt keeps override cursors on a stack, so each set needs exactly one restore. Copying is
  // deleted because a copy would restore a second time.
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Leaves the composed lines in the advice window, not in a local result: the interpretation is
// later printed from what that window displays.
void ComposeAdviceInto(const PrintFieldTexts& fields, const AdviceMemo& memo) {
  std::array<std::string, kFactorCount> texts;
  for (std::size_t i = 0; i < texts.size(); ++i)
    texts[i] = fields.scoreText[i].toStdString();
  std::vector<std::string> lines;
  ComposeAdvice(AdviceScoresFromTexts(texts), lines);
  memo.setLines(lines);
}

}  // namespace

void RunPrintCommand(const PrintFieldTexts& fields, const PatientNotes& notes, TPrintDlg& dialog,
                     const AdviceMemo& memo, const platform::PrinterFactory& openPrinter,
                     QWidget* messageOwner) {
  // Declared outside the try block so that the handler can still read it.
  bool reportPrinted = false;  // the report's job went out before a later failure
  try {
    // Opened before the dialog appears, so a printer that cannot be opened is reported before the
    // user has chosen anything. The page scale also depends on its page size.
    const std::unique_ptr<platform::PrinterService> printer = openPrinter();
    const report::PageScale scale =
        report::PageScaleFor(printer->PageWidth(), printer->PageHeight());

    const std::array<double, kSectorCount> percents = RiskModel::SectorPercents();
    std::array<QString, kSectorCount> percentText;
    for (std::size_t i = 0; i < percents.size(); ++i)
      percentText[i] = QString::fromStdString(RoundedPercentText(percents[i]));

    // Done before the dialog, so the advice window holds the new lines even when the user cancels.
    ComposeAdviceInto(fields, memo);

    if (platform::ExecModal(dialog) != QDialog::Accepted)
      return;

    // Created only after the dialog is accepted. When an error is thrown, it is destroyed before
    // the handler runs, so the message box appears with the normal cursor.
    const WaitCursor hourglass;
    if (dialog.ReportChosen()) {
      report::ReportData data;
      data.scoreText = fields.scoreText;
      data.countryText = fields.countryText;
      data.groupText = fields.groupText;
      data.percentText = percentText;
      data.name = notes.name;
      data.ident = notes.ident;
      data.date = notes.date;
      data.examiner = notes.examiner;
      // Only a pointer to the notes' lines is stored; notes must stay alive and unchanged while
      // the report is drawn.
      data.lines = &notes.lines;
      data.sector = percents;
      data.scale = scale;
      report::PrintReport(data, dialog.ColourMode(), *printer);
      reportPrinted = true;
    }
    if (dialog.InterpretationChosen()) {
      report::PrintInterpretation(notes.name, notes.ident, notes.date, notes.examiner,
                                  memo.displayedLines(), *printer);
    }
  } catch (const platform::PrinterError& error) {
    const QString cause = QString::fromUtf8(error.what());
    // Also the case when only the interpretation was chosen and failed: nothing was printed, so
    // the general message fits.
    if (!reportPrinted) {
      platform::ShowStopMessage(messageOwner,
                                QStringLiteral("Não foi possível imprimir.\n\n") + cause);
      return;
    }
    // Only the second job failed: printing both again would give the report twice.
    platform::ShowStopMessage(
        messageOwner,
        QStringLiteral("O relatório foi impresso, mas a interpretação não.\n\n") + cause +
            QStringLiteral("\n\nSó a interpretação precisa ser impressa de novo: na janela de "
                           "impressão, desmarque \u201cOdontorisco e Comentários\u201d."));
  }
}

}  // namespace app
