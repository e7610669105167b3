// The baselines of the start-up comparison in bench_startup: a bare Qt Widgets window holding
// one label, linked against Qt Widgets only. At its own size by default; with --main-window-size
// as large as the main window's client area, to tell the cost of the window's area from the cost
// of its contents; with --after-splash also as large, but shown after a borderless window of the
// splash's size holding a picture of the title picture's size, as the program's start-up shows
// its splash first: the toolkit's own cost of the two windows that the first screen has.
#include <cstring>

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QString>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  const bool afterSplash = argc > 1 && std::strcmp(argv[1], "--after-splash") == 0;
  const bool mainWindowSize =
      afterSplash || (argc > 1 && std::strcmp(argv[1], "--main-window-size") == 0);
  QLabel splash(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  if (afterSplash) {
    QPixmap picture(619, 592);
    picture.fill(QColor(255, 255, 244));
    splash.setPixmap(picture);
    splash.setFixedSize(618, 595);
    splash.show();
  }
  QLabel label(QStringLiteral("Odontorisco"));
  label.setObjectName(QStringLiteral("Bare"));
  if (mainWindowSize)
    label.resize(899, 651);
  label.show();
  return application.exec();
}
