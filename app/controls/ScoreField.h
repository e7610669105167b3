#pragma once

#include <QLineEdit>

class QFocusEvent;
class QKeyEvent;

// A one-character score field. Typing cannot change it (scores change through its spin button,
// whose steps the up and down arrow keys ask for here too, raising StepUpKey and StepDownKey);
// Exited is raised when the focus moves to another control of the same window, not when the
// window itself loses the focus (to a message box, say).
class TScoreField : public QLineEdit {
  Q_OBJECT

 public:
  explicit TScoreField(QWidget* parent);

 signals:
  void Exited();
  void StepUpKey();
  void StepDownKey();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};
