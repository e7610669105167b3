#pragma once

#include <QLineEdit>

// A one-character score field. The keyboard cannot change it (scores change through its spin
// button); Exited is raised when the focus moves to another control of the same window, not when
// the window itself loses the focus (to a message box, say).
class TScoreField : public QLineEdit {
  Q_OBJECT

 public:
  explicit TScoreField(QWidget* parent);

 signals:
  void Exited();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};
