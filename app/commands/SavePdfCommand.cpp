#include "app/commands/SavePdfCommand.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "app/commands/PrintSteps.h"
#include "app/dialogs/Printval.h"
#include "app/documents/Documents.h"
#include "platform/Dialogs.h"
#include "platform/FileNames.h"
#include "platform/PrinterService.h"

namespace app {

bool SavePdf(const QString& patientName, const QString& document, const QDate& visitDay,
             const platform::PdfIdentity& identity,
             const std::function<void(platform::PrinterService& pdf)>& draw, QString& lastFolder,
             QWidget* messageOwner) {
  const QString folder =
      !lastFolder.isEmpty() && QFileInfo(lastFolder).isDir() ? lastFolder : QDir::homePath();
  const QString typed = platform::AskSaveFileName(
      messageOwner, QStringLiteral("Salvar como PDF"),
      QDir(folder).filePath(platform::ProposedPdfName(patientName, visitDay, document)),
      QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
  if (typed.isEmpty())
    return false;
  const platform::PdfPathChoice choice = platform::PdfPathFor(typed);
  if (!choice.refusal.isEmpty()) {
    platform::ShowStopMessage(
        messageOwner, QStringLiteral("Não foi possível salvar o PDF.\n\n") + choice.refusal);
    return false;
  }
  const QString& path = choice.path;
  // The dialog asked about replacing the name as typed; a name it did not see is asked about here.
  if (path != typed && QFileInfo::exists(path) &&
      !platform::AskYesNo(messageOwner,
                          QStringLiteral("O arquivo \u201c%1\u201d já existe. Deseja substituí-lo?")
                              .arg(QFileInfo(path).fileName())))
    return false;
  try {
    const WaitCursor hourglass;
    const std::unique_ptr<platform::PrinterService> pdf =
        platform::OpenPdfFile(path, platform::PdfTitle(patientName), identity);
    draw(*pdf);
    pdf->Finish();
    lastFolder = QFileInfo(path).absolutePath();
    return true;
  } catch (const platform::PrinterError& error) {
    platform::ShowStopMessage(
        messageOwner,
        QStringLiteral("Não foi possível salvar o PDF.\n\n") + QString::fromUtf8(error.what()) +
            QStringLiteral("\n\nNenhum arquivo foi gravado; um arquivo que já tinha esse nome "
                           "ficou como estava."));
  }
  return false;
}

namespace {

// The day the request's assessment is of, which the file's name carries.
QDate VisitDayOf(const DocumentRequest& request) {
  const std::chrono::year_month_day& day = request.assessment.date;
  return QDate(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
               static_cast<int>(static_cast<unsigned>(day.day())));
}

}  // namespace

bool SaveDocuments(const DocumentRequest& request, QString& lastFolder, QWidget* messageOwner) {
  return SavePdf(
      QString::fromStdString(request.notes.patient.name), FileStemOf(request.chosen.documents),
      VisitDayOf(request), PdfIdentityOf(request),
      [&request](platform::PrinterService& pdf) {
        DrawChosenDocuments(request, report::PageScaleFor(pdf.PageWidth(), pdf.PageHeight()), pdf);
      },
      lastFolder, messageOwner);
}

std::optional<DocumentSet> RunSavePdfCommand(const DocumentRequest& request, TPrintDlg& dialog,
                                             QString& lastFolder, QWidget* messageOwner) {
  dialog.SetPurpose(TPrintDlg::Purpose::SavePdf);
  const std::optional<DocumentRequest> chosen = AskWhatToPrint(request, dialog);
  if (!chosen || !SaveDocuments(*chosen, lastFolder, messageOwner))
    return std::nullopt;
  return chosen->chosen.documents;
}

}  // namespace app
