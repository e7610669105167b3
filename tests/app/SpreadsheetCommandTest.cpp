// "Avaliar planilha...": the main window's command assesses a spreadsheet in a thread of its own,
// the files chosen in the file dialogs, and says at the end what it did.
#include <QAction>
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QProgressDialog>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/commands/SpreadsheetCommand.h"
#include "app/window/Toolbar.h"

namespace {

constexpr const char* kHeader =
    "nome;identificacao;experiencia_carie;doencas_relacionadas;dieta_conteudo;dieta_frequencia;"
    "placa;mutans;fluor;secrecao_salivar;capacidade_tampao;avaliacao_clinica\r\n";

class SpreadsheetCommandTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    platform::SetInformationHandler([this](const QString& text) { information << text; });
    platform::SetOpenFileHandler([this](const QString& title) {
      titles << title;
      return input;
    });
    platform::SetSaveFileHandler([this](const QString& title, const QString& proposed) {
      titles << title;
      proposals << proposed;
      return output;
    });
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    platform::SetInformationHandler({});
    platform::SetOpenFileHandler({});
    platform::SetSaveFileHandler({});
  }

  void Write(const QByteArray& bytes) {
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QAction* Action() { return form->CommandAction(app::Command::EvaluateSpreadsheet); }

  QTemporaryDir dir;
  QString input = dir.filePath(QStringLiteral("escola.csv"));
  QString output = dir.filePath(QStringLiteral("resultado.csv"));
  QStringList information, titles, proposals;
};

// A 300-row spreadsheet with four bad rows: the run goes on in its thread while the window keeps
// handling events, the progress dialog shows meanwhile, and the message says what was done.
TEST_F(SpreadsheetCommandTest, AssessesAllRowsOffTheWindowsThreadAndSaysSo) {
  QByteArray csv = kHeader;
  for (int i = 0; i < 300; ++i)
    csv += "Criança Exemplo;E-" + QByteArray::number(i) + ";" +
           (i % 75 == 1 ? "5" : QByteArray::number(i % 4)) + ";1;2;2;2;2;2;1;1;1\r\n";
  Write(csv);
  Open();
  ASSERT_TRUE(Action()->isEnabled());
  Action()->trigger();
  EXPECT_EQ(titles, (QStringList{QStringLiteral("Avaliar planilha"),
                                 QStringLiteral("Salvar o resultado da planilha")}));
  EXPECT_EQ(proposals, QStringList{dir.filePath(QStringLiteral("escola-resultado.csv"))});
  // The command returned before the run's end: its message comes through the event loop.
  EXPECT_TRUE(information.isEmpty());
  EXPECT_FALSE(Action()->isEnabled()) << "one run at a time";
  EXPECT_NE(form->findChild<QProgressDialog*>(QStringLiteral("SpreadsheetProgress")), nullptr);
  QTRY_COMPARE_WITH_TIMEOUT(information.size(), 1, 20000);
  EXPECT_EQ(information[0],
            QStringLiteral("Planilha avaliada: 300 crianças, 296 avaliadas e 4 com erro (o motivo "
                           "está na coluna erro do resultado).\n\nO resultado foi gravado em ") +
                output + QStringLiteral("."));
  EXPECT_TRUE(Action()->isEnabled());
  EXPECT_EQ(form->findChild<QProgressDialog*>(QStringLiteral("SpreadsheetProgress")), nullptr);
  QFile result(output);
  ASSERT_TRUE(result.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = result.readAll().split('\n');
  EXPECT_EQ(lines.size(), 302);  // the header, 300 rows and the last line's end
  EXPECT_TRUE(
      lines[0].endsWith("chance;dieta;bacteria;suscetibilidade;circunstancias;faixa;"
                        "escores_informados;codigo;erro\r"));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(SpreadsheetCommandTest, NothingReadIsAStopMessageAndNoFile) {
  Write("nome;placa\r\nA;1\r\n");
  Open();
  Action()->trigger();
  QTRY_COMPARE_WITH_TIMEOUT(messages.size(), 1, 20000);
  EXPECT_TRUE(messages[0].contains(QStringLiteral("colunas obrigatórias: experiencia_carie")))
      << messages[0].toStdString();
  EXPECT_TRUE(information.isEmpty());
  EXPECT_FALSE(QFile::exists(output));
  EXPECT_TRUE(Action()->isEnabled());
}

TEST_F(SpreadsheetCommandTest, CancellingAFileDialogDoesNothing) {
  Write(kHeader);
  Open();
  output.clear();
  Action()->trigger();
  EXPECT_EQ(titles.size(), 2);
  QTest::qWait(200);
  EXPECT_TRUE(information.isEmpty());
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_TRUE(Action()->isEnabled());
}

// "Interromper" in the progress dialog stops the run, which then writes nothing. The spreadsheet
// is large enough (about 10 MB, ten pieces read) for the run to be still going when it is pressed.
TEST_F(SpreadsheetCommandTest, InterruptingWritesNothing) {
  QByteArray csv = kHeader;
  const QByteArray row = "Criança Exemplo;E-1;2;1;2;2;2;2;2;1;1;1\r\n";
  csv.reserve(10 << 20);
  while (csv.size() < (10 << 20))
    csv += row;
  Write(csv);
  Open();
  Action()->trigger();
  auto* progress = form->findChild<QProgressDialog*>(QStringLiteral("SpreadsheetProgress"));
  ASSERT_NE(progress, nullptr);
  auto* interrupt = progress->findChild<QPushButton*>();
  ASSERT_NE(interrupt, nullptr);
  EXPECT_EQ(interrupt->text(), QStringLiteral("Interromper"));
  QTest::mouseClick(interrupt, Qt::LeftButton);
  QTRY_COMPARE_WITH_TIMEOUT(information.size(), 1, 20000);
  EXPECT_EQ(information[0], QStringLiteral("Avaliação interrompida: nada foi gravado."));
  EXPECT_FALSE(QFile::exists(output));
  EXPECT_TRUE(Action()->isEnabled());
}

TEST(SpreadsheetCommandMessage, AStoppedRunSaysNothingWasWritten) {
  batch::RunReport report;
  report.status = batch::RunReport::Status::Cancelled;
  report.message = QStringLiteral("Avaliação interrompida: nada foi gravado.");
  EXPECT_EQ(app::SpreadsheetCommand::SummaryMessage(report, QStringLiteral("/x.csv")),
            report.message);
  report.status = batch::RunReport::Status::AllRowsFine;
  report.rows = 3;
  EXPECT_EQ(app::SpreadsheetCommand::SummaryMessage(report, QStringLiteral("/x.csv")),
            QStringLiteral("Planilha avaliada: 3 crianças, todas avaliadas.\n\nO resultado foi "
                           "gravado em /x.csv."));
}

}  // namespace
