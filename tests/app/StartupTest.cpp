// Start-up: the windows of a run, created in their order with their instance names.
#include <QDialog>

#include "MainWindowFixture.h"
#include "advice/AdviceBanks.h"
#include "app/Startup.h"

namespace {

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
  EXPECT_EQ(RiskModel::CountryChoice(), 1);
  EXPECT_EQ(RiskModel::GroupChoice(), 1);
  EXPECT_EQ(RiskModel::StoredScore(10), "1");
  EXPECT_FALSE(w->Form1->PieFlytt1()->isVisibleTo(w->Form1.get()));
}

}  // namespace
