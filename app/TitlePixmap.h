#pragma once

#include <QPixmap>

// The splash's title picture for a display of the given device pixel ratio. At a ratio of 1 it is
// the picture drawn once when the program was built, read from the program's resources: drawing
// it, with the fonts of its lettering, takes longer than the rest of the splash. At any other
// ratio (or should the resource be missing) it is drawn now, at that ratio (TitlePicture).
QPixmap TitlePixmap(qreal devicePixelRatio);
