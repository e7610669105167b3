#include "report/PrintCommand.h"

#include <QDialog>
#include <QGuiApplication>

#include "advice/ComposeAdvice.h"
#include "model/RiskModel.h"
#include "platform/Dialogs.h"
#include "report/PrintInterpretation.h"
#include "report/PrintReport.h"
#include "report/Printval.h"

namespace report {
namespace {

// The hourglass while the documents are drawn; the default cursor again when it goes.
class WaitCursor {
 public:
  WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// The sector percentages of the model, by SectorSlot.
std::array<double, 5> ModelSectors() {
  return {RiskModel::ChancePercent(), RiskModel::DietPercent(), RiskModel::BacteriaPercent(),
          RiskModel::SusceptibilityPercent(), RiskModel::CircumstancesPercent()};
}

void ComposeAdviceInto(const PrintFieldTexts& fields, const AdviceMemo& memo) {
  std::array<std::string, 10> texts;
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
  try {
    const std::unique_ptr<platform::PrinterService> printer = openPrinter();
    const PageScale scale = PageScaleFor(printer->PageWidth(), printer->PageHeight());

    std::array<QString, 5> percentText;
    const std::array<double, 5> shown = ModelSectors();
    for (std::size_t i = 0; i < shown.size(); ++i)
      percentText[i] = PercentText(shown[i]);

    ComposeAdviceInto(fields, memo);

    if (platform::ExecModal(dialog) != QDialog::Accepted)
      return;

    const WaitCursor hourglass;
    if (dialog.ReportChosen()) {
      ReportData data;
      data.scoreText = fields.scoreText;
      data.countryText = fields.countryText;
      data.groupText = fields.groupText;
      data.percentText = percentText;
      data.name = notes.name;
      data.ident = notes.ident;
      data.date = notes.date;
      data.examiner = notes.examiner;
      data.lines = &notes.lines;
      data.sector = ModelSectors();
      data.scale = scale;
      PrintReport(data, dialog.ColourMode(), *printer);
    }
    if (dialog.InterpretationChosen()) {
      PrintInterpretation(notes.name, notes.ident, notes.date, notes.examiner,
                          memo.displayedLines(), *printer);
    }
  } catch (const platform::PrinterError& error) {
    platform::ShowStopMessage(messageOwner, QStringLiteral("Não foi possível imprimir.\n\n") +
                                                QString::fromUtf8(error.what()));
  }
}

}  // namespace report
