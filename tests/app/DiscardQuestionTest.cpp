// The question before the patient is lost: the new-patient button, Ctrl+N, the exit button and
// the window's close button ask whenever scores or notes would be lost, and nothing else.
#include <functional>

#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "MainWindowFixture.h"
#include "app/commands/Messages.h"
#include "app/dialogs/About.h"
#include "app/dialogs/Advicedl.h"
#include "app/dialogs/Helpbox.h"
#include "app/dialogs/InputId.h"
#include "app/dialogs/Printval.h"

namespace {

const QString kName = QStringLiteral("MARIA APARECIDA DOS SANTOS OLIVEIRA DE SOUZA");

class DiscardQuestionTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    platform::SetQuestionHandler([this](const QString& text) {
      questions << text;
      return answer;
    });
    // The notes dialog stores the name; the print dialog is confirmed with the report ticked.
    platform::SetModalHandler([this](QDialog& dialog) {
      if (auto* notesDialog = dynamic_cast<TPatientIdent*>(&dialog)) {
        notesDialog->Edit1()->setText(kName);
        return int(QDialog::Accepted);
      }
      if (auto* print = dynamic_cast<TPrintDlg*>(&dialog)) {
        EXPECT_EQ(print->windowTitle(), QStringLiteral(" Salvar como PDF"));
        print->CheckBox1()->setChecked(reportTicked);
        return int(QDialog::Accepted);
      }
      return int(QDialog::Rejected);
    });
    platform::SetSaveFileHandler(
        [this](const QString&, const QString&) { return folder.filePath("paciente.pdf"); });
  }

  void TearDown() override {
    platform::SetQuestionHandler({});
    platform::SetModalHandler({});
    platform::SetSaveFileHandler({});
    MainWindowTest::TearDown();
  }

  TForm1& OpenWithDialogs() {
    TForm1& f = Open();
    f.AttachDialogs({&about, &help, &notes, &advice, &printDlg});
    return f;
  }

  void EnterScoresAndName() {
    for (int k = 1; k <= 6; ++k)
      ClickUp(k);
    QTest::mouseClick(form->SpeedButton(8), Qt::LeftButton);
  }

  // What a refused question must leave as it was.
  struct Seen {
    QStringList fields;
    QStringList chart;
    QString name;
    QString summary;
    bool operator==(const Seen&) const = default;
  };
  Seen Now() const {
    Seen seen{{},
              ChartItems(),
              QString::fromStdString(form->Notes().patient.name),
              form->Label33()->text()};
    for (int k = 1; k <= kFactorCount; ++k)
      seen.fields << form->MaskEdit(k)->text();
    return seen;
  }

  QTemporaryDir folder;
  QStringList questions;
  bool answer = false;
  bool reportTicked = true;  // the report among the documents saved
  TAboutBox about;
  THelpBox1 help;
  TPatientIdent notes;
  TAdvice advice;
  TPrintDlg printDlg;
};

struct Trigger {
  const char* what;
  std::function<void(TForm1&)> run;
  bool discards;         // true: starts a new patient; false: closes the window
  const char* question;  // what it asks when something would be lost
};

const Trigger kTriggers[] = {
    {"new-patient button", [](TForm1& f) { QTest::mouseClick(f.SpeedButton(4), Qt::LeftButton); },
     true, app::kNewPatientQuestion},
    {"Ctrl+N",
     [](TForm1& f) {
       f.MaskEdit(1)->setFocus(Qt::TabFocusReason);
       QTest::keyClick(f.MaskEdit(1), Qt::Key_N, Qt::ControlModifier);
     },
     true, app::kNewPatientQuestion},
    {"exit button", [](TForm1& f) { QTest::mouseClick(f.SpeedButton(1), Qt::LeftButton); }, false,
     app::kExitQuestion},
    {"window's close button", [](TForm1& f) { f.close(); }, false, app::kExitQuestion},
};

TEST_F(DiscardQuestionTest, NothingEnteredAsksNothing) {
  for (const Trigger& trigger : kTriggers) {
    TForm1& f = OpenWithDialogs();
    QSignalSpy closed(&f, &TForm1::Closed);
    trigger.run(f);
    EXPECT_TRUE(questions.isEmpty()) << trigger.what;
    EXPECT_EQ(closed.count(), trigger.discards ? 0 : 1) << trigger.what;
  }
}

TEST_F(DiscardQuestionTest, RefusingKeepsScoresChartAndNotesAndAcceptingGoesOn) {
  for (const Trigger& trigger : kTriggers) {
    const QString question = QString::fromUtf8(trigger.question);
    TForm1& f = OpenWithDialogs();
    EnterScoresAndName();
    ASSERT_EQ(QString::fromStdString(f.Notes().patient.name), kName);
    const Seen before = Now();
    QSignalSpy closed(&f, &TForm1::Closed);

    questions.clear();
    answer = false;
    trigger.run(f);
    EXPECT_EQ(questions, QStringList{question}) << trigger.what;
    EXPECT_TRUE(Now() == before) << trigger.what;
    EXPECT_TRUE(ChartShown()) << trigger.what;
    EXPECT_TRUE(f.isVisible()) << trigger.what;
    EXPECT_EQ(closed.count(), 0) << trigger.what;

    questions.clear();
    answer = true;
    trigger.run(f);
    EXPECT_EQ(questions.size(), 1) << trigger.what;
    if (trigger.discards) {
      EXPECT_TRUE(f.Notes().IsEmpty()) << trigger.what;
      EXPECT_EQ(f.MaskEdit(1)->text(), QStringLiteral(" ")) << trigger.what;
      EXPECT_FALSE(ChartShown()) << trigger.what;
    } else {
      EXPECT_EQ(closed.count(), 1) << trigger.what;
    }
  }
}

// Leaving asks in the real box: "Não" is the default, and Enter and Escape both keep the program
// open with everything entered.
TEST_F(DiscardQuestionTest, TheExitQuestionKeepsThePatientOnEnterAndEscape) {
  platform::SetQuestionHandler({});
  TForm1& f = OpenWithDialogs();
  EnterScoresAndName();
  const Seen before = Now();
  QSignalSpy closed(&f, &TForm1::Closed);
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
    QStringList asked;
    platform::SetModalHandler([&](QDialog& dialog) {
      auto* box = qobject_cast<QMessageBox*>(&dialog);
      EXPECT_NE(box, nullptr);
      if (box == nullptr)
        return int(QDialog::Rejected);
      asked << box->text();
      EXPECT_EQ(box->defaultButton()->text(), QString::fromUtf8("&Não"));
      box->show();
      QTest::keyClick(box, key);
      return box->result();
    });
    QTest::mouseClick(f.SpeedButton(1), Qt::LeftButton);
    EXPECT_EQ(asked, QStringList{QString::fromUtf8(app::kExitQuestion)}) << key;
    EXPECT_TRUE(Now() == before) << key;
    EXPECT_TRUE(f.isVisible()) << key;
    EXPECT_EQ(closed.count(), 0) << key;
  }
}

TEST_F(DiscardQuestionTest, NothingChangedSinceSavedAsPdfAsksNothingAChangeAsksAgain) {
  for (const Trigger& trigger : kTriggers) {
    TForm1& f = OpenWithDialogs();
    EnterScoresAndName();
    QTest::mouseClick(f.SpeedButton(9), Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(folder.filePath("paciente.pdf")));
    QFile::remove(folder.filePath("paciente.pdf"));

    // A changed score is not saved: the question comes back.
    questions.clear();
    ClickUp(7);
    trigger.run(f);
    EXPECT_EQ(questions.size(), 1) << trigger.what;
    ClickDown(7);  // back to the state saved

    questions.clear();
    QSignalSpy closed(&f, &TForm1::Closed);
    trigger.run(f);
    EXPECT_TRUE(questions.isEmpty()) << trigger.what;
    if (trigger.discards)
      EXPECT_TRUE(f.Notes().IsEmpty()) << trigger.what;
    else
      EXPECT_EQ(closed.count(), 1) << trigger.what;
  }
}

// A file that holds the interpretation alone keeps neither the score table nor the comments: the
// patient is not saved, and leaving still asks.
TEST_F(DiscardQuestionTest, SavingTheInterpretationAloneIsNoSaveOfThePatient) {
  reportTicked = false;
  for (const Trigger& trigger : kTriggers) {
    TForm1& f = OpenWithDialogs();
    EnterScoresAndName();
    QTest::mouseClick(f.SpeedButton(9), Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(folder.filePath("paciente.pdf")));
    QFile::remove(folder.filePath("paciente.pdf"));

    questions.clear();
    trigger.run(f);
    EXPECT_EQ(questions.size(), 1) << trigger.what;
  }
}

}  // namespace
