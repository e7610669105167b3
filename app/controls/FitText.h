#pragma once

#include <QFont>
#include <QStringList>

// The windows' sans face is wider than the face they were laid out for; a caption that would
// overrun its room is set a little narrower instead of being cut off or moved.
namespace app {

// The font, condensed horizontally just enough (to no less than 80 %) that every one of the
// texts fits in `width` pixels; unchanged when they already fit.
QFont CondensedToFit(const QFont& font, const QStringList& texts, int width);

}  // namespace app
