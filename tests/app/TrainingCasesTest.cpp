// "Casos para treino": the bank opened beside the main window, a case scored in the main window
// and checked against its reference, and the answer saved whole.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTemporaryDir>

#include "MainWindowFixture.h"
#include "app/training/CaseCheck.h"
#include "app/training/TrainingCases.h"
#include "app/training/WindowPlace.h"
#include "chart/PieFlytt.h"
#include "training/Answer.h"

namespace {

class TrainingCasesTest : public MainWindowTest {
 protected:
  TTrainingCases& OpenCases() {
    Open();
    form->RunCommand(app::Command::Training);
    TTrainingCases* cases = form->TrainingCases();
    EXPECT_NE(cases, nullptr);
    return *cases;
  }

  // Chooses the case of that name in the list, as a click does.
  void Choose(TTrainingCases& cases, const std::string& id) {
    for (std::size_t i = 0; i < cases.Cases().size(); ++i)
      if (cases.Cases()[i].id == id)
        cases.CaseList()->setCurrentRow(static_cast<int>(i));
    ASSERT_NE(cases.CurrentCase(), nullptr);
    ASSERT_EQ(cases.CurrentCase()->id, id);
  }

  // Gives the scores by the spin arrows (a digit each, '_' not given), as a student does.
  void Score(const char* scores) {
    for (int k = 1; k <= kFactorCount; ++k) {
      while (!form->MaskEdit(k)->text().trimmed().isEmpty())
        ClickDown(k);
      if (scores[k - 1] != '_')
        for (int up = 0; up <= scores[k - 1] - '0'; ++up)
          ClickUp(k);
    }
  }
};

TEST_F(TrainingCasesTest, TheCommandOpensTheBankWithTheCaseTextAndNoReference) {
  TTrainingCases& cases = OpenCases();
  EXPECT_TRUE(cases.isVisible());
  EXPECT_TRUE(cases.Problems()->isHidden()) << cases.Problems()->text().toStdString();
  ASSERT_GE(cases.CaseList()->count(), 24);
  EXPECT_EQ(cases.CaseList()->item(0)->text(),
            QStringLiteral("Menina de 6 anos na primeira consulta de rotina"));
  Choose(cases, "caso08");
  const QString text = cases.CaseText()->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("06:00 café com açúcar e pão doce")));
  EXPECT_TRUE(text.contains(QStringLiteral("Lesões novas no último ano: 2.")));
  EXPECT_FALSE(text.contains(QStringLiteral("Referência")));
  EXPECT_FALSE(text.contains(QStringLiteral("pior que o normal")));
  EXPECT_TRUE(cases.CaseText()->isReadOnly());
  // A second click shows the same window again.
  form->RunCommand(app::Command::Training);
  EXPECT_EQ(form->TrainingCases(), &cases);
}

TEST(TrainingWindowPlaceTest, BesideTheMainWindowWhereThereIsRoomElseAgainstTheEdge) {
  const QRect main(0, 0, 909, 682);
  const QSize frame(452, 722);
  EXPECT_EQ(app::TrainingWindowPlace(QRect(0, 0, 1366, 768), main, frame), QPoint(909, 0));
  EXPECT_EQ(app::TrainingWindowPlace(QRect(0, 0, 1024, 768), main, frame), QPoint(572, 0));
  // A short screen: the window's top moves up to keep it inside.
  EXPECT_EQ(app::TrainingWindowPlace(QRect(0, 0, 1366, 700), QRect(0, 20, 909, 682), frame),
            QPoint(909, 0));
}

TEST_F(TrainingCasesTest, ConferirShowsTheAnswerBesideTheReferenceWithTheAgreement) {
  TTrainingCases& cases = OpenCases();
  Choose(cases, "caso08");  // reference 3 0 2 2 1 2 2 0 1 1
  Score("2022122_11");      // one off in factor 1, factor 8 not given
  QString shownTitle;
  platform::SetModalHandler([&](QDialog& dialog) {
    shownTitle = dialog.windowTitle();
    return int{QDialog::Accepted};
  });
  cases.CheckButton()->click();
  EXPECT_EQ(shownTitle, QStringLiteral("Conferir a resposta"));
  TCaseCheck* check = cases.CheckDialog();
  ASSERT_NE(check, nullptr);
  EXPECT_EQ(
      check->Agreement()->text(),
      QStringLiteral("Concordância exata: 8 de 10 fatores · com diferença de até um: 9 de 10"));
  QTableWidget& table = *check->Table();
  EXPECT_EQ(table.item(0, 0)->text(), QStringLiteral("Experiência de cárie"));
  EXPECT_EQ(table.item(0, 1)->text(), QStringLiteral("2"));
  EXPECT_EQ(table.item(0, 2)->text(), QStringLiteral("3"));
  EXPECT_TRUE(table.item(0, 3)->text().startsWith(
      QStringLiteral("2 cavidades novas no último ano recebem 3")));
  EXPECT_EQ(table.item(7, 1)->text(), QStringLiteral("-"));
  EXPECT_EQ(table.item(3, 3)->text(), QStringLiteral("6 refeições por dia: 2 (6-7 refeições)"));
  // Both diagrams: the student's nine scores make one too.
  EXPECT_EQ(check->StudentPie()->ValueList().Count(), 5);
  EXPECT_EQ(check->ReferencePie()->ValueList().Count(), 5);
  EXPECT_NE(check->StudentPie()->ValueList().Strings(0),
            check->ReferencePie()->ValueList().Strings(0));
}

TEST_F(TrainingCasesTest, SalvarRespostaWritesTheAnswerFileOrSaysWhyNot) {
  TTrainingCases& cases = OpenCases();
  Choose(cases, "caso03");
  Score("2022220011");
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QString asked;
  QString answerPath = folder.filePath(QStringLiteral("resposta.resposta"));
  platform::SetSaveFileHandler([&](const QString&, const QString& proposed) {
    asked = proposed;
    return answerPath;
  });
  // Without the student's name: a message, and no dialog.
  cases.SaveButton()->click();
  EXPECT_EQ(messages, QStringList{QStringLiteral(
                          "Escreva o nome ou número do estudante antes de salvar a resposta.")});
  EXPECT_TRUE(asked.isEmpty());
  cases.StudentField()->setText(QStringLiteral("Estudante 07"));
  cases.SaveButton()->click();
  EXPECT_EQ(QFileInfo(asked).fileName(), QStringLiteral("caso03-Estudante-07.resposta"));
  QFile saved(answerPath);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll().toStdString(),
            "Odontorisco resposta de treino 1\nEstudante: Estudante 07\nCaso: caso03\n"
            "Escores: 2 0 2 2 2 2 0 0 1 1\nPaís/Área: Amostra padrão\nGrupo: Amostra padrão\n");
  EXPECT_TRUE(cases.Status()->text().startsWith(QStringLiteral("Resposta salva em ")));
  // A folder that is not there: a message, and nothing written.
  messages.clear();
  answerPath = folder.filePath(QStringLiteral("falta/resposta.resposta"));
  cases.SaveButton()->click();
  EXPECT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages.value(0).startsWith(QStringLiteral("A resposta não pôde ser salva em ")));
  EXPECT_FALSE(QFileInfo::exists(answerPath));
}

TEST(TrainingFileTest, AFailedWriteLeavesTheEarlierFileAsItWas) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("a.resposta"));
  ASSERT_TRUE(WriteWholeFile(path, "antes\n"));
  // A directory where the temporary file would go makes the write fail.
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("b.resposta")));
  EXPECT_FALSE(WriteWholeFile(folder.filePath(QStringLiteral("b.resposta")), "depois\n"));
  QFile earlier(path);
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  EXPECT_EQ(earlier.readAll(), QByteArray("antes\n"));
}

}  // namespace
