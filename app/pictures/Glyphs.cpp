#include "app/pictures/Glyphs.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <vector>

#include <QApplication>
#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QIconEngine>
#include <QImage>
#include <QLibrary>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStyle>
#include <QStyleOption>

#include "app/pictures/StoredPixels.h"
#include "platform/ProgramModules.h"

// The glyphs' resource is compiled into this static library, where nothing else refers to it,
// so the linker would leave it out and it would never register itself: it is registered here,
// before the first glyph is read. (Q_INIT_RESOURCE must be used outside any namespace.)
static void RegisterGlyphResource() {
  Q_INIT_RESOURCE(glyphs);
}

namespace app {
namespace {

constexpr int kGlyphSide = 24;

// The glyphs' vector art in the resource app/pictures/glyphs.qrc, in the order of Glyph.
constexpr const char* kGlyphFiles[] = {
    ":/glyphs/exit.svg",             // a door and an outward arrow
    ":/glyphs/new-patient.svg",      // a blank sheet with a bright mark in its corner
    ":/glyphs/about.svg",            // an "i" in a blue disc
    ":/glyphs/help.svg",             // a question mark in a green disc
    ":/glyphs/notes.svg",            // a ruled notepad with a pencil
    ":/glyphs/advice.svg",           // a small pie in the chart's colours under a magnifying glass
    ":/glyphs/print.svg",            // a printer with a sheet coming out
    ":/glyphs/save-pdf.svg",         // a sheet with a red PDF band and a downward arrow
    ":/glyphs/preview.svg",          // a printed sheet under a magnifying glass
    ":/glyphs/simulation.svg",       // a pie with a large green sector and a rising arrow
    ":/glyphs/open-assessment.svg",  // a sheet coming out of an open folder, an upward arrow
    ":/glyphs/compare.svg",          // two small pies side by side over a rightward arrow
    ":/glyphs/spreadsheet.svg",      // a sheet of rows and columns with a green pie over it
    ":/glyphs/training.svg",         // a case sheet on a clipboard with a green check mark
    ":/glyphs/store.svg",            // a sheet going down into an open drawer of the record
    ":/glyphs/patients.svg",         // a card index, its front card with a patient's head
};
static_assert(static_cast<int>(std::size(kGlyphFiles)) == kGlyphCount);

// The glyph as the build drew it (tools/make_glyph_pictures), if it drew that side: a null
// image otherwise.
QImage StoredGlyph(Glyph glyph, int pixels) {
  const qsizetype bytesPerLine = qsizetype(pixels) * 4;
  const qsizetype bytes = bytesPerLine * pixels;
  const StoredPixels all(QStringLiteral(":/pictures/glyphs-%1.argb32").arg(pixels),
                         StoredPixels::Reading::InPieces);
  if (all.Bytes().size() != bytes * kGlyphCount)
    return QImage();
  const QImage stored(
      reinterpret_cast<const uchar*>(all.Bytes().data()) + bytes * static_cast<int>(glyph), pixels,
      pixels, bytesPerLine, QImage::Format_ARGB32_Premultiplied);
  return stored.copy();  // its own pixels: a decompressed `all` goes
}

using DrawGlyph = bool (*)(const QByteArray* svg, int pixels, QImage* image);

// The glyph module's entry point, loaded on first use from beside the program, as the PDF reader
// is; null without the module.
DrawGlyph GlyphModule() {
  static const DrawGlyph draw = [] {
    QLibrary module(platform::ProgramModulePath(QStringLiteral("odontorisco_glyphs")));
    const auto entry = module.load()
                           ? reinterpret_cast<DrawGlyph>(module.resolve("OdontoriscoDrawGlyph"))
                           : nullptr;
    if (entry == nullptr)
      qWarning("Odontorisco: the toolbar glyphs' module is missing; reinstall the program");
    return entry;
  }();
  return draw;
}

// The glyph drawn at a side of `pixels` device pixels from its vector art, so that it is crisp
// at every scaling of the display: drawn by the build at the usual sides, else by the module.
QImage Render(Glyph glyph, int pixels) {
  if (QImage stored = StoredGlyph(glyph, pixels); !stored.isNull())
    return stored;
  const QByteArray svg(GlyphSvg(glyph));
  QImage drawn;
  if (const DrawGlyph draw = GlyphModule(); draw == nullptr || !draw(&svg, pixels, &drawn)) {
    drawn = QImage(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
  }
  return drawn;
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
// stretching one fixed-size pixmap. Each size and state is drawn once, when first shown, and
// kept: a button asks again at every repaint.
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
    const bool disabled = mode == QIcon::Disabled;
    for (const Drawn& drawn : drawn_)
      if (drawn.pixels == pixels && drawn.disabled == disabled)
        return drawn.pixmap;
    drawn_.push_back({pixels, disabled, Draw(pixels, mode)});
    return drawn_.back().pixmap;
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
  // One glyph drawn: its side in device pixels, normal or disabled.
  struct Drawn {
    int pixels;
    bool disabled;
    QPixmap pixmap;
  };

  QPixmap Draw(int pixels, QIcon::Mode mode) const {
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

  Glyph glyph_;
  bool withDisabledGlyph_;
  std::vector<Drawn> drawn_;
};

}  // namespace

const char* GlyphSvg(Glyph glyph) {
  // Read from the resource once; the texts are kept until the program ends.
  static const std::array<QByteArray, kGlyphCount> texts = [] {
    RegisterGlyphResource();
    std::array<QByteArray, kGlyphCount> all;
    for (std::size_t i = 0; i < all.size(); ++i) {
      QFile file(QString::fromLatin1(kGlyphFiles[i]));
      if (!file.open(QIODevice::ReadOnly))
        qWarning("Odontorisco: the toolbar glyph %s is missing", kGlyphFiles[i]);
      all[i] = file.readAll().trimmed();  // the art without the file's final line end
    }
    return all;
  }();
  const auto index = static_cast<std::size_t>(glyph);
  return texts[index < texts.size() ? index : static_cast<std::size_t>(Glyph::About)].constData();
}

QIcon ToolbarIcon(Glyph glyph, bool withDisabledGlyph) {
  return QIcon(new GlyphIconEngine(glyph, withDisabledGlyph));
}

}  // namespace app
