// The baseline of the start-up comparison in bench_startup: a bare Qt Widgets window holding
// one label, linked against Qt Widgets only. At its own size by default; with --main-window-size
// as large as the main window's client area, to tell the cost of the window's area from the cost
// of its contents.
#include <cstring>

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QLabel label(QStringLiteral("Odontorisco"));
  if (argc > 1 && std::strcmp(argv[1], "--main-window-size") == 0)
    label.resize(899, 651);
  label.show();
  return application.exec();
}
