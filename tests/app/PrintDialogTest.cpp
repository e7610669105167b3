// The print dialog on its real widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QSpinBox>
#include <QString>
#include <QTest>

#include "app/commands/PrintSteps.h"
#include "app/dialogs/Printval.h"
#include "model/AssessmentCode.h"
#include "platform/Dialogs.h"
#include "support/TestHooks.h"

namespace {

// Drives a TPrintDlg through its real widgets: QTest sends the clicks and keys, and the dialog's
// accessors tell what became of them. The earlier tests show or open the dialog directly. The last
// two go through app::AskWhatToPrint, with a modal handler in the user's place that notes whether
// a row is hidden and accepts at once. Each test builds its own dialog, but the loops inside a
// test keep using the same one, so their later rounds also check that state from the earlier ones
// is carried over or withdrawn correctly.
TEST(PrintDialogTest, StartsWithBothDocumentsInBlackAndWhiteAndTheRadioButtonsExcludeEachOther) {
  TPrintDlg dialog;
  EXPECT_TRUE(dialog.Chosen(app::DocumentId::Report));
  EXPECT_TRUE(dialog.Chosen(app::DocumentId::Interpretation));
  // The patient's page is the simulation's: not offered here.
  EXPECT_EQ(dialog.ChoiceBox(app::DocumentId::PatientPage), nullptr);
  EXPECT_FALSE(dialog.Chosen(app::DocumentId::PatientPage));
  EXPECT_EQ(dialog.ColourMode(), report::PrintColourMode::BlackAndWhite);

  dialog.show();
  // Each button is clicked in turn, so the exclusion is seen in both directions, and the mode is
  // read from the dialog rather than from the button clicked.
  QTest::mouseClick(dialog.RadioButton2(), Qt::LeftButton);
  EXPECT_EQ(dialog.ColourMode(), report::PrintColourMode::Colour);
  EXPECT_FALSE(dialog.RadioButton1()->isChecked());
  QTest::mouseClick(dialog.RadioButton1(), Qt::LeftButton);
  EXPECT_EQ(dialog.ColourMode(), report::PrintColourMode::BlackAndWhite);
  EXPECT_FALSE(dialog.RadioButton2()->isChecked());
}

TEST(PrintDialogTest, OkAcceptsCancelAndClosingRejectAndTheChoicesStay) {
  // One dialog serves all four rounds, so each round after the first also shows that it opens
  // again after the previous result.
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
    // open() returns at once, unlike exec(), so the test can go on driving the dialog. The events
    // are processed first because the focus is settled only once the window is shown.
    dialog.open();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), dialog.OKBtn());
    // The report starts ticked, so the rounds leave it off, on, off, on. The interpretation stays
    // ticked throughout, which keeps OK enabled in the rounds without the report.
    QTest::mouseClick(dialog.CheckBox1(), Qt::LeftButton);  // toggles it each round
    // Read before closing, so that the comparison below shows that neither accepting nor rejecting
    // puts the box back.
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
  // Both boxes start ticked: this click leaves one document, the next one none.
  QTest::mouseClick(dialog.CheckBox1(), Qt::LeftButton);
  EXPECT_TRUE(dialog.OKBtn()->isEnabled());
  QTest::mouseClick(dialog.CheckBox2(), Qt::LeftButton);
  EXPECT_FALSE(dialog.OKBtn()->isEnabled());
  // The key goes to the dialog itself, a different path from a click on OK, so the disabled button
  // alone would not prove that Enter is held back.
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible()) << "Enter must not confirm an empty choice";
  QTest::mouseClick(dialog.CheckBox2(), Qt::LeftButton);
  EXPECT_TRUE(dialog.OKBtn()->isEnabled());
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Titled for what it serves; the printer and copies only for printing, the buttons below what
// shows, each purpose's controls inside the dialog and clear of one another.
TEST(PrintDialogTest, TitledForWhatItServesAndAsksThePrinterOnlyForPrinting) {
  TPrintDlg dialog;
  struct Case {
    TPrintDlg::Purpose purpose;
    const char* title;
    bool asksPrinter;
  };
  // Print comes first and again last, so the final round shows that the printer's box and its
  // layout return after two purposes without them.
  const Case cases[] = {{TPrintDlg::Purpose::Print, " Imprimir", true},
                        {TPrintDlg::Purpose::SavePdf, " Salvar como PDF", false},
                        {TPrintDlg::Purpose::Preview, " Visualizar a impressão", false},
                        {TPrintDlg::Purpose::Print, " Imprimir", true}};
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral(" Imprimir"));
  // The dialog is not shown yet, so isVisible() would be false whatever the box's state;
  // isVisibleTo() asks whether it would appear with the dialog. These two checks also fix Print as
  // the purpose before any SetPurpose.
  EXPECT_TRUE(dialog.GroupBox2()->isVisibleTo(&dialog));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    dialog.SetPurpose(c.purpose);
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(dialog.GroupBox2()->isVisible(), c.asksPrinter);
    // The lowest box this purpose shows, under which the buttons must start.
    const QWidget* last = c.asksPrinter ? static_cast<QWidget*>(dialog.GroupBox2())
                                        : static_cast<QWidget*>(dialog.GroupBox1());
    // The printer's box joins the list only while it is shown; where it lies while hidden is not
    // held to the dialog's bounds.
    std::vector<const QWidget*> shown = {dialog.GroupBox1(), dialog.OKBtn(), dialog.CancelBtn()};
    if (c.asksPrinter)
      shown.push_back(dialog.GroupBox2());
    for (const QWidget* widget : shown)
      EXPECT_TRUE(dialog.rect().contains(widget->geometry())) << widget->objectName().toStdString();
    // QRect::bottom() is y + height - 1, so a box at y 10 and 100 high ends at 109, and a button
    // at 110 just passes.
    EXPECT_GT(dialog.OKBtn()->y(), last->geometry().bottom());
    EXPECT_FALSE(dialog.GroupBox1()->geometry().intersects(dialog.GroupBox2()->geometry()));
    // Below the buttons no more than a margin.
    EXPECT_LT(dialog.height() - dialog.OKBtn()->geometry().bottom(), 30);
    dialog.hide();
  }
}

// Every document's row at the pitch of the first two, inside the choices' box and above the
// colour choice.
TEST(PrintDialogTest, EveryDocumentsRowFitsAboveTheColourChoice) {
  TPrintDlg dialog;
  const QRect first = dialog.CheckBox1()->geometry();
  // The distance between the first two rows sets the others: with rows at 20 and 44 the pitch is
  // 24, and the third and fourth are expected at 68 and 92.
  const int pitch = dialog.CheckBox2()->y() - first.y();
  const std::vector<const QCheckBox*> boxes = {dialog.CheckBox1(), dialog.CheckBox2(),
                                               dialog.CheckBox3(), dialog.CheckBox4()};
  for (std::size_t k = 0; k < boxes.size(); ++k) {
    SCOPED_TRACE(k + 1);
    // An ASSERT, because the next line dereferences the box.
    ASSERT_NE(boxes[k], nullptr);
    const QRect row = boxes[k]->geometry();
    EXPECT_EQ(row.y(), first.y() + static_cast<int>(k) * pitch);
    EXPECT_LT(row.bottom(), dialog.RadioButton1()->y());
    EXPECT_LT(row.bottom(), dialog.RadioButton2()->y());
    // geometry() is relative to the parent, so this comparison holds for rows that are direct
    // children of the group box.
    EXPECT_TRUE(dialog.GroupBox1()->contentsRect().contains(row));
  }
  EXPECT_TRUE(dialog.GroupBox1()->contentsRect().contains(dialog.RadioButton1()->geometry()));
}

// The printers listed, the default marked; copies from 1 to the most; without printers the
// notice instead of the list, and the copies not asked.
TEST(PrintDialogTest, ListsThePrintersAndSaysWhenThereIsNone) {
  TPrintDlg dialog;
  // The names in the order to list them, then the default's name.
  dialog.SetPrinters({{"Recepção", "Sala 2"}, "Recepção"});
  dialog.show();
  QApplication::processEvents();
  ASSERT_EQ(dialog.ComboBox1()->count(), 2);
  EXPECT_EQ(dialog.ComboBox1()->itemText(0), QString::fromUtf8("Recepção (padrão)"));
  EXPECT_EQ(dialog.ComboBox1()->itemText(1), QStringLiteral("Sala 2"));
  // The mark "(padrão)" belongs to the item's text alone: the choice carries the bare name, which
  // is the one that identifies the printer.
  EXPECT_TRUE(dialog.ChosenPrinter() == (platform::PrinterChoice{"Recepção", 1}));
  EXPECT_FALSE(dialog.Label2()->isVisible());
  EXPECT_EQ(dialog.SpinEdit1()->minimum(), 1);
  EXPECT_EQ(dialog.SpinEdit1()->maximum(), TPrintDlg::kMostCopies);
  // One step up from the minimum of 1 gives the 2 copies expected below.
  dialog.SpinEdit1()->setFocus();
  QTest::keyClick(dialog.SpinEdit1(), Qt::Key_Up);
  EXPECT_EQ(dialog.ChosenPrinter().copies, 2);
  // Enter in the copies confirms, as everywhere in the dialog.
  QTest::keyClick(dialog.SpinEdit1(), Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  // The same dialog, already accepted once, now gets an empty list and no default, so the list
  // shown before must give way to the notice.
  dialog.SetPrinters({});
  dialog.show();
  QApplication::processEvents();
  EXPECT_TRUE(dialog.Label2()->isVisible());
  EXPECT_EQ(dialog.Label2()->textFormat(), Qt::PlainText);
  EXPECT_FALSE(dialog.ComboBox1()->isVisible());
  EXPECT_FALSE(dialog.SpinEdit1()->isEnabled());
  // Having no printer does not disable OK; the choice then simply carries an empty printer name.
  EXPECT_TRUE(dialog.OKBtn()->isEnabled());
  EXPECT_TRUE(dialog.ChosenPrinter().printer.isEmpty());
}

// The comparison is offered, ticked, while the request holds an earlier assessment to compare
// with; with none, or with the same assessment reopened, it is neither shown nor chosen.
TEST(PrintDialogTest, TheComparisonIsOfferedOnlyWithAnotherAssessmentToCompareWith) {
  const TestHooksGuard hooks;
  TPrintDlg dialog;
  bool shown = false;
  // Accepts without touching a box, so what is chosen afterwards is what the dialog ticked by
  // itself. isHidden() is asked because it tells an explicitly hidden box even in a dialog that is
  // not on screen.
  platform::SetModalHandler([&](QDialog&) {
    shown = !dialog.CheckBox3()->isHidden();
    return int(QDialog::Accepted);
  });
  app::DocumentRequest request;
  request.assessment = RiskModel::DecodeAssessment("101Q-9A4T-9KWF").assessment;
  ASSERT_TRUE(RiskModel::ResultOf(request.assessment));
  RiskModel::Assessment other = request.assessment;
  // Changes one score whatever its value: "0" becomes "1", anything else becomes "0", so the two
  // assessments always differ.
  other.scores[0] = other.scores[0] == "0" ? "1" : "0";

  // Offered and not offered alternate on the same dialog, so the row must be withdrawn after it
  // was offered and come back ticked.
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
    // Hiding the row is not enough: a box left ticked while hidden must not bring its document
    // into the request.
    EXPECT_EQ(chosen->chosen.documents.Has(app::DocumentId::Comparison), c.offered);
    EXPECT_TRUE(chosen->chosen.documents.Has(app::DocumentId::Report));
  }
  // Unticked by the user, it stays so while it is offered.
  request.previous = other;
  // The last round left the comparison offered and ticked, so the next request still offers it and
  // must not tick it again.
  dialog.CheckBox3()->setChecked(false);
  EXPECT_FALSE(
      app::AskWhatToPrint(request, dialog)->chosen.documents.Has(app::DocumentId::Comparison));
}

// The trend is offered, ticked, while the request holds two stored visits or more.
TEST(PrintDialogTest, TheTrendIsOfferedOnlyWithTwoStoredVisitsOrMore) {
  const TestHooksGuard hooks;
  TPrintDlg dialog;
  bool shown = false;
  platform::SetModalHandler([&](QDialog&) {
    shown = !dialog.CheckBox4()->isHidden();
    return int(QDialog::Accepted);
  });
  app::DocumentRequest request;
  request.assessment = RiskModel::DecodeAssessment("101Q-9A4T-9KWF").assessment;
  // Copies of one visit will do, as the number of visits is what varies here.
  const RiskModel::Visit stored{request.assessment, {}};
  // The count crosses the limit upwards, back and upwards again: hidden at 0 and 1, shown at 2,
  // hidden at 1, shown at 3.
  for (const std::size_t visits : {0u, 1u, 2u, 1u, 3u}) {
    SCOPED_TRACE(visits);
    request.history.assign(visits, stored);
    const std::optional<app::DocumentRequest> chosen = app::AskWhatToPrint(request, dialog);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(shown, visits >= 2);
    EXPECT_EQ(chosen->chosen.documents.Has(app::DocumentId::Trend), visits >= 2);
  }
}

}  // namespace
