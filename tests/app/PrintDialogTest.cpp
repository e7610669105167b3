// The print dialog on its real widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTest>

#include "app/commands/PrintSteps.h"
#include "app/dialogs/Printval.h"
#include "model/AssessmentCode.h"
#include "platform/Dialogs.h"
#include "support/TestHooks.h"

namespace {

TEST(PrintDialogTest, StartsWithBothDocumentsInBlackAndWhiteAndTheRadioButtonsExcludeEachOther) {
  TPrintDlg dialog;
  EXPECT_TRUE(dialog.Chosen(app::DocumentId::Report));
  EXPECT_TRUE(dialog.Chosen(app::DocumentId::Interpretation));
  // The patient's page is the simulation's: not offered here.
  EXPECT_EQ(dialog.ChoiceBox(app::DocumentId::PatientPage), nullptr);
  EXPECT_FALSE(dialog.Chosen(app::DocumentId::PatientPage));
  EXPECT_EQ(dialog.ColourMode(), report::PrintColourMode::BlackAndWhite);

  dialog.show();
  QTest::mouseClick(dialog.RadioButton2(), Qt::LeftButton);
  EXPECT_EQ(dialog.ColourMode(), report::PrintColourMode::Colour);
  EXPECT_FALSE(dialog.RadioButton1()->isChecked());
  QTest::mouseClick(dialog.RadioButton1(), Qt::LeftButton);
  EXPECT_EQ(dialog.ColourMode(), report::PrintColourMode::BlackAndWhite);
  EXPECT_FALSE(dialog.RadioButton2()->isChecked());
}

TEST(PrintDialogTest, OkAcceptsCancelAndClosingRejectAndTheChoicesStay) {
  TPrintDlg dialog;
  struct Case {
    const char* name;
    std::function<void()> close;
    int result;
  };
  const std::vector<Case> cases = {
      {"OK", [&] { QTest::mouseClick(dialog.OKBtn(), Qt::LeftButton); }, QDialog::Accepted},
      {"Cancelar", [&] { QTest::mouseClick(dialog.CancelBtn(), Qt::LeftButton); },
       QDialog::Rejected},
      {"system menu", [&] { dialog.close(); }, QDialog::Rejected},
      {"Enter", [&] { QTest::keyClick(&dialog, Qt::Key_Return); }, QDialog::Accepted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialog.open();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), dialog.OKBtn());
    QTest::mouseClick(dialog.CheckBox1(), Qt::LeftButton);  // toggles it each round
    const bool reportChosen = dialog.Chosen(app::DocumentId::Report);
    c.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), c.result);
    EXPECT_EQ(dialog.Chosen(app::DocumentId::Report), reportChosen);
  }
}

}  // namespace

namespace {

TEST(PrintDialogTest, OkIsDisabledWhileNothingIsTicked) {
  TPrintDlg dialog;
  dialog.open();
  QApplication::processEvents();
  QTest::mouseClick(dialog.CheckBox1(), Qt::LeftButton);
  EXPECT_TRUE(dialog.OKBtn()->isEnabled());
  QTest::mouseClick(dialog.CheckBox2(), Qt::LeftButton);
  EXPECT_FALSE(dialog.OKBtn()->isEnabled());
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible()) << "Enter must not confirm an empty choice";
  QTest::mouseClick(dialog.CheckBox2(), Qt::LeftButton);
  EXPECT_TRUE(dialog.OKBtn()->isEnabled());
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(PrintDialogTest, TitledForWhatItServes) {
  TPrintDlg dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Imprimir"));
  dialog.SetPurpose(TPrintDlg::Purpose::SavePdf);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Salvar como PDF"));
  dialog.SetPurpose(TPrintDlg::Purpose::Print);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Imprimir"));
}

// The comparison is offered, ticked, while the request holds an earlier assessment to compare
// with; with none, or with the same assessment reopened, it is neither shown nor chosen.
TEST(PrintDialogTest, TheComparisonIsOfferedOnlyWithAnotherAssessmentToCompareWith) {
  const TestHooksGuard hooks;
  TPrintDlg dialog;
  bool shown = false;
  platform::SetModalHandler([&](QDialog&) {
    shown = !dialog.CheckBox3()->isHidden();
    return int(QDialog::Accepted);
  });
  app::DocumentRequest request;
  request.assessment = RiskModel::DecodeAssessment("101Q-9A4T-9KWF").assessment;
  ASSERT_TRUE(RiskModel::ResultOf(request.assessment));
  RiskModel::Assessment other = request.assessment;
  other.scores[0] = other.scores[0] == "0" ? "1" : "0";

  const struct {
    const char* what;
    std::optional<RiskModel::Assessment> previous;
    bool offered;
  } cases[] = {{"none", std::nullopt, false},
               {"another", other, true},
               {"the same reopened", request.assessment, false},
               {"another again", other, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    request.previous = c.previous;
    const std::optional<app::DocumentRequest> chosen = app::AskWhatToPrint(request, dialog);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(shown, c.offered);
    EXPECT_EQ(chosen->chosen.documents.Has(app::DocumentId::Comparison), c.offered);
    EXPECT_TRUE(chosen->chosen.documents.Has(app::DocumentId::Report));
  }
  // Unticked by the user, it stays so while it is offered.
  request.previous = other;
  dialog.CheckBox3()->setChecked(false);
  EXPECT_FALSE(
      app::AskWhatToPrint(request, dialog)->chosen.documents.Has(app::DocumentId::Comparison));
}

}  // namespace
