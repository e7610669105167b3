#pragma once

#include <QWidget>

class QLabel;
class QTimer;

// The start-up picture: borderless, above the other windows, centred on the screen; it closes
// itself 5000 ms after it was created, or at once on a click or Escape.
class TSplashForm : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kCloseAfterMs = 5000;

  explicit TSplashForm(QWidget* parent = nullptr);

  // The splash timer's tick: closes the window (once; the timer stops).
  void Timer1Timer();

  QLabel* Image1() const { return image1_; }
  QTimer* Timer1() const { return timer1_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* image1_;
  QTimer* timer1_;
};
