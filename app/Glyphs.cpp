#include "app/Glyphs.h"

#include <algorithm>

#include <QApplication>
#include <QByteArray>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace app {
namespace {

constexpr int kGlyphSide = 24;

// Door and outward arrow.
constexpr const char* kExitSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<rect x="3" y="2" width="12" height="20" fill="#8b5a2b" stroke="#4a2f14"/>
<path d="M4 3 L11 5 L11 22 L4 21 Z" fill="#c8894a" stroke="#4a2f14" stroke-width="0.8"/>
<circle cx="9.5" cy="13" r="0.9" fill="#4a2f14"/>
<path d="M13 10 H18 V7 L23 12 L18 17 V14 H13 Z" fill="#2e9a3a" stroke="#145a1c" stroke-width="0.8"/>
</svg>)";

// A blank sheet with a bright mark in its corner.
constexpr const char* kNewSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<path d="M4 2 H14 L19 7 V22 H4 Z" fill="#ffffff" stroke="#404040"/>
<path d="M14 2 V7 H19" fill="#e0e0e0" stroke="#404040"/>
<path d="M18 13 L19.2 16 L22.4 16.2 L19.9 18.2 L20.8 21.4 L18 19.6 L15.2 21.4 L16.1 18.2 L13.6 16.2 L16.8 16 Z" fill="#ffd21f" stroke="#a07800" stroke-width="0.7"/>
</svg>)";

// An "i" in a blue disc.
constexpr const char* kAboutSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<circle cx="12" cy="12" r="10" fill="#2f6fd0" stroke="#173a73"/>
<circle cx="12" cy="7" r="1.8" fill="#ffffff"/>
<rect x="10.3" y="10" width="3.4" height="9" rx="0.8" fill="#ffffff"/>
</svg>)";

// A question mark in a green disc.
constexpr const char* kHelpSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<circle cx="12" cy="12" r="10" fill="#2e9a3a" stroke="#145a1c"/>
<path d="M8.6 9.2 C8.6 5.4 15.6 5.4 15.6 9.2 C15.6 11.6 12.4 11.8 12.4 14.6" fill="none" stroke="#ffffff" stroke-width="2.6" stroke-linecap="round"/>
<circle cx="12.4" cy="18.2" r="1.6" fill="#ffffff"/>
</svg>)";

// A ruled notepad with a pencil.
constexpr const char* kNotesSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<rect x="3" y="3" width="14" height="19" fill="#fffbd0" stroke="#404040"/>
<rect x="3" y="3" width="14" height="3" fill="#d04040" stroke="#404040"/>
<path d="M5 10 H15 M5 13 H15 M5 16 H15 M5 19 H11" stroke="#5080c0" stroke-width="0.9"/>
<path d="M20.5 6.5 L22.5 8.5 L13 18 L10.2 18.8 L11 16 Z" fill="#f0b030" stroke="#604010" stroke-width="0.8"/>
</svg>)";

// A small pie in the chart's colours under a magnifying glass.
constexpr const char* kAdviceSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<path d="M10 10 L19 10 A9 9 0 0 0 5.5 2.2 Z" fill="#64a932" stroke="#202020" stroke-width="0.6"/>
<path d="M10 10 L5.5 2.2 A9 9 0 0 0 1.2 8.4 Z" fill="#ffff00" stroke="#202020" stroke-width="0.6"/>
<path d="M10 10 L1.2 8.4 A9 9 0 0 0 3.6 16.4 Z" fill="#75dbf9" stroke="#202020" stroke-width="0.6"/>
<path d="M10 10 L3.6 16.4 A9 9 0 0 0 12.5 18.6 Z" fill="#ff6666" stroke="#202020" stroke-width="0.6"/>
<path d="M10 10 L12.5 18.6 A9 9 0 0 0 19 10 Z" fill="#6666ff" stroke="#202020" stroke-width="0.6"/>
<circle cx="15.5" cy="15.5" r="4.2" fill="#e8f4ff" fill-opacity="0.85" stroke="#303030" stroke-width="1.6"/>
<path d="M18.5 18.5 L22.5 22.5" stroke="#303030" stroke-width="2.6" stroke-linecap="round"/>
</svg>)";

// A printer with a sheet coming out.
constexpr const char* kPrintSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">
<rect x="6" y="2" width="12" height="8" fill="#ffffff" stroke="#404040"/>
<rect x="2" y="9" width="20" height="9" rx="1.5" fill="#9aa4b0" stroke="#303840"/>
<circle cx="18.5" cy="12" r="1" fill="#40d040"/>
<rect x="6" y="15" width="12" height="7" fill="#ffffff" stroke="#404040"/>
<path d="M8 18 H16 M8 20 H14" stroke="#808080" stroke-width="0.8"/>
</svg>)";

// The glyph drawn at a side of `pixels` device pixels, straight from its vector art, so that it
// is crisp at every scaling of the display.
QImage Render(Glyph glyph, int pixels) {
  QSvgRenderer renderer(QByteArray(GlyphSvg(glyph)));
  QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

// The greyed glyph: each pixel's lightness lifted into the light greys, its outline kept
// readable by a white shadow one glyph pixel (`offset` device pixels) down and right.
QImage Greyed(const QImage& normal, int offset) {
  QImage grey(normal.size(), QImage::Format_ARGB32);
  for (int y = 0; y < normal.height(); ++y) {
    for (int x = 0; x < normal.width(); ++x) {
      const QColor c = QColor::fromRgba(normal.pixel(x, y));
      const int level = 128 + qGray(c.rgb()) / 3;
      grey.setPixel(x, y, qRgba(level, level, level, c.alpha()));
    }
  }
  QImage result(normal.size(), QImage::Format_ARGB32_Premultiplied);
  result.fill(Qt::transparent);
  QPainter painter(&result);
  QImage shadow = grey;
  for (int y = 0; y < shadow.height(); ++y)
    for (int x = 0; x < shadow.width(); ++x)
      shadow.setPixel(x, y, qRgba(255, 255, 255, qAlpha(grey.pixel(x, y))));
  painter.drawImage(offset, offset, shadow);
  painter.drawImage(0, 0, grey);
  return result;
}

// Draws a glyph at whatever size and device pixel ratio the button asks for, instead of
// stretching one fixed-size pixmap.
class GlyphIconEngine final : public QIconEngine {
 public:
  GlyphIconEngine(Glyph glyph, bool withDisabledGlyph)
      : glyph_(glyph), withDisabledGlyph_(withDisabledGlyph) {}

  QIconEngine* clone() const override { return new GlyphIconEngine(glyph_, withDisabledGlyph_); }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return QSize(side, side);
  }

  // A pixmap of `size` device pixels: the icon asks for its logical size times the display's
  // device pixel ratio and sets that ratio on the result itself.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    const int pixels = std::max(1, actualSize(size, mode, state).width());
    QImage image = Render(glyph_, pixels);
    if (mode == QIcon::Disabled) {
      if (withDisabledGlyph_) {
        image = Greyed(image, std::max(1, qRound(pixels / double(kGlyphSide))));
      } else {
        // Without a greyed glyph of its own the toolkit greys the normal one.
        QStyleOption option;
        image = QApplication::style()
                    ->generatedIconPixmap(QIcon::Disabled, QPixmap::fromImage(image), &option)
                    .toImage();
      }
    }
    return QPixmap::fromImage(image);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
    const QSize logical = actualSize(rect.size(), mode, state);
    QPixmap pm = pixmap((QSizeF(logical) * ratio).toSize(), mode, state);
    pm.setDevicePixelRatio(ratio);
    QRect target(QPoint(0, 0), logical);
    target.moveCenter(rect.center());
    painter->drawPixmap(target, pm);
  }

 private:
  Glyph glyph_;
  bool withDisabledGlyph_;
};

}  // namespace

const char* GlyphSvg(Glyph glyph) {
  switch (glyph) {
    case Glyph::Exit:
      return kExitSvg;
    case Glyph::NewPatient:
      return kNewSvg;
    case Glyph::About:
      return kAboutSvg;
    case Glyph::Help:
      return kHelpSvg;
    case Glyph::Notes:
      return kNotesSvg;
    case Glyph::Advice:
      return kAdviceSvg;
    case Glyph::Print:
      return kPrintSvg;
  }
  return kAboutSvg;
}

QIcon ToolbarIcon(Glyph glyph, bool withDisabledGlyph) {
  return QIcon(new GlyphIconEngine(glyph, withDisabledGlyph));
}

}  // namespace app
