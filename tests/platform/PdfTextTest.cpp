// A PDF read back: a PDF the program saved gives back the assessment code it carries; other files
// give a clear reason, and reading leaves the folder as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "common/AssessmentCodeLabel.h"
#include "model/AssessmentCode.h"
#include "platform/Canvas.h"
#include "platform/PdfText.h"
#include "platform/QPrinterService.h"

namespace {

using platform::PdfTextStatus;

// A PDF saved through the program's PDF printer, one page drawn by draw.
void SavePdf(const QString& path, const std::function<void(platform::Canvas&)>& draw) {
  const auto printer = platform::QPrinterService::PdfFile(path, QStringLiteral("Odontorisco"));
  platform::PrintDocument(*printer, [&] { draw(printer->canvas()); });
  printer->Finish();
}

void WriteFile(const QString& path, const QByteArray& contents) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(contents);
}

// The codes of the PDF's pages, read on this thread, with FindAssessmentCodes.
platform::PdfScan Scan(const QString& path, const QStringList& labels = {}) {
  platform::PdfScanProgress progress;
  return platform::ScanPdf(
      {path, labels,
       [](const QString& text) {
         QStringList codes;
         for (const std::string& code : RiskModel::FindAssessmentCodes(text.toStdString()))
           codes << QString::fromStdString(code);
         return codes;
       }},
      progress);
}

// The folder's entries with their sizes and times, to see that reading changed nothing.
QStringList Listing(const QDir& folder) {
  QStringList entries;
  for (const QFileInfo& info :
       folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name))
    entries.append(QStringLiteral("%1 %2 %3")
                       .arg(info.fileName())
                       .arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch()));
  return entries;
}

TEST(PdfTextTest, ASavedDocumentGivesBackItsAssessmentCode) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  RiskModel::Assessment assessment;
  assessment.scores = {"2", " ", "1", "3", "0", "2", "1", "0", "1", "1"};
  assessment.country = 2;
  assessment.group = 1;
  assessment.date = std::chrono::year{2026} / std::chrono::month{12} / std::chrono::day{22};
  const QString code = QString::fromStdString(*RiskModel::EncodeAssessment(assessment));
  const QString path = folder.filePath(QStringLiteral("avaliação.pdf"));
  SavePdf(path, [&code](platform::Canvas& canvas) {
    canvas.SetFont(QStringLiteral("Times New Roman"), 10, false);
    canvas.TextOut(1200, 800, QStringLiteral("Odontorisco"));
    canvas.TextOut(1200, 1200,
                   QString::fromUtf8(kAssessmentCodeLabel.data(),
                                     static_cast<qsizetype>(kAssessmentCodeLabel.size())) +
                       code);
    canvas.TextOut(1200, 1600, QStringLiteral("Nome:"));
  });

  const QStringList before = Listing(QDir(folder.path()));
  const platform::PdfScan read = Scan(path);
  EXPECT_EQ(Listing(QDir(folder.path())), before);
  ASSERT_EQ(read.status, PdfTextStatus::Read);
  EXPECT_EQ(read.pageCount, 1);
  EXPECT_EQ(read.pagesRead, 1);
  EXPECT_FALSE(read.stopped);
  ASSERT_EQ(read.codes.size(), 1U);
  EXPECT_EQ(read.codes[0].code, code);
  EXPECT_EQ(read.codes[0].page, 0);
  const RiskModel::DecodeResult back = RiskModel::DecodeAssessment(code.toStdString());
  EXPECT_EQ(back.status, RiskModel::CodeStatus::Valid);
  EXPECT_EQ(back.assessment, assessment);
}

TEST(PdfTextTest, TellsWhyAFileGivesNoText) {
  const QTemporaryDir temporary;
  ASSERT_TRUE(temporary.isValid());
  const QDir folder(temporary.path());

  const QString withoutCode = folder.filePath(QStringLiteral("sem-codigo.pdf"));
  SavePdf(withoutCode, [](platform::Canvas& canvas) {
    canvas.SetFont(QStringLiteral("Times New Roman"), 12, false);
    canvas.TextOut(1200, 1200, QStringLiteral("Interpretação preliminar e medidas propostas"));
  });
  const QString drawingOnly = folder.filePath(QStringLiteral("desenho.pdf"));
  SavePdf(drawingOnly, [](platform::Canvas& canvas) { canvas.Rectangle(1200, 1200, 3000, 3000); });
  const QString textFile = folder.filePath(QStringLiteral("texto.pdf"));
  WriteFile(textFile, "Código da avaliação: 101Q-9A4T-9KWF\n");
  const QString damaged = folder.filePath(QStringLiteral("danificado.pdf"));
  WriteFile(damaged, "%PDF-1.4\n1 0 obj << /Type /Catalog >>\nnada mais\n");
  const QString empty = folder.filePath(QStringLiteral("vazio.pdf"));
  WriteFile(empty, QByteArray());

  const QStringList before = Listing(folder);
  const struct {
    QString path;
    PdfTextStatus status;
  } cases[] = {
      {withoutCode, PdfTextStatus::Read},
      {drawingOnly, PdfTextStatus::NoText},
      {textFile, PdfTextStatus::NotAPdf},
      {empty, PdfTextStatus::NotAPdf},
      {damaged, PdfTextStatus::Unreadable},
      {folder.filePath(QStringLiteral("ausente.pdf")), PdfTextStatus::Unreadable},
      {folder.path(), PdfTextStatus::Unreadable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    const platform::PdfScan read = Scan(c.path);
    EXPECT_EQ(read.status, c.status);
    EXPECT_TRUE(read.codes.empty());
    if (c.status != PdfTextStatus::Read) {
      EXPECT_TRUE(
          platform::PdfTextProblem(read.status, c.path).contains(QFileInfo(c.path).fileName()));
    }
  }
  EXPECT_EQ(Listing(folder), before);
}

}  // namespace
