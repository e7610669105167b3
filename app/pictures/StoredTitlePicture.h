#pragma once

#include <QtGlobal>

class QPainter;
class QPoint;

// Paints the splash's title picture with its top-left corner at topLeft, for a display of the
// given device pixel ratio. At a ratio of 1 the picture is the one drawn when the program was
// built, read from the program's resources: drawing it, with the fonts of its lettering, takes
// longer than the rest of the splash. At any other ratio (or should the resource be missing) it
// is drawn now, at that ratio (TitlePicture). Nothing of it is kept after the call.
void PaintTitlePicture(QPainter& painter, const QPoint& topLeft, qreal devicePixelRatio);
