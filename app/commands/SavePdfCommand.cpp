#include "app/commands/SavePdfCommand.h"

#include <QDir>
#include <QFileInfo>

#include "platform/Dialogs.h"
#include "platform/FileNames.h"
#include "platform/QPrinterService.h"

namespace app {

void RunSavePdfCommand(const PrintFieldTexts& fields, const PatientNotes& notes, TPrintDlg& dialog,
                       const AdviceMemo& memo, QString& lastFolder, QWidget* messageOwner) {
  if (!AskWhatToPrint(fields, memo, dialog))
    return;
  const QString folder =
      !lastFolder.isEmpty() && QFileInfo(lastFolder).isDir() ? lastFolder : QDir::homePath();
  const QString chosen = platform::AskSaveFileName(
      messageOwner, QStringLiteral("Salvar como PDF"),
      QDir(folder).filePath(platform::ProposedPdfName(notes.name, QDate::currentDate())),
      QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
  if (chosen.isEmpty())
    return;
  const platform::PdfPathChoice choice = platform::PdfPathFor(chosen);
  if (!choice.refusal.isEmpty()) {
    platform::ShowStopMessage(
        messageOwner, QStringLiteral("Não foi possível salvar o PDF.\n\n") + choice.refusal);
    return;
  }
  const QString& path = choice.path;
  // The dialog asked about replacing the name as typed; a name it did not see is asked about here.
  if (path != chosen && QFileInfo::exists(path) &&
      !platform::AskYesNo(messageOwner,
                          QStringLiteral("O arquivo \u201c%1\u201d já existe. Deseja substituí-lo?")
                              .arg(QFileInfo(path).fileName())))
    return;
  try {
    const WaitCursor hourglass;
    const std::unique_ptr<platform::QPrinterService> pdf =
        platform::QPrinterService::PdfFile(path, platform::PdfTitle(notes.name));
    bool reportDrawn = false;
    DrawChosenDocuments(fields, notes, dialog, memo,
                        report::PageScaleFor(pdf->PageWidth(), pdf->PageHeight()), *pdf,
                        reportDrawn);
    pdf->Finish();
    lastFolder = QFileInfo(path).absolutePath();
  } catch (const platform::PrinterError& error) {
    platform::ShowStopMessage(
        messageOwner,
        QStringLiteral("Não foi possível salvar o PDF.\n\n") + QString::fromUtf8(error.what()) +
            QStringLiteral("\n\nNenhum arquivo foi gravado; um arquivo que já tinha esse nome "
                           "ficou como estava."));
  }
}

}  // namespace app
