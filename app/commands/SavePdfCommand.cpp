#include "app/commands/SavePdfCommand.h"

#include <QDir>
#include <QFileInfo>

#include "platform/Dialogs.h"
#include "platform/QPrinterService.h"

namespace app {
namespace {

// A name's characters that some file system refuses (the folder separators, those reserved on
// the disks and shares of other systems, control characters) become blanks; runs of blanks
// become one, and the name does not start with a dot (a hidden file) or end in a dot or blank.
QString FileNameSafe(const QString& text) {
  QString safe;
  for (const QChar c : text) {
    const bool refused =
        c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(c);
    safe.append(refused ? QChar(u' ') : c);
  }
  safe = safe.simplified();
  while (safe.startsWith(QLatin1Char('.')))
    safe.remove(0, 1);
  while (safe.endsWith(QLatin1Char('.')) || safe.endsWith(QLatin1Char(' ')))
    safe.chop(1);
  return safe.trimmed();
}

}  // namespace

QString ProposedPdfName(const QString& patientName, const QDate& date, const QString& document) {
  QStringList parts{QStringLiteral("Odontorisco")};
  if (!document.isEmpty())
    parts.append(FileNameSafe(document));
  const QString name = FileNameSafe(patientName);
  if (!name.isEmpty())
    parts.append(name);
  parts.append(date.toString(QStringLiteral("yyyy-MM-dd")));
  return parts.join(QStringLiteral(" - ")) + QStringLiteral(".pdf");
}

QString PdfTitle(const QString& patientName) {
  const QString name = patientName.simplified();
  return name.isEmpty() ? QStringLiteral("Odontorisco") : QStringLiteral("Odontorisco - ") + name;
}

void SavePdf(const QString& patientName, const QString& document,
             const std::function<void(platform::PrinterService& pdf)>& draw, QString& lastFolder,
             QWidget* messageOwner) {
  const QString folder =
      !lastFolder.isEmpty() && QFileInfo(lastFolder).isDir() ? lastFolder : QDir::homePath();
  const QString path = platform::AskSaveFileName(
      messageOwner, QStringLiteral("Salvar como PDF"),
      QDir(folder).filePath(ProposedPdfName(patientName, QDate::currentDate(), document)),
      QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"));
  if (path.isEmpty())
    return;
  try {
    const WaitCursor hourglass;
    const std::unique_ptr<platform::QPrinterService> pdf =
        platform::QPrinterService::PdfFile(path, PdfTitle(patientName));
    draw(*pdf);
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

void RunSavePdfCommand(const PrintFieldTexts& fields, const PatientNotes& notes, TPrintDlg& dialog,
                       const AdviceMemo& memo, QString& lastFolder, QWidget* messageOwner) {
  if (!AskWhatToPrint(fields, memo, dialog))
    return;
  SavePdf(
      notes.name, QString(),
      [&](platform::PrinterService& pdf) {
        bool reportDrawn = false;
        DrawChosenDocuments(fields, notes, dialog, memo,
                            report::PageScaleFor(pdf.PageWidth(), pdf.PageHeight()), pdf,
                            reportDrawn);
      },
      lastFolder, messageOwner);
}

}  // namespace app
