// On a scaled display (200 % and the like) the program's pictures are drawn at the display's
// pixel density instead of being stretched from their 100 % pixels.
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRgb>
#include <QSize>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include "app/pictures/Glyphs.h"
#include "app/pictures/TitlePicture.h"
#include "platform/Fonts.h"

namespace {

QImage RenderSvg(app::Glyph glyph, int pixels) {
  QSvgRenderer renderer(QByteArray(app::GlyphSvg(glyph)));
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

}  // namespace

TEST(HighDpiTest, ToolbarGlyphsAreDrawnFromTheirVectorArtAtTheDevicePixelRatio) {
  for (const qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
    const QIcon icon = app::ToolbarIcon(app::Glyph::Help);
    const int pixels = qRound(24 * ratio);
    const QPixmap normal = icon.pixmap(QSize(24, 24), ratio, QIcon::Normal);
    EXPECT_EQ(normal.size(), QSize(pixels, pixels)) << ratio;
    EXPECT_DOUBLE_EQ(normal.devicePixelRatio(), ratio);
    // Sharp: the very pixels of the art drawn at that size, not an enlarged 24-pixel glyph.
    EXPECT_EQ(normal.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              RenderSvg(app::Glyph::Help, pixels))
        << ratio;

    const QPixmap disabled = icon.pixmap(QSize(24, 24), ratio, QIcon::Disabled);
    EXPECT_EQ(disabled.size(), QSize(pixels, pixels)) << ratio;
    EXPECT_NE(disabled.toImage(), normal.toImage()) << ratio;
  }
  // The about glyph has no greyed glyph of its own; the toolkit's greying still applies.
  const QIcon about = app::ToolbarIcon(app::Glyph::About, false);
  EXPECT_EQ(about.pixmap(QSize(24, 24), 2.0, QIcon::Disabled).size(), QSize(48, 48));
  EXPECT_NE(about.pixmap(QSize(24, 24), 2.0, QIcon::Disabled).toImage(),
            about.pixmap(QSize(24, 24), 2.0, QIcon::Normal).toImage());
}

TEST(HighDpiTest, PicturesKeepTheirSizeInTheWindowWithTheDisplaysPixelDensity) {
  platform::InstallFontSubstitutions();
  const struct {
    const char* name;
    QImage (*draw)(qreal);
    QSize size;
  } pictures[] = {{"title", &TitlePicture, QSize(619, 592)},
                  {"emblem", &EmblemPicture, QSize(89, 75)}};
  for (const auto& p : pictures) {
    const QImage plain = p.draw(1.0);
    const QImage doubled = p.draw(2.0);
    EXPECT_EQ(plain.size(), p.size) << p.name;
    EXPECT_EQ(doubled.size(), p.size * 2) << p.name;
    EXPECT_DOUBLE_EQ(doubled.devicePixelRatio(), 2.0) << p.name;
    EXPECT_EQ(doubled.deviceIndependentSize().toSize(), p.size) << p.name;
    // Drawn, not stretched: an enlarged 100 % picture has 2 x 2 blocks of equal pixels, the
    // picture drawn at 200 % does not.
    const QImage stretched = plain.scaled(p.size * 2);
    EXPECT_NE(doubled.convertToFormat(QImage::Format_RGB32),
              stretched.convertToFormat(QImage::Format_RGB32))
        << p.name;
    // The same picture: at half resolution it matches the 100 % one closely.
    const QImage reduced = doubled.scaled(p.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                               .convertToFormat(QImage::Format_RGB32);
    const QImage reference = plain.convertToFormat(QImage::Format_RGB32);
    long long difference = 0;
    for (int y = 0; y < reference.height(); ++y)
      for (int x = 0; x < reference.width(); ++x) {
        const QRgb a = reference.pixel(x, y);
        const QRgb b = reduced.pixel(x, y);
        difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                      std::abs(qBlue(a) - qBlue(b));
      }
    const double meanPerChannel =
        double(difference) / (3.0 * reference.width() * reference.height());
    EXPECT_LT(meanPerChannel, 6.0) << p.name;
  }
  EXPECT_EQ(TitlePicture(2.0).format(), QImage::Format_RGB888) << "a 24-bit picture";
}
