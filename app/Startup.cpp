#include "app/Startup.h"

#include <QApplication>

#include "platform/Fonts.h"

namespace app {
namespace {

// A window that a later part of the program fills: a hidden dialog with its instance name.
std::unique_ptr<QDialog> Shell(const char* instance) {
  auto dialog = std::make_unique<QDialog>();
  dialog->setObjectName(QString::fromLatin1(instance));
  return dialog;
}

}  // namespace

std::unique_ptr<Windows> CreateWindows() {
  auto w = std::make_unique<Windows>();

  // The splash window is created, shown and painted before any other window exists. Until the
  // splash window itself takes this place, an empty shell holds it and stays hidden.
  w->SplashForm = std::make_unique<QWidget>();
  w->SplashForm->setObjectName(QStringLiteral("SplashForm"));

  w->Form1 = std::make_unique<TForm1>();
  w->AboutBox = Shell("AboutBox");
  w->HelpBox1 = Shell("HelpBox1");
  w->PatientIdent = Shell("PatientIdent");
  w->Dlg0020 = Shell("Dlg0020");
  w->Advice = Shell("Advice");
  w->Dlg2040 = Shell("Dlg2040");
  w->Dlg4060 = Shell("Dlg4060");
  w->Dlg6080 = Shell("Dlg6080");
  w->Dlg80100 = Shell("Dlg80100");
  w->PrintDlg = Shell("PrintDlg");
  return w;
}

int Run(QApplication& application) {
  platform::InstallFontSubstitutions();
  // The program ends when the main window closes, whichever other windows are still open.
  application.setQuitOnLastWindowClosed(false);
  const std::unique_ptr<Windows> windows = CreateWindows();
  QObject::connect(windows->Form1.get(), &TForm1::Closed, &application, &QApplication::quit);
  windows->Form1->show();
  application.exec();
  return 0;
}

}  // namespace app
