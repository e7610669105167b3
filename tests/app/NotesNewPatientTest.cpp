// The new-patient command on the real main window and notes dialog: what it resets and what it
// keeps.
#include <QApplication>
#include <QLabel>
#include <QLatin1Char>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include "app/commands/NotesCommand.h"
#include "app/controls/AdjustmentBox.h"
#include "app/controls/Panel.h"
#include "app/controls/ScoreField.h"
#include "app/dialogs/InputId.h"
#include "app/dialogs/Tsmcode.h"
#include "app/session/PatientSession.h"
#include "app/window/My_pie.h"
#include "chart/PieFlytt.h"
#include "model/Patient.h"
#include "model/RiskModel.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "support/TestHooks.h"

namespace {

SummaryLabels SummaryOf(const TForm1& form) {
  return {form.Label33(), form.Label34(), form.Label35(), form.Label36()};
}

NewPatientTargets TargetsOf(TForm1& form) {
  NewPatientTargets targets{};
  for (int k = 1; k <= 10; ++k)
    targets.scoreFields[k - 1] = form.MaskEdit(k);
  targets.setGroupText = [&form](const QString& text) { form.ComboBox1()->SetText(text); };
  targets.summary = SummaryOf(form);
  return targets;
}

// The user picks an item of a selector box.
void Pick(TAdjustmentBox* box, int index) {
  box->setCurrentIndex(index);
  emit box->activated(index);
}

class NotesNewPatientTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { platform::InstallFontSubstitutions(); }
  TestHooksGuard hooks_;
};

}  // namespace

TEST_F(NotesNewPatientTest, ResetsScoresNotesAndGroupButKeepsCountry) {
  TForm1 form;
  TPatientIdent dialog;
  app::PatientSession& session = form.Session();
  const RiskModel::VisitNotes& notes = session.Notes();
  const RiskModel::FactorStore& store = session.Store();
  form.show();

  // A full set of scores, " Alto risco" in both boxes, and confirmed notes.
  const char* scores = "3212211213";
  for (int k = 1; k <= 10; ++k)
    form.MaskEdit(k)->setText(QString(QLatin1Char(scores[k - 1])));
  Pick(form.ComboBox1(), 2);
  Pick(form.ComboBox2(), 2);
  ASSERT_TRUE(form.PieFlytt1()->isVisible());
  ASSERT_TRUE(form.SpeedButton(7)->isEnabled());
  platform::SetModalHandler([](QDialog& d) {
    auto& notesDialog = dynamic_cast<TPatientIdent&>(d);
    notesDialog.Edit1()->setText(QStringLiteral("Paciente Teste"));
    notesDialog.Edit4()->setText(QStringLiteral("Examinador Teste"));
    notesDialog.SMemo1()->setPlainText(QStringLiteral("comentário"));
    QTest::keyClick(notesDialog.SMemo1(), Qt::Key_End);  // the page label now reads "Página"
    return static_cast<int>(QDialog::Accepted);
  });
  NotesCommand(dialog, session, SummaryOf(form));
  ASSERT_EQ(form.Label33()->text(), QStringLiteral("Paciente Teste"));
  EXPECT_GE(form.Label33()->width(), form.Label33()->sizeHint().width());
  ASSERT_EQ(form.Label34()->text(), QStringLiteral("Ident.No."));
  ASSERT_EQ(dialog.Label6()->text(), QStringLiteral("Página 1/1"));

  // Each field change must find the notes already emptied.
  std::vector<QString> namesSeenByFieldChanges;
  for (int k = 1; k <= 10; ++k)
    QObject::connect(form.MaskEdit(k), &QLineEdit::textChanged, [&] {
      namesSeenByFieldChanges.push_back(QString::fromStdString(notes.patient.name) +
                                        form.Label33()->text());
    });

  NewPatientCommand(session, dialog, TargetsOf(form));

  for (int k = 1; k <= 9; ++k)
    EXPECT_EQ(form.MaskEdit(k)->text(), QStringLiteral(" ")) << "MaskEdit" << k;
  EXPECT_EQ(form.MaskEdit(10)->text(), QStringLiteral("1"));
  EXPECT_FALSE(form.PieFlytt1()->isVisible());
  EXPECT_TRUE(form.Panel7()->isVisible());
  EXPECT_FALSE(form.SpeedButton(5)->isEnabled());
  EXPECT_FALSE(form.SpeedButton(7)->isEnabled());
  EXPECT_EQ(SummaryCaptions({form.Label33()->text(), form.Label34()->text(), form.Label35()->text(),
                             form.Label36()->text()}),
            InitialCaptions());
  EXPECT_TRUE(notes.patient.name.empty() && notes.patient.ident.empty() && notes.dateText.empty() &&
              notes.examiner.empty() && notes.comments.empty());
  ASSERT_FALSE(namesSeenByFieldChanges.empty());
  for (const QString& seen : namesSeenByFieldChanges)
    EXPECT_EQ(seen, QStringLiteral("Nome"));

  EXPECT_EQ(form.ComboBox1()->currentText(), QStringLiteral(" Amostra padrão"));
  EXPECT_EQ(form.ComboBox1()->ItemIndex(), 0);
  EXPECT_EQ(store.GroupChoice(), 1);
  EXPECT_EQ(form.ComboBox2()->currentText(), QStringLiteral(" Alto risco"));
  EXPECT_EQ(store.CountryChoice(), 3);

  // The next opening shows empty fields and text; the page label reads in English until the
  // first key release in the memo.
  platform::SetModalHandler([](QDialog& d) {
    auto& notesDialog = dynamic_cast<TPatientIdent&>(d);
    for (QLineEdit* edit :
         {notesDialog.Edit1(), notesDialog.Edit2(), notesDialog.Edit3(), notesDialog.Edit4()})
      EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(notesDialog.SMemo1()->toPlainText().isEmpty());
    EXPECT_EQ(notesDialog.Label6()->text(), QStringLiteral("Page 1/1"));
    QTest::keyClick(notesDialog.SMemo1(), Qt::Key_Home);
    EXPECT_EQ(notesDialog.Label6()->text(), QStringLiteral("Página 1/1"));
    return static_cast<int>(QDialog::Rejected);
  });
  NotesCommand(dialog, session, SummaryOf(form));
}
