// The toolbar glyphs' vector art, read from the program's resources.
#include <set>
#include <string>

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include "app/pictures/Glyphs.h"

TEST(GlyphsTest, EveryGlyphIsItsOwnDrawable24PixelArt) {
  using app::Glyph;
  std::set<std::string> texts;
  for (const Glyph glyph :
       {Glyph::Exit, Glyph::NewPatient, Glyph::About, Glyph::Help, Glyph::Notes, Glyph::Advice,
        Glyph::Print, Glyph::SavePdf, Glyph::Preview, Glyph::Simulation}) {
    SCOPED_TRACE(static_cast<int>(glyph));
    const QByteArray svg(app::GlyphSvg(glyph));
    EXPECT_TRUE(svg.startsWith("<svg ")) << svg.left(40).constData();
    EXPECT_TRUE(svg.endsWith("</svg>"));
    // The same text on every call: read once and kept.
    EXPECT_EQ(app::GlyphSvg(glyph), app::GlyphSvg(glyph));
    texts.insert(svg.toStdString());

    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 24, 24));
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        opaque += qAlpha(image.pixel(x, y)) == 255;
    EXPECT_GT(opaque, 24 * 24 / 5) << "the art covers a good part of its square";
  }
  EXPECT_EQ(texts.size(), 10u) << "ten different glyphs";
}

TEST(GlyphsTest, IconsShowEachGlyphAsItsArtDrawsAtEverySide) {
  // 24 and 48 come drawn by the build, 30 from the glyph module: all as QtSvg draws the art.
  for (int g = 0; g < app::kGlyphCount; ++g) {
    const auto glyph = static_cast<app::Glyph>(g);
    for (const int side : {24, 30, 48}) {
      SCOPED_TRACE(testing::Message() << "glyph " << g << " side " << side);
      QSvgRenderer renderer(QByteArray(app::GlyphSvg(glyph)));
      QImage art(side, side, QImage::Format_ARGB32_Premultiplied);
      art.fill(Qt::transparent);
      QPainter painter(&art);
      renderer.render(&painter);
      painter.end();
      const QImage shown = app::ToolbarIcon(glyph).pixmap(QSize(side, side)).toImage();
      EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), art);
    }
  }
}
