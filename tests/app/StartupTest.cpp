// Start-up: the windows of a run, created in their order with their instance names; the dialogs
// build their controls on first use, the same controls as when built at once.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLatin1Char>
#include <QPlainTextEdit>
#include <QRect>
#include <QString>
#include <QStringList>

#include "MainWindowFixture.h"
#include "advice/AdviceBanks.h"
#include "app/dialogs/About.h"
#include "app/dialogs/Advicedl.h"
#include "app/dialogs/Helpbox.h"
#include "app/dialogs/InputId.h"
#include "app/dialogs/Printval.h"
#include "app/startup/Startup.h"

namespace {

// Every control of a window, one line each in creation order: class, name, place, size and font,
// and the text or picture it shows.
std::string Controls(const QWidget& window) {
  QStringList lines;
  for (const QWidget* control : window.findChildren<QWidget*>()) {
    const QRect r = control->geometry();
    QString line =
        QStringLiteral("%1 %2 %3,%4 %5x%6 %7")
            .arg(QString::fromLatin1(control->metaObject()->className()), control->objectName())
            .arg(r.x())
            .arg(r.y())
            .arg(r.width())
            .arg(r.height())
            .arg(control->font().toString());
    if (const auto* label = qobject_cast<const QLabel*>(control))
      line += QLatin1Char(' ') + label->text() + QLatin1Char(' ') +
              (label->pixmap().isNull() ? 'n' : 'p');
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
      line += QLatin1Char(' ') + button->text() + (button->isChecked() ? " on" : " off");
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
      line += QLatin1Char(' ') + memo->toPlainText();
    lines << line;
  }
  return lines.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainWindowTest, CreateWindowsBuildsEveryWindowOnceWithTheMainWindowReady) {
  const std::unique_ptr<app::Windows> w = app::CreateWindows();
  const std::pair<QWidget*, const char*> windows[] = {
      {w->SplashForm.get(), "SplashForm"},     {w->Form1.get(), "Form1"},
      {w->AboutBox.get(), "AboutBox"},         {w->HelpBox1.get(), "HelpBox1"},
      {w->PatientIdent.get(), "PatientIdent"}, {w->Advice.get(), "Advice"},
      {w->PrintDlg.get(), "PrintDlg"}};
  for (const auto& [window, name] : windows) {
    ASSERT_NE(window, nullptr) << name;
    EXPECT_EQ(window->objectName(), name);
    EXPECT_TRUE(window->isWindow()) << name;
  }
  // The five advice banks are the program's own, one per bracket.
  EXPECT_EQ(w->Dlg0020, &BankFor(ChanceBracket::k0020));
  EXPECT_EQ(w->Dlg2040, &BankFor(ChanceBracket::k2040));
  EXPECT_EQ(w->Dlg4060, &BankFor(ChanceBracket::k4060));
  EXPECT_EQ(w->Dlg6080, &BankFor(ChanceBracket::k6080));
  EXPECT_EQ(w->Dlg80100, &BankFor(ChanceBracket::k80100));
  // Creating the main window ran FormCreate: both choices set, the preset judgement stored.
  const RiskModel::FactorStore& store = w->Form1->Session().Store();
  EXPECT_EQ(store.CountryChoice(), 1);
  EXPECT_EQ(store.GroupChoice(), 1);
  EXPECT_EQ(store.StoredScore(10), "1");
  EXPECT_FALSE(w->Form1->PieFlytt1()->isVisibleTo(w->Form1.get()));
}

TEST_F(MainWindowTest, DialogsBuildTheirControlsOnFirstUseAsTheyWouldAtOnce) {
  const std::unique_ptr<app::Windows> w = app::CreateWindows();
  w->SplashForm->hide();
  w->Form1->show();
  QApplication::processEvents();
  TAboutBox aboutBox;
  THelpBox1 helpBox1;
  TPatientIdent patientIdent;
  TAdvice advice;
  TPrintDlg printDlg;
  const std::pair<platform::DeferredDialog*, QDialog*> dialogs[] = {
      {w->AboutBox.get(), &aboutBox},
      {w->HelpBox1.get(), &helpBox1},
      {w->PatientIdent.get(), &patientIdent},
      {w->Advice.get(), &advice},
      {w->PrintDlg.get(), &printDlg}};
  for (const auto& [deferred, atOnce] : dialogs) {
    SCOPED_TRACE(deferred->objectName().toStdString());
    // Until it is used, only the window itself exists, with its caption and size.
    EXPECT_FALSE(deferred->ContentBuilt());
    EXPECT_TRUE(deferred->findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(deferred->windowTitle(), atOnce->windowTitle());
    EXPECT_EQ(deferred->size(), atOnce->size());
    // Shown, it has the very controls of a dialog built at once and shown.
    deferred->show();
    atOnce->show();
    EXPECT_TRUE(deferred->ContentBuilt());
    EXPECT_EQ(Controls(*deferred), Controls(*atOnce));
    EXPECT_FALSE(Controls(*deferred).empty());
    deferred->hide();
    atOnce->hide();
  }
}

}  // namespace
