// Preloaded (LD_PRELOAD) into a program that bench_startup times. Once a widget of the window
// named by BENCH_STARTUP_WINDOW (any window when it is unset) has been painted, and the frame has
// gone out at the event loop's next turn, it writes "painted" on stdout and ends the process.
// The measured program itself carries no hook.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintProbe : public QObject {
 public:
  explicit FirstPaintProbe(QObject* parent) : QObject(parent) {
    if (const char* name = std::getenv("BENCH_STARTUP_WINDOW"))
      windowName_ = QString::fromLocal8Bit(name);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (reported_ || event->type() != QEvent::Paint)
      return false;
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr ||
        (!windowName_.isEmpty() && widget->window()->objectName() != windowName_))
      return false;
    reported_ = true;
    QTimer::singleShot(0, [] {
      std::fputs("painted\n", stdout);
      std::fflush(stdout);
      _exit(0);
    });
    return false;
  }

 private:
  QString windowName_;
  bool reported_ = false;
};

void InstallProbe() {
  QCoreApplication::instance()->installEventFilter(
      new FirstPaintProbe(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
