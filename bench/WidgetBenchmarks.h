#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/Fonts.h"

// Where a benchmark program that needs widgets draws: on the platform the caller chose (the
// display, for the ones that measure painting on it), or offscreen when none was chosen.
enum class BenchPlatform { AsChosen, OffscreenUnlessChosen };

// The main of a benchmark program that needs widgets: the platform, the program's font mapping,
// then every benchmark.
inline int RunWidgetBenchmarks(int argc, char** argv,
                               BenchPlatform platform = BenchPlatform::OffscreenUnlessChosen) {
  if (platform == BenchPlatform::OffscreenUnlessChosen &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  platform::InstallFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
