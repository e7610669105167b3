#include "app/controls/SpinButton.h"

#include <QColor>
#include <QKeyEvent>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QRect>
#include <QString>

#include "common/Colour.h"
#include "platform/Canvas.h"

namespace {

const QColor kFace(224, 224, 224);
const QColor kLight = platform::ToQColor(kBevelLight);
const QColor kShadow = platform::ToQColor(kBevelShadow);

}  // namespace

TSpinArrow::TSpinArrow(QWidget* parent, Direction direction)
    : QAbstractButton(parent), direction_(direction) {
  setFocusPolicy(Qt::NoFocus);
  setAutoRepeat(true);
  setAutoRepeatDelay(kFirstRepeatMs);
  setAutoRepeatInterval(kRepeatIntervalMs);
}

void TSpinArrow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect();
  painter.fillRect(r, kFace);
  const bool down = isDown();
  painter.setPen(down ? kShadow : kLight);
  painter.drawLine(r.topLeft(), r.topRight());
  painter.drawLine(r.topLeft(), r.bottomLeft());
  painter.setPen(down ? kLight : kShadow);
  painter.drawLine(r.bottomLeft(), r.bottomRight());
  painter.drawLine(r.topRight(), r.bottomRight());

  // A solid triangle, 7 pixels wide and 4 high, centred (one pixel lower while pressed).
  const int cx = r.width() / 2 + (down ? 1 : 0);
  const int cy = r.height() / 2 + (down ? 1 : 0);
  QPolygon arrow;
  if (direction_ == Direction::Up)
    arrow << QPoint(cx - 4, cy + 2) << QPoint(cx + 4, cy + 2) << QPoint(cx, cy - 2);
  else
    arrow << QPoint(cx - 4, cy - 2) << QPoint(cx + 4, cy - 2) << QPoint(cx, cy + 2);
  const QColor glyph = isEnabled() ? QColor(0, 0, 0) : kShadow;
  painter.setPen(glyph);
  painter.setBrush(glyph);
  painter.drawPolygon(arrow);

  if (parentWidget() != nullptr && parentWidget()->hasFocus()) {
    // The focus mark: a dotted frame inside each arrow.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(r.adjusted(2, 2, -3, -3));
  }
}

TSpinButton::TSpinButton(QWidget* parent)
    : QWidget(parent),
      up_(new TSpinArrow(this, TSpinArrow::Direction::Up)),
      down_(new TSpinArrow(this, TSpinArrow::Direction::Down)) {
  setFocusPolicy(Qt::TabFocus);
  up_->setObjectName(QStringLiteral("UpButton"));
  down_->setObjectName(QStringLiteral("DownButton"));
  // As the help text calls the arrows.
  up_->setAccessibleName(QStringLiteral("Para cima"));
  down_->setAccessibleName(QStringLiteral("Para baixo"));
  connect(up_, &QAbstractButton::clicked, this, &TSpinButton::UpClick);
  connect(down_, &QAbstractButton::clicked, this, &TSpinButton::DownClick);
}

void TSpinButton::resizeEvent(QResizeEvent*) {
  const int upHeight = height() / 2;
  up_->setGeometry(0, 0, width(), upHeight);
  down_->setGeometry(0, upHeight, width(), height() - upHeight);
}

void TSpinButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      emit UpClick();
      break;
    case Qt::Key_Down:
      emit DownClick();
      break;
    default:
      QWidget::keyPressEvent(event);
  }
}

void TSpinButton::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  up_->update();
  down_->update();
}

void TSpinButton::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  up_->update();
  down_->update();
}
