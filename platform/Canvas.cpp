#include "platform/Canvas.h"

namespace platform {

QColor ToQColor(Colour colour) {
  return QColor(colour & 0xff, (colour >> 8) & 0xff, (colour >> 16) & 0xff);
}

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
  return QStringLiteral("solid");
}

}  // namespace platform
