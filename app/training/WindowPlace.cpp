#include "app/training/WindowPlace.h"

#include <algorithm>

namespace app {

QPoint TrainingWindowPlace(const QRect& available, const QRect& mainFrame, QSize frameSize) {
  const int besideMain = mainFrame.right() + 1;
  const int rightmost = available.right() + 1 - frameSize.width();
  const int x = std::max(available.left(), std::min(besideMain, rightmost));
  const int lowest = available.bottom() + 1 - frameSize.height();
  const int y = std::max(available.top(), std::min(mainFrame.top(), lowest));
  return {x, y};
}

QSize SizeWithin(QSize wanted, const QRect& available, QSize frameExtra) {
  if (available.isEmpty())
    return wanted;
  return {std::min(wanted.width(), available.width() - frameExtra.width()),
          std::min(wanted.height(), available.height() - frameExtra.height())};
}

}  // namespace app
