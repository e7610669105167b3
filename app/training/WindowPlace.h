#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace app {

// The size of the two windows the training window opens (the check of an answer and the class
// result) at a scale of 1, before SizeWithin keeps it on the screen.
inline constexpr QSize kTrainingDialogSize{780, 660};

// Where the training window goes: to the right of the main window's frame when it fits there on
// the screen's available area (1366 x 768 leaves room beside the main window), else against the
// area's right edge; its top level with the main window's, kept inside the area.
QPoint TrainingWindowPlace(const QRect& available, const QRect& mainFrame, QSize frameSize);

// A window's size kept within the screen's available area less its frame (`frameExtra`, the
// frame's width and height together), so that a large display scale leaves it inside the screen.
QSize SizeWithin(QSize wanted, const QRect& available, QSize frameExtra);

}  // namespace app
