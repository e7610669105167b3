#include "app/startup/Splash.h"

#include <QKeyEvent>
#include <QLatin1String>
#include <QMetaObject>
#include <QMouseEvent>
#include <QSize>
#include <QString>

#include <QBackingStore>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "app/pictures/StoredTitlePicture.h"

namespace {

// The label of the title picture. It paints the picture from the program's resources each time
// it is painted, which for the splash is once or twice, and keeps no copy of it: between paints
// the window's own buffer holds it.
class TitlePictureLabel final : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    PaintTitlePicture(painter, contentsRect().topLeft(), devicePixelRatioF());
  }
};

// Whether the display keeps showing a window's last frame without the program's copy of it. An
// X server does, and asks for the window again (an expose) when it has lost those pixels; other
// displays may still read the program's buffer after the frame, so the splash keeps it there.
bool DisplayKeepsShownPixels() {
  return QGuiApplication::platformName() == QLatin1String("xcb");
}

}  // namespace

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
  image1_ = new TitlePictureLabel(panel);
  image1_->setObjectName(QStringLiteral("Image1"));
  image1_->setGeometry(panel->contentsRect());
  image1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(kCloseAfterMs);
  timer1_->setTimerType(Qt::PreciseTimer);  // never early, as a coarse timer may be
  connect(timer1_, &QTimer::timeout, this, &TSplashForm::Timer1Timer);
  timer1_->start();
  setFocusPolicy(Qt::StrongFocus);  // for Escape
}

void TSplashForm::Timer1Timer() {
  timer1_->stop();
  close();
}

void TSplashForm::ReleasePixelBuffer() {
  QBackingStore* store = backingStore();
  if (store == nullptr || store->size().isEmpty())
    return;
  // An empty buffer differs from the window's size, so the next paint repaints the whole
  // window at its full size.
  store->resize(QSize(0, 0));
}

bool TSplashForm::eventFilter(QObject* watched, QEvent* event) {
  const bool paints = event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
  if (watched != windowHandle() || !paints)
    return QWidget::eventFilter(watched, event);
  // An expose alone would only put the buffer on the screen, an empty one once it is given
  // back: then the whole window is marked as changed, to be painted.
  if (const QBackingStore* store = backingStore(); store != nullptr && store->size().isEmpty())
    update();
  // Once this paint's frame has gone out.
  if (DisplayKeepsShownPixels())
    QMetaObject::invokeMethod(this, &TSplashForm::ReleasePixelBuffer, Qt::QueuedConnection);
  return false;
}

void TSplashForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (const QScreen* screen = this->screen())
    move(screen->geometry().center() - rect().center());
  if (QWindow* window = windowHandle(); window != nullptr && !watchingWindow_) {
    window->installEventFilter(this);
    watchingWindow_ = true;
  }
}

void TSplashForm::mousePressEvent(QMouseEvent* event) {
  event->accept();
  Timer1Timer();
}

void TSplashForm::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Escape) {
    QWidget::keyPressEvent(event);
    return;
  }
  event->accept();
  Timer1Timer();
}
