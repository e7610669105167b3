#include "platform/PdfText.h"

#include <QFile>
#include <QFileInfo>
#include <QLatin1Char>
#include <QLibrary>

#include "platform/ProgramModules.h"

namespace platform {
namespace {

// A PDF starts with its header within its first kilobyte, as readers allow.
bool StartsAsPdf(QFile& file) {
  return file.read(1024).contains("%PDF-");
}

using PageTexts = bool (*)(const QString* path, QStringList* pages);
using LabelledValues = bool (*)(const QString* path, const QStringList* labels,
                                QStringList* values);

// The reader module's entry points, loaded on first use from beside the program.
struct Reader {
  PageTexts pageTexts = nullptr;
  LabelledValues labelledValues = nullptr;
};
const Reader& TheReader() {
  static const Reader reader = [] {
    QLibrary module(ProgramModulePath(QStringLiteral("odontorisco_pdf")));
    Reader loaded;
    if (module.load()) {
      loaded.pageTexts = reinterpret_cast<PageTexts>(module.resolve("OdontoriscoPdfPageTexts"));
      loaded.labelledValues =
          reinterpret_cast<LabelledValues>(module.resolve("OdontoriscoPdfLabelledValues"));
    }
    return loaded;
  }();
  return reader;
}

// What the file is before poppler is asked: Read for a file that starts as a PDF.
PdfTextStatus Precheck(const QString& path) {
  QFile file(path);
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
    return PdfTextStatus::Unreadable;
  if (!StartsAsPdf(file))
    return PdfTextStatus::NotAPdf;
  if (TheReader().pageTexts == nullptr || TheReader().labelledValues == nullptr)
    return PdfTextStatus::NoReader;
  return PdfTextStatus::Read;
}

}  // namespace

QStringList ReadPdfLabelledValues(const QString& path, const QStringList& labels) {
  QStringList values;
  if (Precheck(path) != PdfTextStatus::Read || !TheReader().labelledValues(&path, &labels, &values))
    values.clear();
  while (values.size() < labels.size())
    values.append(QString());
  return values;
}

PdfText ReadPdfText(const QString& path) {
  PdfText result;
  result.status = Precheck(path);
  if (result.status != PdfTextStatus::Read)
    return result;
  QStringList pages;
  if (!TheReader().pageTexts(&path, &pages)) {
    result.status = PdfTextStatus::Unreadable;
    return result;
  }
  result.text = pages.join(QLatin1Char('\n'));
  result.status = result.text.trimmed().isEmpty() ? PdfTextStatus::NoText : PdfTextStatus::Read;
  return result;
}

QString PdfTextProblem(PdfTextStatus status, const QString& path) {
  const QString name = QStringLiteral("\u201c%1\u201d").arg(QFileInfo(path).fileName());
  switch (status) {
    case PdfTextStatus::Read:
      return QString();
    case PdfTextStatus::Unreadable:
      return QStringLiteral(
                 "O arquivo %1 não pôde ser lido. Verifique se ele existe, se é permitido lê-lo "
                 "e se não está danificado ou protegido por senha.")
          .arg(name);
    case PdfTextStatus::NotAPdf:
      return QStringLiteral("O arquivo %1 não é um PDF.").arg(name);
    case PdfTextStatus::NoText:
      return QStringLiteral("O PDF %1 não contém texto.").arg(name);
    case PdfTextStatus::NoReader:
      return QStringLiteral(
          "Esta instalação do Odontorisco não consegue ler PDFs: falta o seu "
          "módulo de leitura (lib/odontorisco/odontorisco_pdf.so). Reinstale o "
          "programa.");
  }
  return QString();
}

}  // namespace platform
