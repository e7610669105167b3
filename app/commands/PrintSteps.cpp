#include "app/commands/PrintSteps.h"

#include <QDialog>
#include <QGuiApplication>

#include "advice/ComposeAdvice.h"
#include "app/dialogs/Printval.h"
#include "common/Rounding.h"
#include "model/RiskModel.h"
#include "platform/Dialogs.h"
#include "report/PrintInterpretation.h"
#include "report/PrintReport.h"

namespace app {

WaitCursor::WaitCursor() {
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor() {
  QGuiApplication::restoreOverrideCursor();
}

bool AskWhatToPrint(const PrintFieldTexts& fields, const AdviceMemo& memo, TPrintDlg& dialog) {
  std::array<std::string, kFactorCount> texts;
  for (std::size_t i = 0; i < texts.size(); ++i)
    texts[i] = fields.scoreText[i].toStdString();
  std::vector<std::string> lines;
  ComposeAdvice(AdviceScoresFromTexts(texts), lines);
  memo.setLines(lines);

  if (platform::ExecModal(dialog) != QDialog::Accepted)
    return false;
  return dialog.ReportChosen() || dialog.InterpretationChosen();
}

void DrawChosenDocuments(const PrintFieldTexts& fields, const PatientNotes& notes,
                         const TPrintDlg& dialog, const AdviceMemo& memo,
                         const report::PageScale& scale, platform::PrinterService& printer,
                         bool& reportDrawn) {
  reportDrawn = false;
  if (dialog.ReportChosen()) {
    const std::array<double, kSectorCount> percents = RiskModel::SectorPercents();
    report::ReportData data;
    data.scoreText = fields.scoreText;
    data.countryText = fields.countryText;
    data.groupText = fields.groupText;
    for (std::size_t i = 0; i < percents.size(); ++i)
      data.percentText[i] = QString::fromStdString(RoundedPercentText(percents[i]));
    data.name = notes.name;
    data.ident = notes.ident;
    data.date = notes.date;
    data.examiner = notes.examiner;
    data.lines = &notes.lines;
    data.sector = percents;
    data.scale = scale;
    report::PrintReport(data, dialog.ColourMode(), printer);
    reportDrawn = true;
  }
  if (dialog.InterpretationChosen()) {
    report::PrintInterpretation(notes.name, notes.ident, notes.date, notes.examiner,
                                memo.displayedLines(), printer);
  }
}

}  // namespace app
