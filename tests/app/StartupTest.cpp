// Start-up: the windows of a run, created in their order with their instance names.
#include <QDialog>

#include "MainWindowFixture.h"
#include "app/Startup.h"

namespace {

TEST_F(MainWindowTest, CreateWindowsBuildsEveryWindowOnceWithTheMainWindowReady) {
  const std::unique_ptr<app::Windows> w = app::CreateWindows();
  const std::pair<QWidget*, const char*> windows[] = {{w->SplashForm.get(), "SplashForm"},
                                                      {w->Form1.get(), "Form1"},
                                                      {w->AboutBox.get(), "AboutBox"},
                                                      {w->HelpBox1.get(), "HelpBox1"},
                                                      {w->PatientIdent.get(), "PatientIdent"},
                                                      {w->Dlg0020.get(), "Dlg0020"},
                                                      {w->Advice.get(), "Advice"},
                                                      {w->Dlg2040.get(), "Dlg2040"},
                                                      {w->Dlg4060.get(), "Dlg4060"},
                                                      {w->Dlg6080.get(), "Dlg6080"},
                                                      {w->Dlg80100.get(), "Dlg80100"},
                                                      {w->PrintDlg.get(), "PrintDlg"}};
  for (const auto& [window, name] : windows) {
    ASSERT_NE(window, nullptr) << name;
    EXPECT_EQ(window->objectName(), name);
    EXPECT_TRUE(window->isWindow()) << name;
  }
  // Creating the main window ran FormCreate: both choices set, the preset judgement stored.
  EXPECT_EQ(RiskModel::CountryChoice(), 1);
  EXPECT_EQ(RiskModel::GroupChoice(), 1);
  EXPECT_EQ(RiskModel::StoredScore(10), "1");
  EXPECT_FALSE(w->Form1->PieFlytt1()->isVisibleTo(w->Form1.get()));
}

}  // namespace
