#include "app/controls/FitText.h"

#include <QFontMetrics>

namespace app {
namespace {

constexpr int kNarrowestStretch = 80;

int WidestText(const QFont& font, const QStringList& texts) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& text : texts)
    widest = std::max(widest, metrics.horizontalAdvance(text));
  return widest;
}

}  // namespace

QFont CondensedToFit(const QFont& font, const QStringList& texts, int width) {
  const int natural = WidestText(font, texts);
  if (natural <= width || natural <= 0)
    return font;
  // Text width scales with the stretch; start from the proportional guess and narrow by a
  // percent at a time until the rounding of the glyph advances also fits.
  QFont fitted = font;
  for (int stretch = std::max(kNarrowestStretch, 100 * width / natural);
       stretch >= kNarrowestStretch; --stretch) {
    fitted.setStretch(stretch);
    if (WidestText(fitted, texts) <= width)
      break;
  }
  return fitted;
}

}  // namespace app
