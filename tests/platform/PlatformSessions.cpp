// The sessions the platform tests run as child processes, under an environment of their own:
//   platform_sessions --gtest_filter=PlatformSession.<session>
#include <gtest/gtest.h>

#include <signal.h>

#include <QLatin1Char>
#include <QPrinter>
#include <QString>

#include "PdfFileWriteSupport.h"
#include "platform/Fonts.h"
#include "platform/PrintPreview.h"
#include "platform/QPrinterService.h"

namespace {

using namespace pdf_file_test;

// Under a font configuration without the Liberation faces (FontsTest.cpp sets it).
TEST(PlatformSession, MissingFontsWarn) {
  const QString warning = platform::MissingFontsWarning();
  EXPECT_TRUE(warning.contains(QStringLiteral("fonts-liberation2"))) << warning.toStdString();
  EXPECT_TRUE(warning.contains(QStringLiteral("não estão instaladas")));
}

// Writes the file named by the environment through the preview's file output and dies by
// SIGKILL at the moment it names (PdfFileWriteTest.cpp checks what is left).
TEST(PlatformSession, KilledWhileWritingAPdf) {
  const QString path = qEnvironmentVariable(kKillPathVariable);
  const QString moment = qEnvironmentVariable(kKillMomentVariable);
  ASSERT_FALSE(path.isEmpty());
  const std::unique_ptr<QPrinter> printer = PrinterToFile(path);
  const auto service = platform::PreviewRequestService(*printer, QStringLiteral("Odontorisco"));
  service->BeginDoc();
  service->canvas().TextOut(100, 100, QString(20000, QLatin1Char('x')));
  if (moment == QStringLiteral("mid-write"))
    ::raise(SIGKILL);
  service->EndDoc();
  DrawDocuments(*service);
  ::raise(SIGKILL);  // all drawn, just before the file is given its name
}

}  // namespace
