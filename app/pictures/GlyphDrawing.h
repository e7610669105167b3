#pragma once

#include <QByteArray>
#include <QImage>

// A toolbar glyph drawn from its SVG art (QtSvg) on a transparent square of `pixels` device
// pixels, premultiplied ARGB. The program itself does not link QtSvg: the build draws the glyphs
// at the usual sizes ahead (tools/make_glyph_pictures), and any other size comes from the module
// odontorisco_glyphs (GlyphModule.cpp), loaded when first needed. Both draw with this function,
// so a glyph has the same pixels whichever way it came.
QImage DrawGlyphArt(const QByteArray& svg, int pixels);
