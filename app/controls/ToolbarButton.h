#pragma once

#include <QToolButton>

class QFocusEvent;
class QKeyEvent;
class QPaintEvent;

// A picture button of the main window's toolbar. It takes the focus from the keyboard only (a
// click leaves the focus where it was), shows a dotted focus mark while it has it, and Space,
// Enter or Return run its command as a click does.
class TToolbarButton : public QToolButton {
  Q_OBJECT

 public:
  explicit TToolbarButton(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};
