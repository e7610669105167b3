// The painting canvas on images: the pie primitive's classic semantics, text placed by its top,
// exclusive right and bottom edges and hatching spaced for the device resolution.
#include <cmath>
#include <numbers>
#include <vector>

#include <QByteArray>
#include <QImage>
#include <QLatin1Char>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRgb>
#include <QString>

#include <gtest/gtest.h>

#include "platform/Fonts.h"
#include "platform/HatchPattern.h"
#include "platform/QPainterCanvas.h"

namespace {

constexpr QRgb kWhitePixel = 0xffffffff;
const platform::Colour kRed = platform::RgbColour(255, 0, 0);

QImage BlankImage(int width, int height, int dotsPerInch = 96) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
  image.setDotsPerMeterX(dotsPerMeter);
  image.setDotsPerMeterY(dotsPerMeter);
  return image;
}

template <typename Draw>
QImage Paint(QImage image, Draw draw) {
  QPainter painter(&image);
  platform::QPainterCanvas canvas(painter);
  draw(canvas);
  painter.end();
  return image;
}

// With ODONTORISCO_TEST_IMAGES naming a folder, keeps the image there for a look.
void SaveForViewing(const QImage& image, const QString& name) {
  const QByteArray folder = qgetenv("ODONTORISCO_TEST_IMAGES");
  if (!folder.isEmpty())
    image.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name);
}

// The point at a geometric angle (degrees, counterclockwise) and distance from a centre.
QPoint Polar(QPointF centre, double degrees, double distance) {
  const double a = degrees * std::numbers::pi / 180;
  return QPoint(qRound(centre.x() + distance * std::cos(a)),
                qRound(centre.y() - distance * std::sin(a)));
}

}  // namespace

TEST(QPainterCanvas, PieOnAWideBoxEndsOnTheRaysThroughThePoints) {
  // Box 400 x 200, centre (200, 100). The rays at 30 and 60 degrees: a conversion that treats
  // the angles as those of the stretched ellipse would fill around 10 to 25 degrees instead.
  const QPointF centre(200, 100);
  const QPoint p30 = Polar(centre, 30, 1000);
  const QPoint p60 = Polar(centre, 60, 1000);
  const QImage image = Paint(BlankImage(400, 200), [&](platform::Canvas& canvas) {
    canvas.SetPen(1, platform::kBlack);
    canvas.SetBrush(platform::BrushKind::Solid, kRed);
    canvas.Pie(0, 0, 400, 200, p30.x(), p30.y(), p60.x(), p60.y());
  });
  SaveForViewing(image, "pie-wide-box.png");
  const QRgb red = platform::ToQColor(kRed).rgb();
  for (const double inside : {33.0, 45.0, 57.0})
    EXPECT_EQ(image.pixel(Polar(centre, inside, 80)), red) << inside;
  for (const double outside : {15.0, 26.0, 64.0, 90.0, 200.0})
    EXPECT_EQ(image.pixel(Polar(centre, outside, 80)), kWhitePixel) << outside;
}

TEST(QPainterCanvas, PieSweepsCounterclockwiseAndIsWholeOnOneRay) {
  const QPointF centre(50, 50);
  // From 300 degrees counterclockwise to 60 degrees: through three o'clock, not through nine.
  const QPoint from = Polar(centre, 300, 1000);
  const QPoint to = Polar(centre, 60, 1000);
  const QImage wrap = Paint(BlankImage(100, 100), [&](platform::Canvas& canvas) {
    canvas.SetBrush(platform::BrushKind::Solid, kRed);
    canvas.Pie(0, 0, 100, 100, from.x(), from.y(), to.x(), to.y());
  });
  EXPECT_NE(wrap.pixel(Polar(centre, 0, 30)), kWhitePixel);
  EXPECT_EQ(wrap.pixel(Polar(centre, 180, 30)), kWhitePixel);

  // Two different points on one ray: the whole ellipse.
  const QImage whole = Paint(BlankImage(100, 100), [&](platform::Canvas& canvas) {
    canvas.SetBrush(platform::BrushKind::Solid, kRed);
    canvas.Pie(0, 0, 100, 100, 150, 50, 1050, 50);
  });
  for (const double angle : {45.0, 135.0, 225.0, 315.0})
    EXPECT_NE(whole.pixel(Polar(centre, angle, 40)), kWhitePixel) << angle;
}

TEST(QPainterCanvas, RectangleRightAndBottomAreExclusive) {
  const QImage image = Paint(BlankImage(30, 30), [](platform::Canvas& canvas) {
    canvas.SetPen(1, platform::kBlack);
    canvas.SetBrush(platform::BrushKind::Clear, platform::kWhite);
    canvas.Rectangle(10, 10, 20, 20);
  });
  EXPECT_EQ(image.pixel(10, 10), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(19, 19), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(15, 19), qRgb(0, 0, 0));
  EXPECT_EQ(image.pixel(20, 20), kWhitePixel);
  EXPECT_EQ(image.pixel(20, 15), kWhitePixel);
  EXPECT_EQ(image.pixel(15, 15), kWhitePixel);  // clear brush: nothing inside
}

TEST(QPainterCanvas, TextOutPlacesTheTopLeftCorner) {
  platform::InstallFontSubstitutions();
  int height = 0;
  const QImage image = Paint(BlankImage(200, 100), [&](platform::Canvas& canvas) {
    canvas.SetFont("MS Sans Serif", -20, false);
    height = canvas.TextHeight("Hg");
    canvas.TextOut(10, 30, "Hg");
  });
  int top = image.height();
  int bottom = -1;
  int left = image.width();
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        left = std::min(left, x);
      }
    }
  }
  ASSERT_GE(bottom, 0) << "no text drawn";
  EXPECT_GT(height, 15);
  EXPECT_GE(top, 30);
  EXPECT_LT(top, 30 + height / 2);
  EXPECT_LT(bottom, 30 + height);
  EXPECT_GE(left, 10);
  EXPECT_LT(left, 14);
}

TEST(QPainterCanvas, HatchSpacingFollowsTheResolution) {
  EXPECT_EQ(platform::HatchSpacing(96), 8);
  EXPECT_EQ(platform::HatchSpacing(1200), 47);
  EXPECT_EQ(platform::HatchLineWidth(96), 1);
  EXPECT_EQ(platform::HatchLineWidth(1200), 4);
}

TEST(QPainterCanvas, HatchOnA1200DpiPageReadsAsLinesAMillimetreApart) {
  struct Case {
    platform::BrushKind kind;
    bool rows;     // dark runs along a vertical scan
    bool columns;  // dark runs along a horizontal scan
  };
  for (const Case c : {Case{platform::BrushKind::Horizontal, true, false},
                       Case{platform::BrushKind::Vertical, false, true},
                       Case{platform::BrushKind::Cross, true, true},
                       Case{platform::BrushKind::BDiagonal, true, true},
                       Case{platform::BrushKind::FDiagonal, true, true},
                       Case{platform::BrushKind::DiagCross, true, true}}) {
    const QImage image = Paint(BlankImage(400, 400, 1200), [&](platform::Canvas& canvas) {
      canvas.SetPen(1, platform::kWhite);
      canvas.SetBrush(c.kind, platform::kBlack);
      canvas.Rectangle(0, 0, 400, 400);
    });
    SaveForViewing(image, "hatch-1200dpi-" + platform::BrushKindName(c.kind) + ".png");
    // Runs of dark pixels along a scan line through the middle, away from the lines' crossings.
    const auto runStarts = [&](bool vertical) {
      std::vector<int> starts;
      bool dark = false;
      for (int i = 5; i < 395; ++i) {
        const QRgb p = vertical ? image.pixel(203, i) : image.pixel(i, 203);
        const bool now = qGray(p) < 128;
        if (now && !dark)
          starts.push_back(i);
        dark = now;
      }
      return starts;
    };
    for (const bool vertical : {true, false}) {
      const std::vector<int> starts = runStarts(vertical);
      const bool expectLines = vertical ? c.rows : c.columns;
      if (!expectLines) {
        EXPECT_TRUE(starts.empty()) << static_cast<int>(c.kind);
        continue;
      }
      ASSERT_GE(starts.size(), 6u) << static_cast<int>(c.kind);
      for (size_t k = 1; k < starts.size(); ++k) {
        // A millimetre along the axis (47 pixels); where the two diagonals of a cross cut the
        // scan line their runs interleave, but never as densely as Qt's 8-pixel grey.
        EXPECT_GE(starts[k] - starts[k - 1], 12) << static_cast<int>(c.kind);
        EXPECT_LE(starts[k] - starts[k - 1], 48) << static_cast<int>(c.kind);
      }
    }
  }
}

TEST(QPainterCanvas, ScreenHatchKeepsTheClassicEightPixelPattern) {
  const QImage image = Paint(BlankImage(100, 100), [](platform::Canvas& canvas) {
    canvas.SetPen(1, platform::kWhite);
    canvas.SetBrush(platform::BrushKind::Horizontal, platform::kBlack);
    canvas.Rectangle(0, 0, 100, 100);
  });
  for (int y = 8; y < 90; ++y)
    EXPECT_EQ(qGray(image.pixel(50, y)) < 128, y % 8 == 0) << y;
}
