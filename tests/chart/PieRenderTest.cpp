// The chart painted for real on an image: colours at the sector bisectors and the shifted
// sector where its offset puts it.
#include <cmath>
#include <numbers>

#include <QByteArray>
#include <QImage>
#include <QLatin1Char>
#include <QLatin1String>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QRegion>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include "chart/ChartTestSupport.h"
#include "platform/Fonts.h"
#include "platform/QPainterCanvas.h"

namespace {

QImage Render(TPieFlytt& chart) {
  QImage image(chart.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::QPainterCanvas canvas(painter);
  chart.PaintOn(canvas);
  painter.end();
  return image;
}

QRgb PixelAt(const QImage& image, QPointF centre, double angle, double radius) {
  return image.pixel(qRound(centre.x() + radius * std::cos(angle)),
                     qRound(centre.y() - radius * std::sin(angle)));
}

// With ODONTORISCO_TEST_IMAGES naming a folder, keeps the image there for a look.
void SaveForViewing(const QImage& image, const char* name) {
  const QByteArray folder = qgetenv("ODONTORISCO_TEST_IMAGES");
  if (!folder.isEmpty())
    image.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + QLatin1String(name));
}

QRgb Rgb(platform::Colour colour) {
  return platform::ToQColor(colour).rgb();
}

}  // namespace

TEST(PieRender, EverySectorHasItsColourOnItsBisectorAndTheFirstIsShifted) {
  platform::InstallFontSubstitutions();
  TPieFlytt chart;
  chart_test::ApplyMainWindowProperties(chart);
  chart.resize(291, 291);
  chart.LoadValues(QStringList{"40.00 40%", "10.00 10%", "20.00 20%", "15.00 15%", "15.00 15%"});
  const QImage image = Render(chart);
  SaveForViewing(image, "pie-render.png");

  // The unshifted pie: centre (145.5, 145.5) in pixel terms, radius 116.5. The shifted first
  // sector: its box moved by (4, -14).
  const QPointF centre(145.5, 145.5);
  const QPointF shifted(149.5, 131.5);
  const double pi = std::numbers::pi;
  const double firstMid = 0.4 * pi;
  // Outside the label boxes (labels sit about 109 out), inside the pie.
  EXPECT_EQ(PixelAt(image, shifted, firstMid, 60), Rgb(chart.Colour1()));
  EXPECT_EQ(PixelAt(image, centre, 0.9 * pi, 60), Rgb(chart.Colour2()));
  EXPECT_EQ(PixelAt(image, centre, 1.2 * pi, 60), Rgb(chart.Colour3()));
  EXPECT_EQ(PixelAt(image, centre, 1.55 * pi, 60), Rgb(chart.Colour4()));
  EXPECT_EQ(PixelAt(image, centre, 1.85 * pi, 60), Rgb(chart.Colour5()));

  // Beyond the unshifted rim on the first bisector the shifted sector still covers the page;
  // between the centre and the shifted apex it leaves the background.
  EXPECT_EQ(PixelAt(image, shifted, firstMid, 112), Rgb(chart.Colour1()));
  EXPECT_EQ(PixelAt(image, centre, firstMid, 125), Rgb(chart.Colour1()));
  EXPECT_EQ(image.pixel(147, 138), qRgb(255, 255, 255));
  // The other sectors stop at their rim.
  EXPECT_EQ(PixelAt(image, centre, 1.2 * pi, 120), qRgb(255, 255, 255));
}

TEST(PieRender, PaintEventDrawsTheSameAsPaintOn) {
  TPieFlytt chart;
  chart_test::ApplyMainWindowProperties(chart);
  chart.resize(120, 120);
  chart.LoadValues(QStringList{"70", "30"});
  QImage grabbed(chart.size(), QImage::Format_RGB32);
  grabbed.fill(Qt::white);
  chart.render(&grabbed, QPoint(), QRegion(), QWidget::DrawChildren);
  EXPECT_EQ(grabbed.convertToFormat(QImage::Format_RGB32), Render(chart));
}
