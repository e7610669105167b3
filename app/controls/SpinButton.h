#pragma once

#include <QAbstractButton>
#include <QWidget>

class QFocusEvent;
class QKeyEvent;
class QPaintEvent;
class QResizeEvent;

// One arrow half of a spin button: repeats its click while held down.
class TSpinArrow : public QAbstractButton {
  Q_OBJECT

 public:
  enum class Direction { Up, Down };
  TSpinArrow(QWidget* parent, Direction direction);

  // First repeat after this delay, then one every interval, while the arrow is held.
  static constexpr int kFirstRepeatMs = 400;
  static constexpr int kRepeatIntervalMs = 100;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Direction direction_;
};

// A spin button: an up arrow over a down arrow. Clicking an arrow, or pressing the up or down
// arrow key while the spin button has the focus, raises UpClick or DownClick.
class TSpinButton : public QWidget {
  Q_OBJECT

 public:
  explicit TSpinButton(QWidget* parent);

  TSpinArrow* UpButton() const { return up_; }
  TSpinArrow* DownButton() const { return down_; }

 signals:
  void UpClick();
  void DownClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  TSpinArrow* up_;
  TSpinArrow* down_;
};
