#include "app/controls/ScoreField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLatin1Char>
#include <QString>

#include "common/Factors.h"

namespace {

// The text a key gives the field: the digit typed, the blank for Space, Delete and Backspace;
// nothing for any other key or a key held with Ctrl, Alt or Meta.
QString TypedScore(const QKeyEvent& event) {
  if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0)
    return {};
  switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      return QString::fromLatin1(kBlankScore.data(), static_cast<qsizetype>(kBlankScore.size()));
    default:
      break;
  }
  QString text = event.text();
  if (text.size() == 1 && text.front() >= QLatin1Char('0') && text.front() <= QLatin1Char('9'))
    return text;
  return {};
}

}  // namespace

TScoreField::TScoreField(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(1);
  // Read-only to the toolkit's own editing: the keys below are the only way in from the keyboard.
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
      return;
    case Qt::Key_Down:
      emit StepDownKey();
      return;
    default:
      break;
  }
  const QString typed = TypedScore(*event);
  if (typed.isEmpty()) {
    // Not the field's key: the window may have a use for it.
    event->ignore();
    return;
  }
  emit ScoreTyped(typed);
}
