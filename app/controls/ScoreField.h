#pragma once

#include <QLineEdit>

class QFocusEvent;
class QKeyEvent;
class QString;

// A one-character score field. Scores are typed: a digit key asks for that digit as the score and
// Space, Delete and Backspace for the blank, raising ScoreTyped with the text; the up and down
// arrow keys ask for a step of its spin button, raising StepUpKey and StepDownKey. No other key
// changes it, and nothing else writes it from the keyboard or the mouse: no paste, drop, undo or
// input method. Exited is raised when the focus moves to another control of the same window, not
// when the window itself loses the focus (to a message box, say).
class TScoreField : public QLineEdit {
  Q_OBJECT

 public:
  explicit TScoreField(QWidget* parent);

 signals:
  void Exited();
  void ScoreTyped(const QString& text);
  void StepUpKey();
  void StepDownKey();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};
