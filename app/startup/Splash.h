#pragma once

#include <QWidget>

class QEvent;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QShowEvent;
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

  // Gives back the window's pixel buffer; when the display asks for the window again (an
  // expose) or it changes, it is painted whole into a new one. On an X display the splash does
  // so itself after each of its frames, as the server keeps showing the frame's pixels.
  void ReleasePixelBuffer();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* image1_;
  QTimer* timer1_;
  bool watchingWindow_ = false;
};
