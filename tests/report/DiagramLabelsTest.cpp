// The placement of the diagram's percentages, on boxes of the size the printer measures them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "report/DiagramLabels.h"

namespace {

using report::DiagramLabel;
using report::DiagramScene;
using report::TextBox;

constexpr double kDegree = std::numbers::pi / 180;
// "73 %" and "0 %" in 12-point bold at 1200 dpi.
constexpr int kWide = 450;
constexpr int kNarrow = 350;
constexpr int kHigh = 221;

// The report's diagram at 0.8 pixels per report unit: the reference point 320 units left of and
// 107 above the centre of a pie of radius 1510.
DiagramScene Scene(std::vector<TextBox> texts = {}) {
  DiagramScene scene;
  scene.scale = report::PageScale{0.8, 0.8};
  scene.originX = 6619;
  scene.originY = 4563;
  scene.pageWidth = 9600;
  scene.pageHeight = 13776;
  scene.texts = std::move(texts);
  scene.pie = {report::KeepOff{6939 * 0.8, 4670 * 0.8, 1510 * 0.8, 1510 * 0.8}};
  scene.clearance = 60;
  return scene;
}

// Chance on its bisector farther out, then the other four, at the angles given in degrees.
std::vector<DiagramLabel> Labels(double chance, const std::vector<double>& others,
                                 int width = kWide) {
  std::vector<DiagramLabel> labels = {DiagramLabel{chance * kDegree, 1888, 1.2, width, kHigh}};
  for (double a : others)
    labels.push_back(DiagramLabel{a * kDegree, 1888, 1.0, width, kHigh});
  return labels;
}

std::vector<TextBox> Home(const std::vector<DiagramLabel>& labels, const DiagramScene& scene) {
  std::vector<TextBox> boxes;
  boxes.reserve(labels.size());
  for (const DiagramLabel& label : labels)
    boxes.push_back(report::LabelBox(label, scene, label.angle, label.distance));
  return boxes;
}

bool Same(const TextBox& a, const TextBox& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

// The direction, degrees counterclockwise from three o'clock, from the reference point to a box.
double AngleOf(const TextBox& box, const DiagramScene& scene) {
  const double a = std::atan2(scene.originY - box.top / scene.scale.sy,
                              box.left / scene.scale.sx - scene.originX) /
                   kDegree;
  return a < 0 ? a + 360 : a;
}

// The clearance, 60 report units, in pixels.
constexpr int kClear = 48;

TEST(DiagramLabelsTest, LabelsThatCollideWithNothingKeepTheirPlacesExactly) {
  const DiagramScene scene = Scene({TextBox{100, 100, 2000, 185}});  // far from the diagram
  for (const std::vector<DiagramLabel>& labels :
       {Labels(100, {230, 260, 300, 340}), Labels(30, {90, 150, 210, 300}),
        // Zero-sized boxes (the recording canvas) never move, even sharing one place.
        Labels(180, {359.7, 359.7, 359.7, 359.7}, 0)}) {
    const std::vector<TextBox> placed = report::PlaceDiagramLabels(labels, scene);
    const std::vector<TextBox> home = Home(labels, scene);
    ASSERT_EQ(placed.size(), home.size());
    for (std::size_t i = 0; i < placed.size(); ++i)
      EXPECT_TRUE(Same(placed[i], home[i])) << i;
  }
}

TEST(DiagramLabelsTest, ALabelOverATextMovesToTheNearestClearPlaceOfItsOwnSector) {
  // A 73 % chance: its label's own place lies on a long examiner's value.
  const std::vector<DiagramLabel> labels = Labels(131.4, {267, 290, 314, 341});
  const TextBox examiner{2220, 2279, 2439, 185};
  const DiagramScene scene = Scene({examiner});
  const std::vector<TextBox> home = Home(labels, scene);
  ASSERT_TRUE(report::Overlap(home[0], examiner));

  const std::vector<TextBox> placed = report::PlaceDiagramLabels(labels, scene);
  const TextBox& moved = placed[0];
  EXPECT_FALSE(report::Overlap(report::Grown(moved, kClear, kClear), examiner));
  // Beside its own ray, no nearer the reference point than its own place, and nearer the pie
  // than the text, so that it does not read as part of it.
  EXPECT_NEAR(AngleOf(moved, scene), 131.4, 60);
  EXPECT_GE(std::hypot(moved.left / 0.8 - 6619, 4563 - moved.top / 0.8), 1888 * 1.2 - 2);
  const double toExaminer = std::hypot(std::max(examiner.left - moved.Right(), 0),
                                       std::max(moved.top - examiner.Bottom(), 0));
  const double toPie =
      std::hypot(std::clamp(6939 * 0.8, double(moved.left), double(moved.Right())) - 6939 * 0.8,
                 std::clamp(4670 * 0.8, double(moved.top), double(moved.Bottom())) - 4670 * 0.8) -
      1510 * 0.8;
  EXPECT_GE(toExaminer, toPie);
  // The others collide with nothing and stay.
  for (std::size_t i = 1; i < placed.size(); ++i)
    EXPECT_TRUE(Same(placed[i], home[i])) << i;
}

TEST(DiagramLabelsTest, LabelsOfTinySectorsSpreadApartInSectorOrder) {
  // A 99.9 % chance: the four small sectors lie together just below three o'clock.
  const std::vector<DiagramLabel> labels =
      Labels(179.82, {359.68, 359.73, 359.82, 359.91}, kNarrow);
  const DiagramScene scene = Scene();
  const std::vector<TextBox> placed = report::PlaceDiagramLabels(labels, scene);
  const std::vector<TextBox> home = Home(labels, scene);

  EXPECT_TRUE(Same(placed[0], home[0]));  // the chance label is clear of them
  double middle = 0;
  for (int i = 1; i <= 4; ++i) {
    for (int j = i + 1; j <= 4; ++j)
      EXPECT_FALSE(report::Overlap(placed[i], placed[j])) << i << " and " << j;
    // Counterclockwise at three o'clock is upwards: each label above the one before.
    if (i > 1) {
      EXPECT_LT(placed[i].top, placed[i - 1].top) << i;
    }
    middle += placed[i].top / 4.0;
  }
  // Spread round their own places rather than all to one side.
  EXPECT_NEAR(middle, home[2].top, kHigh);
}

TEST(DiagramLabelsTest, AMovedLabelKeepsOffALabelThatStays) {
  // Circumstances' label has a text over its right half and gives way towards susceptibility's,
  // which collides with nothing and stays.
  const std::vector<DiagramLabel> labels = Labels(20, {110, 140, 200, 300});
  const TextBox circumstances = Home(labels, Scene())[1];
  const DiagramScene scene = Scene(
      {TextBox{circumstances.left + circumstances.width / 2, circumstances.top - 20, 2000, 185}});
  const std::vector<TextBox> placed = report::PlaceDiagramLabels(labels, scene);
  const std::vector<TextBox> home = Home(labels, scene);
  EXPECT_FALSE(Same(placed[1], home[1]));
  for (int i : {0, 2, 3, 4})
    EXPECT_TRUE(Same(placed[i], home[i])) << i;
  EXPECT_FALSE(report::Overlap(report::Grown(placed[1], kClear, kClear), placed[2]));
  EXPECT_FALSE(report::Overlap(report::Grown(placed[1], kClear, kClear), scene.texts[0]));
  // Between its neighbours' directions, so the labels keep the sectors' order.
  EXPECT_GT(AngleOf(placed[1], scene), AngleOf(placed[0], scene));
  EXPECT_LT(AngleOf(placed[1], scene), AngleOf(placed[2], scene));
}

TEST(DiagramLabelsTest, ALabelRunningOffThePageComesInside) {
  DiagramScene scene = Scene();
  scene.pageWidth = 6900;  // the label at three o'clock would end at 7156
  const std::vector<DiagramLabel> labels = Labels(100, {200, 260, 300, 359});
  const std::vector<TextBox> placed = report::PlaceDiagramLabels(labels, scene);
  ASSERT_FALSE(report::InsidePage(Home(labels, scene)[4], scene.pageWidth, scene.pageHeight));
  EXPECT_TRUE(report::InsidePage(placed[4], scene.pageWidth, scene.pageHeight));
}

}  // namespace
