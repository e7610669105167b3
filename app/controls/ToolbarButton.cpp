#include "app/controls/ToolbarButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPen>

TToolbarButton::TToolbarButton(QWidget* parent) : QToolButton(parent) {
  setFocusPolicy(Qt::TabFocus);
}

void TToolbarButton::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        event->accept();
        click();
        return;
      }
      break;
    default:
      break;
  }
  // Space presses and releases the button as the toolkit's buttons do.
  QToolButton::keyPressEvent(event);
}

void TToolbarButton::paintEvent(QPaintEvent* event) {
  QToolButton::paintEvent(event);
  if (!hasFocus())
    return;
  QPainter painter(this);
  painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(rect().adjusted(3, 3, -4, -4));
}

// The focus mark comes and goes with the focus.
void TToolbarButton::focusInEvent(QFocusEvent* event) {
  QToolButton::focusInEvent(event);
  update();
}

void TToolbarButton::focusOutEvent(QFocusEvent* event) {
  QToolButton::focusOutEvent(event);
  update();
}
