#pragma once

#include <memory>

#include <QSize>

class QApplication;

// The toolkit's application object, made for a program that takes no command line and whose
// windows are laid out in pixels of a 96-dpi screen.
namespace platform {

// The display scale at which a window that measures `extent` pixels at scale 1 fits an available
// screen area of `available` device pixels: the display's own scale when the window fits at it,
// otherwise the largest scale below it at which it fits, but never below 1 (there the layout is
// the one designed, and the window's own placement rules take over).
double FittedScale(double displayScale, QSize available, QSize extent);

// Makes the application object. The toolkit sees only the program's name, so that none of its
// own options (-platform, -stylesheet, -reverse, ...) is honoured. When no display can be used, it
// writes `noDisplayLine` as one line on the standard error and ends the process with status 1,
// where the toolkit would abort. When the display's scale would make a window of `extent` pixels
// larger than the primary screen's available area, the application is made once more at the
// FittedScale.
std::unique_ptr<QApplication> StartApplication(char* programName, QSize extent,
                                               const char* noDisplayLine);

}  // namespace platform
