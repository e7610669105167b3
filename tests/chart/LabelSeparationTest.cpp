// Labels of small neighbouring sectors are set apart when they would fall on one another, and only
// then.
#include <cmath>
#include <numbers>

#include <QLatin1Char>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <gtest/gtest.h>

#include "chart/PieGeometry.h"

namespace {

// A label as wide as its characters at about the main window's label font, 20 pixels high.
QSize Measure(const QString& text) {
  return {12 * static_cast<int>(text.size()), 20};
}

struct Case {
  const char* name;
  QSize size;
  std::vector<double> values;  // in the chart's order: chance, circumstances, susceptibility, ...
};

TEST(LabelSeparation, CollidingLabelsMoveAlongTheirBisectorsUntilClear) {
  // Scores 2 0 3 1 2 1 1 0 0 1: 77 %, then 3 % and 2 % side by side, 7 %, 10 %.
  const std::vector<double> patient = {77.1929, 3.1854, 2.4527, 7.3582, 9.8109};
  const Case cases[] = {
      {"main window", {291, 291}, patient},
      {"smaller", {200, 180}, patient},
      {"wider", {420, 300}, patient},
      {"three tiny sectors", {291, 291}, {88, 2.5, 2.5, 2.5, 4.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    double total = 0;
    QStringList texts;
    for (const double v : c.values) {
      total += v;
      texts.append(QString::number(std::lround(v)) + QLatin1Char('%'));
    }
    const std::vector<QString> labels(texts.begin(), texts.end());
    const std::vector<chart::LabelDraw> drawn =
        chart::PlanLabels(c.size, c.values, labels, total, Measure);
    ASSERT_EQ(drawn.size(), c.values.size());
    const QPoint centre = chart::ChartCentre(c.size);
    std::vector<QRect> boxes;
    for (const chart::LabelDraw& label : drawn) {
      const QRect box(label.topLeft, Measure(labels[static_cast<std::size_t>(label.item)]));
      for (const QRect& other : boxes)
        EXPECT_FALSE(box.intersects(other)) << "label " << label.item << " covers another";
      EXPECT_TRUE(QRect(QPoint(0, 0), c.size).contains(box)) << "label " << label.item;
      boxes.push_back(box);
      // Still on its sector's bisector: the box's centre lies in the direction of the middle.
      double before = 0;
      for (int i = 0; i < label.item; ++i)
        before += c.values[static_cast<std::size_t>(i)];
      const double mid = 2 * std::numbers::pi *
                         (before + c.values[static_cast<std::size_t>(label.item)] / 2) / total;
      const double dx = box.center().x() + 0.5 - centre.x();
      const double dy = centre.y() - (box.center().y() + 0.5);
      const double direction = std::atan2(dy, dx);
      EXPECT_NEAR(std::remainder(direction - mid, 2 * std::numbers::pi), 0, 0.1)
          << "label " << label.item;
    }
  }
}

TEST(LabelSeparation, LabelsThatDoNotCollideKeepTheirPlaces) {
  // Five ample sectors: every label exactly where the bisector rule puts it.
  const std::vector<double> values = {40, 10, 20, 15, 15};
  const std::vector<QString> labels = {"40%", "10%", "20%", "15%", "15%"};
  const std::vector<chart::LabelDraw> drawn = chart::PlanLabels(
      {291, 291}, values, labels, 100, [](const QString&) { return QSize(30, 20); });
  const QPoint expected[] = {{159, 46}, {43, 107}, {56, 188}, {145, 230}, {211, 176}};
  ASSERT_EQ(drawn.size(), std::size(expected));
  for (std::size_t i = 0; i < drawn.size(); ++i)
    EXPECT_EQ(drawn[i].topLeft, expected[i]) << "label " << i;
}

}  // namespace
