#pragma once

#include <QImage>

class QPainter;
class QRectF;

// The program's pictures, drawn by the program itself: a stylised pie in the chart's sector
// colours, the green sector of the chance to avoid new cavities set off from the rest.

// Draws the stylised pie inscribed in the box.
void DrawStylisedPie(QPainter& painter, const QRectF& box);

// The splash's title picture: 619 x 592 pixels, 24 bits per pixel, with the pie, the product name,
// the edition line and the team's name. On a scaled display it has devicePixelRatio device
// pixels per picture pixel (and that ratio set), so it stays sharp at its size in the window.
QImage TitlePicture(qreal devicePixelRatio = 1.0);

// The emblem of the about window: the pie alone on a light ground, 89 x 75 pixels, scaled as the
// title picture.
QImage EmblemPicture(qreal devicePixelRatio = 1.0);
