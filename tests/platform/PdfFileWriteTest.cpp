// PDF files as every print path writes them: the preview's print-to-file output goes through the
// same checked write as saving, a crash leaves no draft, a full disk leaves the existing file.
#include <gtest/gtest.h>

#include <signal.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "PdfFileWriteSupport.h"
#include "platform/PrintPreview.h"
#include "platform/QPrinterService.h"
#include "support/FileSizeLimit.h"
#include "support/pdf_pages.h"

namespace {

using namespace pdf_file_test;

class PdfFileWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    existing_ = QDir(folder_.path()).filePath(QStringLiteral("relatorio.pdf"));
    // A valid PDF, the one a user would have saved before.
    const auto before = platform::QPrinterService::PdfFile(existing_, QStringLiteral("Anterior"));
    before->BeginDoc();
    before->canvas().TextOut(100, 100, "o relatório anterior");
    before->EndDoc();
    before->Finish();
    previous_ = Contents(existing_);
    ASSERT_TRUE(previous_.startsWith("%PDF-"));
  }

  QStringList FolderFiles() const {
    return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
  }

  QTemporaryDir folder_;
  QString existing_;
  QByteArray previous_;
};

TEST_F(PdfFileWriteTest, ThePreviewsFileOutputIsWrittenWholeWithTheChosenPage) {
  const std::unique_ptr<QPrinter> printer = PrinterToFile(existing_);
  const auto service =
      platform::PreviewRequestService(*printer, QStringLiteral("Odontorisco - Ana"));
  DrawDocuments(*service);
  // While it is being written, the folder shows no draft and the old file whole.
  EXPECT_EQ(FolderFiles(), QStringList({QStringLiteral("relatorio.pdf")}));
  EXPECT_TRUE(Contents(existing_) == previous_) << "the existing file as it was";
  service->Finish();

  EXPECT_EQ(FolderFiles(), QStringList({QStringLiteral("relatorio.pdf")}));
  const std::filesystem::path pdf(existing_.toStdString());
  EXPECT_EQ(pdf_pages::PageCount(pdf), 6);
  EXPECT_EQ(pdf_pages::InfoField(pdf, QStringLiteral("Title")),
            QStringLiteral("Odontorisco - Ana"));
  EXPECT_TRUE(
      pdf_pages::InfoField(pdf, QStringLiteral("Page size")).contains(QStringLiteral("792 x 612")))
      << "the page chosen in the print dialog";
  EXPECT_TRUE(pdf_pages::PageText(pdf, 6, false).contains(QStringLiteral("número 1029")));
}

TEST_F(PdfFileWriteTest, AFullDiskGivesTheMessageAndLeavesTheExistingFile) {
  const std::unique_ptr<QPrinter> printer = PrinterToFile(existing_);
  std::string message;
  try {
    const test_support::FileSizeLimit limit(8 * 1024);
    const auto service = platform::PreviewRequestService(*printer, QStringLiteral("Odontorisco"));
    DrawDocuments(*service);
    service->Finish();
  } catch (const platform::PrinterError& error) {
    message = error.what();
  }
  EXPECT_NE(message.find("disco pode estar cheio"), std::string::npos) << message;
  EXPECT_NE(message.find("relatorio.pdf"), std::string::npos) << message;
  EXPECT_TRUE(Contents(existing_) == previous_) << "the existing file as it was";
  EXPECT_EQ(FolderFiles(), QStringList({QStringLiteral("relatorio.pdf")}));
}

TEST_F(PdfFileWriteTest, AKillDuringTheWriteLeavesNoDraftAndTheExistingFile) {
  for (const QString& moment : {QStringLiteral("mid-write"), QStringLiteral("before-rename")}) {
    SCOPED_TRACE(moment.toStdString());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kKillPathVariable), existing_);
    environment.insert(QString::fromLatin1(kKillMomentVariable), moment);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(ODONTORISCO_PLATFORM_SESSIONS),
                {QStringLiteral("--gtest_filter=PlatformSession.KilledWhileWritingAPdf")});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAll().toStdString();
    EXPECT_EQ(FolderFiles(), QStringList({QStringLiteral("relatorio.pdf")}));
    EXPECT_TRUE(Contents(existing_) == previous_) << "the existing file as it was";
  }
}

}  // namespace
