#include "app/controls/ScoreField.h"

#include <QFocusEvent>
#include <QKeyEvent>

TScoreField::TScoreField(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(1);
  setReadOnly(true);
  setContextMenuPolicy(Qt::NoContextMenu);
}

void TScoreField::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
    emit Exited();
}

void TScoreField::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      emit StepUpKey();
      break;
    case Qt::Key_Down:
      emit StepDownKey();
      break;
    default:
      QLineEdit::keyPressEvent(event);
  }
}
