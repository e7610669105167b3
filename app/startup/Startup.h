#pragma once

#include <functional>
#include <memory>

#include "app/dialogs/About.h"
#include "app/dialogs/Advicedl.h"
#include "app/dialogs/Helpbox.h"
#include "app/dialogs/InputId.h"
#include "app/dialogs/Printval.h"
#include "app/startup/Splash.h"
#include "app/window/My_pie.h"

class AdviceBank;

class QApplication;

// Start-up: the windows of a run, created once in a fixed order and kept until exit.
namespace app {

// In creation order; released in the reverse order at exit (members are destroyed in reverse),
// so the dialogs go before the main window that uses them. The advice banks are plain data
// that live until the program ends; they are created in their place in the order.
struct Windows {
  std::unique_ptr<TSplashForm> SplashForm;      // 0  shown at once, closes after 5000 ms
  std::unique_ptr<TForm1> Form1;                // 1  the main window
  std::unique_ptr<TAboutBox> AboutBox;          // 2
  std::unique_ptr<THelpBox1> HelpBox1;          // 3
  std::unique_ptr<TPatientIdent> PatientIdent;  // 4  patient notes
  const AdviceBank* Dlg0020 = nullptr;          // 5  advice bank 0-20
  std::unique_ptr<TAdvice> Advice;              // 6  advice display
  const AdviceBank* Dlg2040 = nullptr;          // 7
  const AdviceBank* Dlg4060 = nullptr;          // 8
  const AdviceBank* Dlg6080 = nullptr;          // 9
  const AdviceBank* Dlg80100 = nullptr;         // 10
  std::unique_ptr<TPrintDlg> PrintDlg;          // 11 print choice
};

// Told the name of each start-up step as it ends ("SplashForm", "Form1", ...), so that a
// measurement can see where start-up spends its time and memory. A run passes none.
using StartupStepDone = std::function<void(const char* step)>;

// Start-up steps 2 and 3: the splash window first, then the main window and the ten dialogs,
// each created exactly once, in the order above.
std::unique_ptr<Windows> CreateWindows(const StartupStepDone& stepDone = {});

// The whole run after the application object exists: the font mapping, the windows, the main
// window shown, and the message loop until the main window closes. Returns the exit code 0.
int Run(QApplication& application, const StartupStepDone& stepDone = {});

}  // namespace app
