// The trend painted for real on an image: the lines and the marks where the plan puts them, in
// the sectors' colours for the display's depth, and in black and white told apart by the marks.
#include <chrono>
#include <set>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QLatin1Char>
#include <QLatin1String>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>

#include <gtest/gtest.h>

#include "chart/TrendDrawing.h"
#include "chart/TrendGeometry.h"
#include "chart/TrendView.h"
#include "platform/Fonts.h"
#include "platform/QPainterCanvas.h"
#include "platform/Screen.h"

namespace {

using chart::TrendPoint;
using std::chrono::year;

// Three visits whose series lie apart: the chance high, the diet and the circumstances low.
std::vector<TrendPoint> Visits() {
  return {TrendPoint{year(2023) / 2 / 1, {60, 25, 5, 5, 5}},
          TrendPoint{year(2023) / 9 / 20, {75, 15, 4, 3, 3}},
          TrendPoint{year(2024) / 6 / 5, {90, 6, 2, 1, 1}}};
}

QRgb Rgb(platform::Colour colour) {
  return platform::ToQColor(colour).rgb();
}

// With ODONTORISCO_TEST_IMAGES naming a folder, keeps the image there for a look.
void SaveForViewing(const QImage& image, const QString& name) {
  const QByteArray folder = qgetenv("ODONTORISCO_TEST_IMAGES");
  if (!folder.isEmpty())
    image.save(QString::fromLocal8Bit(folder) + QLatin1Char('/') + name);
}

// The widget painted on an image, and the plan it painted, measured in the same font.
struct Painted {
  QImage image;
  chart::TrendPlan plan;
};
Painted PaintView(const TrendView& view) {
  Painted painted{QImage(view.size(), QImage::Format_RGB32), {}};
  painted.image.fill(Qt::black);
  QPainter painter(&painted.image);
  platform::QPainterCanvas canvas(painter);
  view.PaintOn(canvas);
  const QRect area = view.rect().adjusted(TrendView::kPadding, TrendView::kPadding,
                                          -TrendView::kPadding, -TrendView::kPadding);
  painted.plan = chart::PlanTrend(view.Points(), area, TrendView::ScreenLengths(),
                                  [&canvas](const QString& text) {
                                    return QSize(canvas.TextWidth(text), canvas.TextHeight(text));
                                  });
  return painted;
}

const chart::TrendSeries& SeriesOf(const chart::TrendPlan& plan, Sector sector) {
  for (const chart::TrendSeries& series : plan.series)
    if (series.sector == sector)
      return series;
  return plan.series.front();
}

TEST(TrendViewTest, MarksAndLinesShowTheSectorsColoursForTheDisplaysDepth) {
  platform::InstallFontSubstitutions();
  for (const int depth : {24, 8}) {
    SCOPED_TRACE(depth);
    platform::OverrideDisplayBitsPerPixel(depth);
    TrendView view;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    view.setFont(font);
    view.resize(TrendView::kMinimumWidth, TrendView::kMinimumHeight);
    view.SetPoints(Visits());
    const Painted painted = PaintView(view);
    platform::OverrideDisplayBitsPerPixel(0);
    SaveForViewing(painted.image, QStringLiteral("trend-view-%1.png").arg(depth));

    // The panel is white inside its grey frame.
    EXPECT_EQ(painted.image.pixel(1, 1), qRgb(255, 255, 255));
    EXPECT_EQ(painted.image.pixel(0, 0), Rgb(kBevelShadow));
    for (const Sector sector : {Sector::Chance, Sector::Diet, Sector::Circumstances}) {
      SCOPED_TRACE(FactsOf(sector).caption);
      const std::vector<QPoint>& points = SeriesOf(painted.plan, sector).points;
      ASSERT_EQ(points.size(), 3u);
      const QRgb colour = Rgb(DisplayColour(sector, depth));
      // The disc or square of each visit is filled with the colour, and so is the line half-way
      // between two visits.
      for (const QPoint point : points)
        EXPECT_EQ(painted.image.pixel(point), colour) << point.x() << "," << point.y();
      EXPECT_EQ(painted.image.pixel((points[0] + points[1]) / 2), colour);
    }
  }
}

TEST(TrendViewTest, InBlackAndWhiteTheMarksShapesAndFillsTellTheSeriesApart) {
  std::set<std::pair<chart::MarkShape, platform::Colour>> looks;
  for (const SectorFacts& facts : kSectors) {
    const chart::SeriesMark mark = chart::MarkOf(facts.sector);
    looks.insert({mark.shape, mark.blackAndWhiteFill});
  }
  EXPECT_EQ(looks.size(), static_cast<std::size_t>(kSectorCount));

  platform::InstallFontSubstitutions();
  QImage image(480, 240, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::QPainterCanvas canvas(painter);
  canvas.SetFont(QString::fromLatin1(platform::kSansFace), -12, false);
  const chart::TrendLengths lengths{2, 5, 1, 4, 4, 24};
  const chart::TrendPlan plan =
      chart::PlanTrend(Visits(), image.rect(), lengths, [&canvas](const QString& text) {
        return QSize(canvas.TextWidth(text), canvas.TextHeight(text));
      });
  chart::DrawTrend(canvas, plan, lengths, chart::BlackAndWhiteInk());
  painter.end();
  SaveForViewing(image, QStringLiteral("trend-black-and-white.png"));

  // The chance's discs and the diet's squares hollow, the circumstances' squares black, and the
  // lines black where no mark lies.
  const struct {
    Sector sector;
    QRgb centre;
  } cases[] = {{Sector::Chance, qRgb(255, 255, 255)},
               {Sector::Diet, qRgb(255, 255, 255)},
               {Sector::Circumstances, qRgb(0, 0, 0)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(FactsOf(c.sector).caption);
    const std::vector<QPoint>& points = SeriesOf(plan, c.sector).points;
    for (const QPoint point : points)
      EXPECT_EQ(image.pixel(point), c.centre);
    EXPECT_EQ(image.pixel((points[0] + points[1]) / 2), qRgb(0, 0, 0));
  }
}

}  // namespace
