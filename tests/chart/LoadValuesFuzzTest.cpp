// LoadValues and painting with many random lines, junk bytes included: nothing may crash or
// leak (the sanitizer build runs this too), and the invariants of the item list hold.
#include <array>
#include <cmath>
#include <random>
#include <string>

#include <QList>
#include <QString>

#include <gtest/gtest.h>

#include "chart/ChartLineParser.h"
#include "chart/PieFlytt.h"
#include "platform/RecordingCanvas.h"

namespace {

// Mostly number-like text so that many lines are accepted, with junk mixed in.
std::string RandomLine(std::mt19937& random) {
  static const char kAlphabet[] = "0123456789 .+-eE%,\t";
  std::uniform_int_distribution<int> length(0, 24);
  std::uniform_int_distribution<int> pick(0, sizeof(kAlphabet) - 2);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> junk(0, 9);
  std::string line;
  const int n = length(random);
  for (int i = 0; i < n; ++i)
    line += junk(random) == 0 ? static_cast<char>(byte(random)) : kAlphabet[pick(random)];
  return line;
}

}  // namespace

TEST(LoadValuesFuzz, RandomLinesNeverBreakTheChart) {
  std::mt19937 random(20261222);
  std::array<int, 14> tags{};  // each line's object points at one of these, as a caller's would
  std::uniform_int_distribution<int> count(0, static_cast<int>(tags.size()));
  std::uniform_int_distribution<int> side(0, 400);
  TPieFlytt chart;
  int accepted = 0;
  for (int round = 0; round < 20000; ++round) {
    QList<TChartLine> lines;
    const int n = count(random);
    for (int i = 0; i < n; ++i) {
      const std::string bytes = RandomLine(random);
      lines.append(TChartLine{QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())),
                              &tags[static_cast<std::size_t>(i)]});
    }
    chart.LoadValues(lines);
    chart.resize(side(random), side(random));

    double total = 0;
    for (int i = 0; i < chart.ValueList().Count(); ++i) {
      const QString& stored = chart.ValueList().Strings(i);
      ASSERT_FALSE(stored.startsWith(' ') || stored.endsWith(' '));
      ASSERT_TRUE(std::isfinite(chart.ValueList().Objects(i).Value));
      ASSERT_EQ(chart::ParseLineNumber(stored), chart.ValueList().Objects(i).Value);
      total += chart.ValueList().Objects(i).Value;
    }
    ASSERT_LE(chart.ValueList().Count(), n);
    ASSERT_EQ(chart.Total(), total);
    accepted += chart.ValueList().Count();

    platform::RecordingCanvas canvas;
    canvas.SetTextExtent(round % 50, round % 30);
    chart.PaintOn(canvas);
    ASSERT_FALSE(canvas.Ops().isEmpty());
    chart.MouseDown(side(random), side(random));
    chart.SetOnDblClick([](QObject*) {});
    chart.DblClick();
  }
  EXPECT_GT(accepted, 10000);  // the generator reaches the accepting paths, not only rejections
}
