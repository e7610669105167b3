// Prints where the end-to-end and package tests find the program's controls, read from the real
// windows as start-up creates them: one "name x y" line each.
//
//   SpinButton<k>.up, SpinButton<k>.down   centres of factor k's arrows (k = 1..kFactorCount)
//   SpeedButton<n>                          centre of toolbar button n
//   MaskEdit<k>                             centre of factor k's score field
//       (all three in the main window's client coordinates)
//   PatientIdent.OKBtn                      centre of the notes dialog's OK button, in the dialog's
//   Simulation.PieFlytt1, .PieFlytt2        centres of the simulation window's two diagrams and
//   Simulation.SpinEdit<k>                  of its target box of factor k (those that have one),
//   Simulation.PrintPatientPage,            and of its buttons that print and save the patient's
//     .SavePatientPage                      page, in that window's client coordinates
//   TrainingCases.<control>                 centres of the training window's case list, student
//                                           field and buttons, at its size on a 1366 x 768 screen
//   ClassResult.<button>                    of the class result's buttons, at its size there
//   Patients.<control>                      of the Pacientes window's search field, lists and
//                                           buttons, at its size on a 1366 x 768 screen
//   RecoveryKeyShown.WrittenDown            the box of the check box under the recovery key
//   RecoveryKeyShown.RecoveryKey            the centre of the recovery key's selectable text
//   SplashForm.size                         the splash window's width and height
//   ScreenExtent                            the screen the program fits its display scale to, at
//                                           a scale of 1 (TForm1::ScreenExtent)
//
// Run it on the offscreen platform; it shows nothing and exits at once.
#include <cstdio>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLatin1Char>
#include <QLineEdit>
#include <QListWidget>
#include <QPoint>
#include <QPushButton>
#include <QSpinBox>
#include <QString>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>

#include "app/controls/ScoreField.h"
#include "app/controls/SpinButton.h"
#include "app/records/PassphraseDialogs.h"
#include "app/records/PatientsWindow.h"
#include "app/records/RecordAccess.h"
#include "app/simulation/Simulation.h"
#include "app/startup/Startup.h"
#include "app/training/ClassResultWindow.h"
#include "app/training/TrainingCases.h"
#include "chart/PieFlytt.h"
#include "common/Factors.h"
#include "platform/Fonts.h"

namespace {

void PrintCentre(const QString& name, const QWidget& control, const QWidget& window) {
  const QPoint centre = control.mapTo(&window, control.rect().center());
  std::printf("%s %d %d\n", qPrintable(name), centre.x(), centre.y());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  platform::InstallFontSubstitutions();
  const auto windows = app::CreateWindows();
  TForm1& form = *windows->Form1;
  // Shown as the program shows it, so that every control has had its size events.
  form.show();
  QApplication::processEvents();

  for (int k = 1; k <= kFactorCount; ++k) {
    const TSpinButton& spin = *form.SpinButton(k);
    PrintCentre(spin.objectName() + QStringLiteral(".up"), *spin.UpButton(), form);
    PrintCentre(spin.objectName() + QStringLiteral(".down"), *spin.DownButton(), form);
  }
  for (int k = 1; k <= kFactorCount; ++k)
    PrintCentre(QStringLiteral("MaskEdit%1").arg(k), *form.MaskEdit(k), form);
  for (const int n : {1, 2, 3, 4, 5, 7, 8, 9, 10, 14, 15, 16, 17}) {
    const QToolButton& button = *form.SpeedButton(n);
    PrintCentre(button.objectName(), button, form);
  }
  for (const int n : {11, 12, 13})
    PrintCentre(form.SpeedButton(n)->objectName(), *form.SpeedButton(n), form);
  const TPatientIdent& notes = *windows->PatientIdent;
  PrintCentre(notes.objectName() + QLatin1Char('.') + notes.OKBtn()->objectName(), *notes.OKBtn(),
              notes);
  // The simulation window is made when first opened; its layout does not depend on the scores.
  TSimulation simulation;
  simulation.show();
  QApplication::processEvents();
  for (const TPieFlytt* pie : {simulation.PieFlytt1(), simulation.PieFlytt2()})
    PrintCentre(simulation.objectName() + QLatin1Char('.') + pie->objectName(), *pie, simulation);
  for (int k = 1; k <= kFactorCount; ++k) {
    if (const QSpinBox* target = simulation.SpinEdit(k))
      PrintCentre(simulation.objectName() + QLatin1Char('.') + target->objectName(), *target,
                  simulation);
  }
  for (const QPushButton* button :
       {simulation.PrintPatientPageButton(), simulation.SavePatientPageButton()})
    PrintCentre(simulation.objectName() + QLatin1Char('.') + button->objectName(), *button,
                simulation);
  // The training window and the class result at their sizes on a 1366 x 768 screen, the bank
  // read from the source tree (the same cases the program installs beside itself).
  TTrainingCases cases(form.Session(), QStringLiteral(ODONTORISCO_CASES));
  cases.resize(TTrainingCases::kWidth, TTrainingCases::kHeight);
  cases.show();
  QApplication::processEvents();
  for (const QWidget* control : {static_cast<const QWidget*>(cases.CaseList()),
                                 static_cast<const QWidget*>(cases.StudentField()),
                                 static_cast<const QWidget*>(cases.CheckButton()),
                                 static_cast<const QWidget*>(cases.SaveButton()),
                                 static_cast<const QWidget*>(cases.ClassResultButton()),
                                 static_cast<const QWidget*>(cases.ClassSheetButton())})
    PrintCentre(cases.objectName() + QLatin1Char('.') + control->objectName(), *control, cases);
  TClassResult classResult;
  classResult.resize(780, 660);
  classResult.show();
  QApplication::processEvents();
  for (const QPushButton* button : {classResult.SavePdfButton(), classResult.PrintButton()})
    PrintCentre(classResult.objectName() + QLatin1Char('.') + button->objectName(), *button,
                classResult);
  // The Pacientes window needs no record for its layout.
  app::RecordAccess access;
  TPatients patients(nullptr, access);
  patients.resize(TPatients::kWidth, TPatients::kHeight);
  patients.show();
  QApplication::processEvents();
  for (const QWidget* control : patients.findChildren<QWidget*>()) {
    if (qobject_cast<const QPushButton*>(control) != nullptr || control == patients.SearchEdit() ||
        control == patients.PatientList() || control == patients.VisitList())
      PrintCentre(patients.objectName() + QLatin1Char('.') + control->objectName(), *control,
                  patients);
  }
  // The recovery key shown once, with a key of its length.
  TRecoveryKey recoveryKey(QStringLiteral("FC2S-HC60-9R0Q-MDXG-49ZD-MRC5"));
  recoveryKey.show();
  QApplication::processEvents();
  // Its box, at the check box's left: a click right of the caption does not tick it.
  const QCheckBox& writtenDown = *recoveryKey.WrittenDown();
  const QPoint box = writtenDown.mapTo(&recoveryKey, QPoint(8, writtenDown.height() / 2));
  std::printf("%s.%s %d %d\n", qPrintable(recoveryKey.objectName()),
              qPrintable(writtenDown.objectName()), box.x(), box.y());
  PrintCentre(recoveryKey.objectName() + QLatin1Char('.') + recoveryKey.Key()->objectName(),
              *recoveryKey.Key(), recoveryKey);
  const TSplashForm& splash = *windows->SplashForm;
  std::printf("%s.size %d %d\n", qPrintable(splash.objectName()), splash.width(), splash.height());
  std::printf("ScreenExtent %d %d\n", TForm1::ScreenExtent().width(),
              TForm1::ScreenExtent().height());
  return std::fflush(stdout) == 0 ? 0 : 1;
}
