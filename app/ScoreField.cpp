/*
 * Limits a field to one character that only setText can change, and raises Exited after the base
 * class has handled the focus loss.
 */
#include "app/ScoreField.h"

#include <QFocusEvent>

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
