// "Casos para treino": the bank opened beside the main window, a case scored in the main window
// and checked against its reference, and the answer saved whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <utility>

#include <QByteArray>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLatin1Char>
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
#include "app/training/ClassResultWindow.h"
#include "app/training/TrainingCases.h"
#include "app/training/WindowPlace.h"
#include "chart/PieFlytt.h"
#include "platform/PrinterService.h"
#include "support/pdf_pages.h"
#include "training/Answer.h"
#include "training/ClassResult.h"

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
  // At a display scale of 2 a 1366 x 768 screen is 683 x 384 wide: the dialogs shrink into it.
  EXPECT_EQ(app::SizeWithin(QSize(780, 660), QRect(0, 0, 683, 384), QSize(16, 40)),
            QSize(667, 344));
  EXPECT_EQ(app::SizeWithin(QSize(780, 660), QRect(0, 0, 1366, 768), QSize(16, 40)),
            QSize(780, 660));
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

// Writes a student's answer file into the folder, as "Salvar resposta" does.
void WriteAnswer(const QString& folder, const std::string& student, const std::string& caseId,
                 const RiskModel::ScoreTexts& scores) {
  const training::StudentAnswer answer = training::AnswerOf(student, caseId, scores, 1, 1);
  ASSERT_TRUE(WriteWholeFile(QDir(folder).filePath(ProposedAnswerName(
                                 QString::fromStdString(caseId), QString::fromStdString(student))),
                             QByteArray::fromStdString(training::AnswerFileText(answer))));
}

RiskModel::ScoreTexts Texts(const char* digits) {
  RiskModel::ScoreTexts texts;
  for (std::size_t i = 0; i < kFactorCount; ++i)
    texts[i] = digits[i] == '_' ? std::string(" ") : std::string(1, digits[i]);
  return texts;
}

TEST_F(TrainingCasesTest, SalvarRespostaAsASpreadsheetAddsARowAndKeepsTheRowsBefore) {
  TTrainingCases& cases = OpenCases();
  QTemporaryDir folder;
  const QString sheet = folder.filePath(QStringLiteral("turma.csv"));
  platform::SetSaveFileHandler([&](const QString&, const QString&) { return sheet; });
  cases.StudentField()->setText(QStringLiteral("Estudante 07"));
  Choose(cases, "caso03");
  Score("2022220011");
  cases.SaveButton()->click();
  ASSERT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
  const auto contents = [&sheet] {
    QFile file(sheet);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  const QByteArray first = contents();
  EXPECT_EQ(first.toStdString(),
            "\xEF\xBB\xBF"
            "estudante;caso;experiencia_carie;doencas_relacionadas;dieta_conteudo;"
            "dieta_frequencia;placa;mutans;fluor;secrecao_salivar;capacidade_tampao;"
            "avaliacao_clinica;pais_area;grupo\r\n"
            "Estudante 07;caso03;2;0;2;2;2;2;0;0;1;1;Amostra padrão;Amostra padrão\r\n");
  EXPECT_TRUE(cases.Status()->text().startsWith(QStringLiteral("Resposta acrescentada")));
  // The second answer is a row after the first, which stays as it was.
  Choose(cases, "caso08");
  Score("2022122_11");
  cases.SaveButton()->click();
  const QByteArray second = contents();
  EXPECT_TRUE(second.startsWith(first));
  EXPECT_EQ(second.mid(first.size()).toStdString(),
            "Estudante 07;caso08;2;0;2;2;1;2;2;;1;1;Amostra padrão;Amostra padrão\r\n");
  // A spreadsheet that is not one of answers: a message, and the file left as it was.
  QFile other(sheet);
  ASSERT_TRUE(other.open(QIODevice::WriteOnly));
  other.write("nome;mutans\r\nPaciente Exemplo;2\r\n");
  other.close();
  cases.SaveButton()->click();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("não é de respostas de treino")));
  EXPECT_EQ(contents(), QByteArray("nome;mutans\r\nPaciente Exemplo;2\r\n"));
}

TEST_F(TrainingCasesTest, TheClassResultOfASpreadsheetIsThatOfTheSameAnswersAsFiles) {
  TTrainingCases& cases = OpenCases();
  QTemporaryDir answers;
  // The class of the folder test, as files and as rows of one spreadsheet, with two bad rows.
  struct Row {
    const char* student;
    const char* caseId;
    const char* scores;
  };
  const Row rows[] = {{"Estudante 1", "caso08", "3022122011"},
                      {"Estudante 1", "caso10", "2112222211"},
                      {"Estudante 2", "caso08", "2022122_11"},
                      {"Estudante 2", "caso10", "2112222211"},
                      {"Estudante 3", "caso08", "1111111111"}};
  QByteArray csv =
      "estudante;caso;experiencia_carie;doencas_relacionadas;dieta_conteudo;"
      "dieta_frequencia;placa;mutans;fluor;secrecao_salivar;capacidade_tampao;"
      "avaliacao_clinica;pais_area;grupo\r\n";
  for (const Row& row : rows) {
    WriteAnswer(answers.path(), row.student, row.caseId, Texts(row.scores));
    csv += QByteArray(row.student) + ';' + row.caseId;
    for (const char* digit = row.scores; *digit != '\0'; ++digit)
      csv += ';' + (*digit == '_' ? QByteArray() : QByteArray(1, *digit));
    csv += ";1;1\r\n";
    if (csv.count('\n') == 3)  // line 4: a score out of its scale
      csv += "Estudante 4;caso08;3;0;2;2;1;9;2;0;1;1;1;1\r\n";
  }
  csv += "Estudante 5;\"caso08;3;0;2\r\n";  // line 8: a quote never closed
  QTemporaryDir sheetFolder;
  const QString sheet = sheetFolder.filePath(QStringLiteral("turma.csv"));
  ASSERT_TRUE(WriteWholeFile(sheet, csv));

  TClassResult* shown = nullptr;
  platform::SetModalHandler([&](QDialog& dialog) {
    shown = dynamic_cast<TClassResult*>(&dialog);
    return int{QDialog::Accepted};
  });
  QString chosen = answers.path();
  platform::SetOpenFileHandler([&](const QString&) { return chosen; });
  cases.ClassResultButton()->click();
  ASSERT_NE(shown, nullptr);
  const training::ClassResult ofFiles = shown->Result();
  ASSERT_EQ(ofFiles.students.size(), 3u);
  chosen = sheet;
  cases.ClassSheetButton()->click();
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
  const training::ClassResult& ofSheet = shown->Result();
  ASSERT_EQ(ofSheet.students.size(), ofFiles.students.size());
  for (std::size_t i = 0; i < ofFiles.students.size(); ++i) {
    const training::StudentResult& a = ofFiles.students[i];
    const training::StudentResult& b = ofSheet.students[i];
    EXPECT_EQ(b.student, a.student);
    EXPECT_EQ(b.cases, a.cases);
    EXPECT_EQ(b.exact, a.exact);
    EXPECT_EQ(b.withinOne, a.withinOne);
    EXPECT_EQ(b.notGiven, a.notGiven);
    EXPECT_EQ(b.kappa, a.kappa);
    EXPECT_EQ(b.passed, a.passed);
  }
  for (std::size_t f = 0; f < ofFiles.factors.size(); ++f) {
    EXPECT_EQ(ofSheet.factors[f].confusion, ofFiles.factors[f].confusion) << f;
    EXPECT_EQ(ofSheet.factors[f].missed, ofFiles.factors[f].missed) << f;
  }
  EXPECT_EQ(ofSheet.mostMissed, ofFiles.mostMissed);
  EXPECT_EQ(shown->Students()->item(1, 2)->text(), QStringLiteral("18 de 20"));
  const QString problems = shown->Problems()->text();
  EXPECT_TRUE(problems.contains(QStringLiteral("linha 4, coluna mutans: fora da escala")))
      << problems.toStdString();
  EXPECT_TRUE(problems.contains(QStringLiteral("linha 8: aspas abertas e nunca fechadas")))
      << problems.toStdString();
  EXPECT_FALSE(problems.contains(QStringLiteral("Estudante 4")));
  EXPECT_TRUE(shown->findChild<QLabel*>(QStringLiteral("Folder"))
                  ->text()
                  .startsWith(QStringLiteral("Respostas da planilha ")));
  // A spreadsheet that is not of answers: a message, and no result shown.
  shown = nullptr;
  ASSERT_TRUE(WriteWholeFile(sheet, "nome;mutans\r\n"));
  cases.ClassSheetButton()->click();
  EXPECT_EQ(shown, nullptr);
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("faltam as colunas estudante, caso")));
}

TEST_F(TrainingCasesTest, ATeachersCaseFolderIsCheckedAndItsValidCasesJoinTheList) {
  TTrainingCases& cases = OpenCases();
  const int before = cases.CaseList()->count();
  QTemporaryDir folder;
  QFile::copy(QStringLiteral(ODONTORISCO_APP_CASES "/caso06.caso"),
              folder.filePath(QStringLiteral("professor1.caso")));
  QFile bad(folder.filePath(QStringLiteral("ruim.caso")));
  ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
  bad.write(QByteArray("Caso: incompleto\nIdade: 200\n"));
  bad.close();
  platform::SetOpenFileHandler([&](const QString&) { return folder.path(); });
  cases.FolderButton()->click();
  EXPECT_EQ(cases.CaseList()->count(), before + 1);
  EXPECT_EQ(cases.Cases().back().id, "professor1");
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("ruim.caso: linha 2: a idade")));
  EXPECT_TRUE(messages[0].contains(QStringLiteral("ruim.caso: falta \"Sexo\".")));
}

TEST_F(TrainingCasesTest, TheClassResultOfAFolderOfAnswersPrintedAndSavedAsPdf) {
  TTrainingCases& cases = OpenCases();
  QTemporaryDir answers;
  // caso08's reference: 3 0 2 2 1 2 2 0 1 1; caso10's: 2 1 1 2 2 2 2 2 1 1.
  WriteAnswer(answers.path(), "Estudante 1", "caso08", Texts("3022122011"));
  WriteAnswer(answers.path(), "Estudante 1", "caso10", Texts("2112222211"));
  WriteAnswer(answers.path(), "Estudante 2", "caso08", Texts("2022122_11"));
  WriteAnswer(answers.path(), "Estudante 2", "caso10", Texts("2112222211"));
  WriteAnswer(answers.path(), "Estudante 3", "caso08", Texts("1111111111"));
  platform::SetOpenFileHandler([&](const QString&) { return answers.path(); });
  TClassResult* shown = nullptr;
  platform::SetModalHandler([&](QDialog& dialog) {
    shown = dynamic_cast<TClassResult*>(&dialog);
    return int{QDialog::Accepted};
  });
  cases.ClassResultButton()->click();
  ASSERT_NE(shown, nullptr);
  TClassResult& result = *shown;
  QTableWidget& students = *result.Students();
  ASSERT_EQ(students.rowCount(), 3);
  EXPECT_EQ(students.item(0, 0)->text(), QStringLiteral("Estudante 1"));
  EXPECT_EQ(students.item(0, 2)->text(), QStringLiteral("20 de 20"));
  EXPECT_EQ(students.item(0, 4)->text(), QStringLiteral("1,00"));
  EXPECT_EQ(students.item(0, 5)->text(), QStringLiteral("sim"));
  EXPECT_EQ(students.item(1, 2)->text(), QStringLiteral("18 de 20"));
  EXPECT_EQ(students.item(2, 1)->text(), QStringLiteral("1"));
  EXPECT_EQ(students.item(2, 5)->text(), QStringLiteral("não"));
  EXPECT_EQ(result.Summary()->text(),
            QStringLiteral("Nota de aprovação: kappa ponderado de 0,75; alcançada por 2 de 3 "
                           "estudantes."));
  EXPECT_TRUE(result.Missed()->text().startsWith(
      QStringLiteral("Experiência de cárie: errado em 2 de 5 respostas")));
  // The pass mark raised above the second student's kappa.
  result.PassMark()->setValue(1.0);
  EXPECT_EQ(students.item(1, 5)->text(), QStringLiteral("não"));
  EXPECT_TRUE(result.Summary()->text().contains(QStringLiteral("alcançada por 1 de 3")));
  // The confusion table of a factor: rows by the reference's score, columns by the class's.
  result.FactorChoice()->setCurrentIndex(0);
  EXPECT_EQ(result.Confusion()->rowCount(), 4);
  EXPECT_EQ(result.Confusion()->item(3, 3)->text(), QStringLiteral("1"));  // ref 3, gave 3
  EXPECT_EQ(result.Confusion()->item(3, 2)->text(), QStringLiteral("1"));  // ref 3, gave 2

  // Printing: drawn on the printer the factory opens; a printer that fails says so.
  int printed = 0;
  result.SetPrinterFactory([&printed](const platform::PrinterChoice&) {
    auto printer = std::make_unique<platform::RecordingPrinter>();
    if (++printed == 2)
      printer->FailAt(platform::RecordingPrinter::Step::BeginDoc);
    return std::unique_ptr<platform::PrinterService>(std::move(printer));
  });
  result.PrintButton()->click();
  EXPECT_TRUE(messages.isEmpty());
  result.PrintButton()->click();
  EXPECT_EQ(messages.size(), 1);
  messages.clear();
  QTemporaryDir out;
  const QString pdf = out.filePath(QStringLiteral("turma.pdf"));
  platform::SetSaveFileHandler([&](const QString&, const QString&) { return pdf; });
  result.SavePdfButton()->click();
  const std::filesystem::path file = pdf.toStdString();
  QString text;
  for (int page = 1; page <= pdf_pages::PageCount(file); ++page)
    text += pdf_pages::PageText(file, page, false);
  EXPECT_TRUE(text.contains(QStringLiteral("Resultado da calibração")));
  EXPECT_TRUE(text.contains(QStringLiteral("Estudante 3")));
  EXPECT_TRUE(text.contains(QStringLiteral("Fatores mais errados")));
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
