#include "app/Splash.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include "app/TitlePixmap.h"

TSplashForm::TSplashForm(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("SplashForm"));
  setFixedSize(618, 595);

  auto* panel = new QFrame(this);
  panel->setObjectName(QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(2);
  panel->setGeometry(rect());

  // The picture is shown at its own size from the top-left corner of the panel's inside; what
  // does not fit is cut off.
  image1_ = new QLabel(panel);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setGeometry(panel->contentsRect());
  image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image1_->setPixmap(TitlePixmap(devicePixelRatioF()));

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(kCloseAfterMs);
  timer1_->setTimerType(Qt::PreciseTimer);  // never early, as a coarse timer may be
  connect(timer1_, &QTimer::timeout, this, &TSplashForm::Timer1Timer);
  timer1_->start();
}

void TSplashForm::Timer1Timer() {
  timer1_->stop();
  close();
}

void TSplashForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (const QScreen* screen = this->screen())
    move(screen->geometry().center() - rect().center());
}
