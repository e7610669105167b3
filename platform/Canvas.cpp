/*
 * Translates packed colours and brush kinds into toolkit colours and lower-case names.
 */
#include "platform/Canvas.h"

namespace platform {

namespace {

// The byte of the colour that starts at bit `shift`: 0 red, 8 green, 16 blue.
int Channel(Colour colour, int shift) {
  // For 0xFF8000, shift 0 gives red 0, shift 8 green 128 and shift 16 blue 255.
  return static_cast<int>((colour >> shift) & 0xffU);
}

}  // namespace

QColor ToQColor(Colour colour) {
  return QColor(Channel(colour, 0), Channel(colour, 8), Channel(colour, 16));
}

// The name puts red first, the reverse of the packed order: 0x0000FF becomes "#ff0000".
QString ColourName(Colour colour) {
  return ToQColor(colour).name(QColor::HexRgb).toLower();
}

QString BrushKindName(BrushKind kind) {
  switch (kind) {
    case BrushKind::Solid:
      return QStringLiteral("solid");
    case BrushKind::Clear:
      return QStringLiteral("clear");
    case BrushKind::Horizontal:
      return QStringLiteral("horizontal");
    case BrushKind::Cross:
      return QStringLiteral("cross");
    case BrushKind::DiagCross:
      return QStringLiteral("diagcross");
    case BrushKind::BDiagonal:
      return QStringLiteral("bdiagonal");
    case BrushKind::FDiagonal:
      return QStringLiteral("fdiagonal");
    case BrushKind::Vertical:
      return QStringLiteral("vertical");
  }
  // Reached only by a value that matches none of the cases, which is then named like Solid.
  return QStringLiteral("solid");
}

}  // namespace platform
