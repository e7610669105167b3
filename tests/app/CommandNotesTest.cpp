// The notes, new-patient, help and about buttons of the real main window, with the dialogs that
// start-up attached to it.
#include <QApplication>
#include <QLabel>
#include <QLatin1Char>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>

#include "CommandFixture.h"
#include "app/controls/AdjustmentBox.h"
#include "app/controls/Panel.h"
#include "app/dialogs/About.h"
#include "app/dialogs/Advicedl.h"
#include "app/dialogs/Helpbox.h"
#include "app/dialogs/InputId.h"
#include "app/dialogs/Tsmcode.h"
#include "app/documents/DocumentRequest.h"
#include "chart/PieFlytt.h"
#include "model/Patient.h"
#include "odontorisco/Version.h"

namespace {

struct Notes {
  QString name, ident, date, examiner;
  QStringList lines;
};

class CommandNotesTest : public CommandTest {
 protected:
  TPatientIdent& notesDialog() const { return *windows->PatientIdent; }

  QStringList Summary() const {
    return {form().Label33()->text(), form().Label34()->text(), form().Label35()->text(),
            form().Label36()->text()};
  }

  // The notes dialog as it opened: its four fields, its memo and its page label.
  struct Seen {
    QStringList fields;
    QString memo;
    QString pageLabel;
  };

  // Clicks the notes button; when the dialog opens it is read into seen, filled with notes
  // (typed into the fields and the memo, replacing what they held) and closed with OK or Cancel.
  void EditNotes(const Notes& notes, bool ok, Seen* seen = nullptr) {
    answer = [&, seen, ok](QDialog& dialog) {
      EXPECT_EQ(&dialog, &notesDialog());
      dialog.show();
      QApplication::processEvents();
      TPatientIdent& d = notesDialog();
      QLineEdit* edits[] = {d.Edit1(), d.Edit2(), d.Edit3(), d.Edit4()};
      if (seen) {
        for (QLineEdit* edit : edits)
          seen->fields << edit->text();
        seen->memo = d.SMemo1()->toPlainText();
        seen->pageLabel = d.Label6()->text();
      }
      const QString* texts[] = {&notes.name, &notes.ident, &notes.date, &notes.examiner};
      for (int i = 0; i < 4; ++i) {
        edits[i]->selectAll();
        QTest::keyClick(edits[i], Qt::Key_Delete);
        QTest::keyClicks(edits[i], *texts[i]);
      }
      d.SMemo1()->selectAll();
      QTest::keyClick(d.SMemo1(), Qt::Key_Delete);
      for (const QString& line : notes.lines) {
        QTest::keyClicks(d.SMemo1(), line);
        QTest::keyClick(d.SMemo1(), Qt::Key_Return);
      }
      QTest::mouseClick(ok ? d.OKBtn() : d.Cancel(), Qt::LeftButton);
      EXPECT_FALSE(dialog.isVisible());
      return dialog.result();
    };
    Click(8);
  }
};

const Notes kPatient{QStringLiteral("Paciente Exemplo"),
                     QStringLiteral("0042"),
                     QStringLiteral("22/12/2026"),
                     QStringLiteral("Examinador Exemplo"),
                     {QStringLiteral("Primeira consulta."), QStringLiteral("Sem queixas.")}};

TEST_F(CommandNotesTest, OkWithEmptyFieldsGivesTheEnglishFallbacks) {
  ASSERT_EQ(Summary(), QStringList({QStringLiteral("Nome"), QStringLiteral("Nº. de Ident"),
                                    QStringLiteral("Data"), QStringLiteral("Examinador")}));
  EditNotes(kPatient, true);
  ASSERT_EQ(Summary(),
            QStringList({kPatient.name, kPatient.ident, kPatient.date, kPatient.examiner}));
  EditNotes(Notes{}, true);
  EXPECT_EQ(Summary(), QStringList({QStringLiteral("Name"), QStringLiteral("Ident.No."),
                                    QStringLiteral("Date"), QStringLiteral("Examiner")}));
  EXPECT_TRUE(form().Notes().patient.name.empty());
  EXPECT_TRUE(form().Notes().comments.empty());
  EXPECT_EQ(opened, QStringList(2, QStringLiteral("PatientIdent")));
}

TEST_F(CommandNotesTest, CancelKeepsTheStoredNotesAndTheNextOpeningShowsThem) {
  EditNotes(kPatient, true);
  const QStringList summary = Summary();
  const Notes other{QStringLiteral("Outro Nome"),
                    QStringLiteral("7"),
                    QStringLiteral("1/1/2027"),
                    QStringLiteral("Outra Pessoa"),
                    {QStringLiteral("texto perdido")}};
  EditNotes(other, false);
  EXPECT_EQ(Summary(), summary);
  EXPECT_EQ(form().Notes().patient.name, kPatient.name.toStdString());
  EXPECT_EQ(form().Notes().examiner, kPatient.examiner.toStdString());
  EXPECT_EQ(app::CommentLines(form().Notes()), kPatient.lines);

  Seen seen;
  EditNotes(kPatient, false, &seen);
  EXPECT_EQ(seen.fields,
            QStringList({kPatient.name, kPatient.ident, kPatient.date, kPatient.examiner}));
  EXPECT_EQ(seen.memo, kPatient.lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

TEST_F(CommandNotesTest, NewPatientResetsScoresNotesAndGroupButKeepsTheCountry) {
  SpinAll("3212211213");
  // " Alto risco" in both boxes, chosen with the arrow keys.
  for (TAdjustmentBox* box : {form().ComboBox1(), form().ComboBox2()}) {
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    ASSERT_EQ(box->currentText(), QStringLiteral(" Alto risco"));
  }
  ASSERT_EQ(Store().GroupChoice(), 3);
  ASSERT_EQ(Store().CountryChoice(), 3);
  EditNotes(kPatient, true);
  answer = [](QDialog&) { return int(QDialog::Accepted); };
  Click(5);  // composes the advice text, which the new patient leaves alone
  const QString advice = windows->Advice->MemoAdvice()->toPlainText();
  ASSERT_FALSE(advice.isEmpty());
  ASSERT_TRUE(form().PieFlytt1()->isVisible());

  answer = nullptr;  // the new patient opens no window
  Click(4);

  EXPECT_EQ(FieldTexts(), QStringList(9, QStringLiteral(" ")) << QStringLiteral("1"));
  EXPECT_EQ(Store().StoredScore(3), " ");
  EXPECT_EQ(Store().StoredScore(10), "1");
  EXPECT_FALSE(form().PieFlytt1()->isVisible());
  EXPECT_TRUE(form().Panel7()->isVisible());
  EXPECT_FALSE(form().SpeedButton(5)->isEnabled());
  EXPECT_FALSE(form().SpeedButton(7)->isEnabled());
  EXPECT_EQ(Summary(), QStringList({QStringLiteral("Nome"), QStringLiteral("Nº. de Ident"),
                                    QStringLiteral("Data"), QStringLiteral("Examinador")}));
  const RiskModel::VisitNotes& notes = form().Notes();
  EXPECT_TRUE(notes.patient.name.empty() && notes.patient.ident.empty() && notes.dateText.empty() &&
              notes.examiner.empty() && notes.comments.empty());
  EXPECT_EQ(form().ComboBox1()->currentText(), QStringLiteral(" Amostra padrão"));
  EXPECT_EQ(Store().GroupChoice(), 1);
  EXPECT_EQ(form().ComboBox2()->currentText(), QStringLiteral(" Alto risco"));
  EXPECT_EQ(Store().CountryChoice(), 3);
  EXPECT_EQ(windows->Advice->MemoAdvice()->toPlainText(), advice);
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();

  // The disabled advice button opens nothing; the notes open empty, the page label in English.
  Click(5);
  Seen seen;
  EditNotes(Notes{}, false, &seen);
  EXPECT_EQ(seen.fields, QStringList(4, QString()));
  EXPECT_TRUE(seen.memo.isEmpty()) << seen.memo.toStdString();
  EXPECT_EQ(seen.pageLabel, QStringLiteral("Page 1/1"));
  EXPECT_EQ(opened.count(QStringLiteral("Advice")), 1);
}

TEST_F(CommandNotesTest, HelpAndAboutOpenAgainAndAgainUnchanged) {
  auto contents = [](QDialog& dialog) {
    QStringList texts{dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>())
      texts << label->objectName() + QLatin1Char('=') + label->text();
    for (const QPlainTextEdit* memo : dialog.findChildren<QPlainTextEdit*>())
      texts << memo->objectName() + QLatin1Char('=') + memo->toPlainText();
    return texts;
  };
  QStringList seen;
  answer = [&](QDialog& dialog) {
    dialog.show();
    QApplication::processEvents();
    seen << contents(dialog).join(QLatin1Char('|'));
    QPushButton* ok = &dialog == windows->HelpBox1.get() ? windows->HelpBox1->OKButton()
                                                         : windows->AboutBox->OKButton();
    EXPECT_EQ(QApplication::focusWidget(), ok);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    return dialog.result();
  };
  for (int round = 0; round < 3; ++round) {
    Click(3);
    Click(2);
  }
  ASSERT_EQ(opened.size(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(opened[i], i % 2 ? QStringLiteral("AboutBox") : QStringLiteral("HelpBox1"));
    EXPECT_EQ(seen[i], seen[i % 2]) << "opening " << i + 1;
  }
  EXPECT_TRUE(seen[0].contains(THelpBox1::HelpLines().join(QLatin1Char('\n'))));
  EXPECT_TRUE(seen[1].contains(QStringLiteral("Versão " ODONTORISCO_DISPLAY_VERSION "  70402br")));
}

}  // namespace
