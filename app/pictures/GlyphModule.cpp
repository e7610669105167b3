// The module odontorisco_glyphs: the toolbar glyphs drawn from their SVG art at a size the build
// did not draw ahead, so that the program loads QtSvg only on such a display.
#include <QByteArray>
#include <QImage>
#include <QtGlobal>

#include "app/pictures/GlyphDrawing.h"

extern "C" Q_DECL_EXPORT bool OdontoriscoDrawGlyph(const QByteArray* svg, int pixels,
                                                   QImage* image) {
  *image = DrawGlyphArt(*svg, pixels);
  return !image->isNull();
}
