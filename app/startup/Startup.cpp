#include "app/startup/Startup.h"

#include <functional>
#include <utility>

#include <QApplication>
#include <QEvent>
#include <QString>
#include <QTimer>
#include <QWindow>

#include "advice/AdviceBanks.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"

namespace app {
namespace {

// The dialogs exist from start-up, in their order, but build their controls only when first
// used: none of them shows on the first screen.
constexpr platform::Content kOnFirstUse = platform::Content::OnFirstUse;

// Runs `work` once, at the event loop's turn after the window's first frame has gone out (the
// display's first expose of it is painted and put on the screen at once), so that work the
// first screen does not need does not keep it waiting.
class FirstFrameWatch final : public QObject {
 public:
  FirstFrameWatch(QWindow& window, std::function<void()> work)
      : QObject(&window), work_(std::move(work)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && work_ && static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, parent(), std::exchange(work_, {}));
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> work_;
};

}  // namespace

std::unique_ptr<Windows> CreateWindows(const StartupStepDone& stepDone) {
  const auto done = [&stepDone](const char* step) {
    if (stepDone)
      stepDone(step);
  };
  auto w = std::make_unique<Windows>();

  // The splash window is created, shown and painted before any other window exists.
  w->SplashForm = std::make_unique<TSplashForm>();
  done("SplashForm");
  w->SplashForm->show();
  done("SplashForm shown");
  // Showing a splash window lets the toolkit handle the display's events at once, which paints
  // it where the display has already exposed it; otherwise it is painted here.
  const QWindow* splashWindow = w->SplashForm->windowHandle();
  if (splashWindow == nullptr || !splashWindow->isExposed())
    w->SplashForm->repaint();
  done("SplashForm painted");

  w->Form1 = std::make_unique<TForm1>();
  done("Form1");
  w->AboutBox = std::make_unique<TAboutBox>(nullptr, kOnFirstUse);
  done("AboutBox");
  w->HelpBox1 = std::make_unique<THelpBox1>(nullptr, kOnFirstUse);
  done("HelpBox1");
  w->PatientIdent = std::make_unique<TPatientIdent>(nullptr, kOnFirstUse);
  done("PatientIdent");
  w->Dlg0020 = &BankFor(ChanceBracket::k0020);
  done("Dlg0020");
  w->Advice = std::make_unique<TAdvice>(nullptr, kOnFirstUse);
  done("Advice");
  w->Dlg2040 = &BankFor(ChanceBracket::k2040);
  w->Dlg4060 = &BankFor(ChanceBracket::k4060);
  w->Dlg6080 = &BankFor(ChanceBracket::k6080);
  w->Dlg80100 = &BankFor(ChanceBracket::k80100);
  done("Dlg2040 to Dlg80100");
  w->PrintDlg = std::make_unique<TPrintDlg>(nullptr, kOnFirstUse);
  done("PrintDlg");

  w->Form1->AttachDialogs({w->AboutBox.get(), w->HelpBox1.get(), w->PatientIdent.get(),
                           w->Advice.get(), w->PrintDlg.get()});
  return w;
}

int Run(QApplication& application, const StartupStepDone& stepDone) {
  platform::InstallFontSubstitutions();
  platform::UseSansFaceForToolkitTexts();
  platform::InstallToolkitTranslationWhenNeeded();
  if (stepDone)
    stepDone("font mapping and translation");
  // The program ends when the main window closes, whichever other windows are still open.
  application.setQuitOnLastWindowClosed(false);
  const std::unique_ptr<Windows> windows = CreateWindows(stepDone);
  QObject::connect(windows->Form1.get(), &TForm1::Closed, &application, &QApplication::quit);
  // The splash stays above the main window until it closes itself, also where no window
  // manager keeps it on top. Raised above the main window's native window before that is
  // mapped, it is never covered by it, so the display does not ask for it again (an expose,
  // which would paint it anew beside the main window's first frame).
  const auto keepSplashOnTop = [&windows] {
    if (windows->SplashForm->isVisible())
      windows->SplashForm->raise();
  };
  windows->Form1->winId();  // its native window, not yet mapped
  keepSplashOnTop();
  windows->Form1->show();
  keepSplashOnTop();  // where a window manager put the new window above it
  if (stepDone)
    stepDone("Form1 shown");
  // Once the first screen is up: the font list it read tells whether the expected faces are there.
  TForm1* mainWindow = windows->Form1.get();
  // The main window's native window exists (winId above); the watch is its child.
  new FirstFrameWatch(*mainWindow->windowHandle(), [mainWindow] {
    if (const QString warning = platform::MissingFontsWarning(); !warning.isEmpty())
      platform::ShowStopMessage(mainWindow, warning);
  });
  application.exec();
  return 0;
}

}  // namespace app
