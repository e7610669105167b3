#include "platform/Application.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include <QApplication>
#include <QByteArray>
#include <QMessageLogContext>
#include <QScreen>
#include <QString>

#include "platform/FontListReading.h"

namespace platform {
namespace {

// The toolkit keeps references to its argument count and vector for the application's lifetime.
int toolkitArgc = 1;
char* toolkitArgv[] = {nullptr, nullptr};

const char* noDisplay = "";

// The toolkit's messages while the application is being made: held back, so that a failure to
// find a display ends in the program's own single line, not in the toolkit's advice to reinstall.
std::vector<std::pair<QtMsgType, QString>> heldBack;

void HoldBack(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "%s\n", noDisplay);
    std::_Exit(1);
  }
  heldBack.emplace_back(type, message);
}

std::unique_ptr<QApplication> MakeApplication() {
  heldBack.clear();
  const QtMessageHandler previous = qInstallMessageHandler(HoldBack);
  auto application = std::make_unique<QApplication>(toolkitArgc, toolkitArgv);
  qInstallMessageHandler(previous);
  // What the toolkit said on the way goes out as it would have.
  for (const auto& [type, message] : heldBack)
    qt_message_output(type, QMessageLogContext(), message);
  heldBack.clear();
  return application;
}

bool Fits(double scale, QSize available, QSize extent) {
  // A hair of tolerance for the real numbers of the scales.
  return extent.width() * scale <= available.width() + 0.01 &&
         extent.height() * scale <= available.height() + 0.01;
}

}  // namespace

double FittedScale(double displayScale, QSize available, QSize extent) {
  if (displayScale <= 1 || Fits(displayScale, available, extent))
    return displayScale;
  const double widest = double(available.width()) / extent.width();
  const double tallest = double(available.height()) / extent.height();
  return std::max(1.0, std::min({displayScale, widest, tallest}));
}

std::unique_ptr<QApplication> StartApplication(char* programName, QSize extent,
                                               const char* noDisplayLine) {
  toolkitArgv[0] = programName;
  noDisplay = noDisplayLine;
  // The font list is read meanwhile, off the way to the first window.
  FontListReading fontList;
  std::unique_ptr<QApplication> application = MakeApplication();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr)
    return application;
  const double scale = screen->devicePixelRatio();
  const QSize available = (QSizeF(screen->availableGeometry().size()) * scale).toSize();
  const double fitted = FittedScale(scale, available, extent);
  if (fitted == scale)
    return application;
  // The scale is read when the application is made: the factor the user set (or 1) is reduced
  // by the same ratio, so that the display's own factor times it gives the fitted scale.
  bool set = false;
  double userFactor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&set);
  if (!set || !(userFactor > 0))
    userFactor = 1;
  application.reset();
  qputenv("QT_SCALE_FACTOR", QByteArray::number(userFactor * fitted / scale, 'g', 8));
  return MakeApplication();
}

}  // namespace platform
