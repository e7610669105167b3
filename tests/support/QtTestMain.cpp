// Test entry point for the suites that need a QApplication (widgets, painting, printing).
#include <QApplication>

#include <gtest/gtest.h>

#include "platform/Fonts.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Widget tests run without a display unless a caller asks for one (screenshots under Xvfb).
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::InstallFontSubstitutions();
  return RUN_ALL_TESTS();
}
