#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/Fonts.h"

// The main of a benchmark program that needs widgets: the offscreen platform unless the caller
// chose one, the program's font mapping, then every benchmark.
inline int RunWidgetBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::InstallFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
