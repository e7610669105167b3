#pragma once

#include <memory>

#include <QDialog>
#include <QWidget>

#include "app/My_pie.h"

class QApplication;

// Start-up: the windows of a run, created once in a fixed order and kept until exit.
namespace app {

// In creation order; released in the reverse order at exit. Windows still to be built stand
// here as empty shells of the same name, in their place in the order.
struct Windows {
  std::unique_ptr<QWidget> SplashForm;    // 0  TSplashForm: shown at once, closes after 5000 ms
  std::unique_ptr<TForm1> Form1;          // 1  the main window
  std::unique_ptr<QDialog> AboutBox;      // 2  TAboutBox
  std::unique_ptr<QDialog> HelpBox1;      // 3  THelpBox1
  std::unique_ptr<QDialog> PatientIdent;  // 4  TPatientIdent: patient notes
  std::unique_ptr<QDialog> Dlg0020;       // 5  TDlg0020: advice bank 0-20
  std::unique_ptr<QDialog> Advice;        // 6  TAdvice: advice display
  std::unique_ptr<QDialog> Dlg2040;       // 7  TDlg2040
  std::unique_ptr<QDialog> Dlg4060;       // 8  TDlg4060
  std::unique_ptr<QDialog> Dlg6080;       // 9  TDlg6080
  std::unique_ptr<QDialog> Dlg80100;      // 10 TDlg80100
  std::unique_ptr<QDialog> PrintDlg;      // 11 TPrintDlg: print choice
};

// Start-up steps 2 and 3: the splash window first, then the main window and the ten dialogs,
// each created exactly once, in the order above.
std::unique_ptr<Windows> CreateWindows();

// The whole run after the application object exists: the font mapping, the windows, the main
// window shown, and the message loop until the main window closes. Returns the exit code 0.
int Run(QApplication& application);

}  // namespace app
