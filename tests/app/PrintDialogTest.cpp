// The print dialog on its real widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTest>

#include "app/dialogs/Printval.h"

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

}  // namespace
