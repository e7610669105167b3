// The program odontorisco-lote as a user runs it: its exit codes, its messages, and an output
// written whole or not at all.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLatin1Char>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "BatchTestSupport.h"

namespace {

using namespace batch_test;

constexpr const char* kHeader =
    "nome;identificacao;experiencia_carie;doencas_relacionadas;dieta_conteudo;dieta_frequencia;"
    "placa;mutans;fluor;secrecao_salivar;capacidade_tampao;avaliacao_clinica\n";

struct Ran {
  int exitCode = -1;
  QString out, err;
};

Ran RunProgram(const QStringList& arguments) {
  QProcess process;
  process.start(QStringLiteral(ODONTORISCO_BATCH_PROGRAM), arguments);
  Ran ran;
  if (!process.waitForFinished(60000))
    return ran;
  ran.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  ran.out = QString::fromUtf8(process.readAllStandardOutput());
  ran.err = QString::fromUtf8(process.readAllStandardError());
  return ran;
}

struct ExitCase {
  const char* what;
  QByteArray input;    // written to entrada.csv unless null
  const char* option;  // an option and its value ("--codificacao=latin9"), or nullptr
  int exitCode;
  const char* message;  // a part of what the program says on its error stream
};

class ExitCodes : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitCodes, StatusAndMessageAndAnEarlierOutputLeftAsItWas) {
  const ExitCase& c = GetParam();
  QTemporaryDir dir;
  const QString input = dir.filePath(QStringLiteral("entrada.csv"));
  const QString output = dir.filePath(QStringLiteral("saida.csv"));
  if (!c.input.isNull())
    WriteAll(input, c.input);
  WriteAll(output, "a file from before\n");
  QStringList arguments{input, output};
  if (c.option)
    arguments += QString::fromUtf8(c.option).split(QLatin1Char('='));
  const Ran ran = RunProgram(arguments);
  EXPECT_EQ(ran.exitCode, c.exitCode) << c.what << ": " << ran.err.toStdString();
  EXPECT_TRUE(ran.err.contains(QString::fromUtf8(c.message)))
      << c.what << ": " << ran.err.toStdString();
  if (c.exitCode == 2)
    EXPECT_EQ(ReadAll(output), "a file from before\n") << c.what;
  else
    EXPECT_TRUE(ReadAll(output).contains("chance;dieta;bacteria")) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    AsTheUserSeesThem, ExitCodes,
    ::testing::Values(
        ExitCase{"every row fine", QByteArray(kHeader) + "A;1;2;1;2;2;2;2;2;1;1;1\n", nullptr, 0,
                 "1 linhas: 1 avaliadas, 0 com erro."},
        ExitCase{"a row failed",
                 QByteArray(kHeader) + "A;1;2;1;2;2;2;2;2;1;1;1\nB;2;2;1;2;2;2;9;2;1;1;1\n",
                 nullptr, 1, "linha 3, coluna mutans: fora da escala"},
        ExitCase{"no such file", QByteArray(), nullptr, 2, "Não foi possível abrir a planilha"},
        ExitCase{"an empty file", QByteArray(""), nullptr, 2, "não tem cabeçalho"},
        ExitCase{"a required column missing",
                 "nome;experiencia_carie;doencas_relacionadas;dieta_conteudo;dieta_frequencia;"
                 "placa;fluor;secrecao_salivar;avaliacao_clinica\nA;1;1;1;1;1;1;1;1\n",
                 nullptr, 2, "colunas obrigatórias: mutans, capacidade_tampao"},
        ExitCase{"an unknown encoding", QByteArray(kHeader), "--codificacao=latin9", 2,
                 "Codificação desconhecida: latin9"},
        ExitCase{"a byte order mark, Windows-1252 chosen",
                 "\xEF\xBB\xBF"
                 "experiencia_carie;doencas_relacionadas;dieta_conteudo;dieta_frequencia;placa;"
                 "mutans;fluor;secrecao_salivar;capacidade_tampao;avaliacao_clinica\n"
                 "2;1;2;2;2;2;2;1;1;1\n",
                 "--codificacao=windows-1252", 0, "1 linhas: 1 avaliadas, 0 com erro."},
        ExitCase{"UTF-16", QByteArray("\xFF\xFEn\0o\0m\0e\0", 10), nullptr, 2, "UTF-16"},
        ExitCase{"an unknown option", QByteArray(kHeader), "--rapido", 2,
                 "Opção desconhecida: --rapido"}));

TEST(Program, HelpInPortuguese) {
  const Ran ran = RunProgram({QStringLiteral("--ajuda")});
  EXPECT_EQ(ran.exitCode, 0);
  EXPECT_TRUE(ran.out.startsWith(QStringLiteral("Uso: odontorisco-lote ENTRADA.csv SAIDA.csv")));
  for (const char* part : {"--separador", "--codificacao", "--fhir", "--resumo",
                           "Colunas obrigatórias", "quando nada pôde ser lido"})
    EXPECT_TRUE(ran.out.contains(QString::fromUtf8(part))) << part;
  EXPECT_EQ(RunProgram({QStringLiteral("--help")}).out, ran.out);
}

// The output of a run that cannot write its second file is not written either.
TEST(Program, NothingWrittenWhenTheFhirFileCannotBe) {
  QTemporaryDir dir;
  const QString input = dir.filePath(QStringLiteral("entrada.csv"));
  const QString output = dir.filePath(QStringLiteral("saida.csv"));
  WriteAll(input, QByteArray(kHeader) + "A;1;2;1;2;2;2;2;2;1;1;1\n");
  const Ran ran = RunProgram(
      {input, output, QStringLiteral("--fhir"), dir.filePath(QStringLiteral("no/such/x.ndjson"))});
  EXPECT_EQ(ran.exitCode, 2);
  EXPECT_TRUE(ran.err.contains(QStringLiteral("Não foi possível gravar"))) << ran.err.toStdString();
  EXPECT_FALSE(QFile::exists(output));
}

// A disk that fills up while the output is written (a limit on the size of the files the program
// writes, past which a write fails): the run says so and leaves the output from before as it was,
// and no part of the new one, whether the rows are assessed on one processor or on several.
TEST(Program, AFullDiskLeavesTheEarlierOutputAsItWas) {
  QTemporaryDir dir;
  const QString input = dir.filePath(QStringLiteral("entrada.csv"));
  const QString output = dir.filePath(QStringLiteral("saida.csv"));
  QByteArray rows = kHeader;
  for (int i = 0; i < 100000; ++i)  // some 12 MB of output, past the program's write-back steps
    rows += "Criança Exemplo;1;2;1;2;2;2;2;2;1;1;1\n";
  WriteAll(input, rows);
  for (const QStringList& onProcessors :
       {QStringList{QStringLiteral("taskset"), QStringLiteral("-c"), QStringLiteral("0")},
        QStringList{}}) {
    WriteAll(output, "a file from before\n");
    // The limit, in blocks of 512 or 1024 bytes as the shell counts them: 4 or 8 MB. A write past
    // it fails (the signal it would raise is ignored, as a program's disk full is no signal).
    QProcess process;
    process.start(QStringLiteral("/bin/sh"),
                  QStringList{QStringLiteral("-c"),
                              QStringLiteral("trap '' XFSZ; ulimit -f 8192; exec \"$@\""),
                              QStringLiteral("sh")} +
                      onProcessors +
                      QStringList{QStringLiteral(ODONTORISCO_BATCH_PROGRAM), input, output});
    ASSERT_TRUE(process.waitForFinished(60000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_EQ(process.exitCode(), 2) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("Não foi possível gravar"))) << err.toStdString();
    EXPECT_EQ(ReadAll(output), "a file from before\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no part of the new output";
  }
}

// --resumo: the one-page summary as a PDF, off screen without a display.
TEST(Program, SummaryWrittenAsAOnePagePdf) {
  QTemporaryDir dir;
  const QString input = dir.filePath(QStringLiteral("entrada.csv"));
  WriteAll(input, QByteArray(kHeader) + "A;1;2;1;2;2;2;2;2;1;1;1\nB;2;2;1;2;2;2;9;2;1;1;1\n");
  const QString pdf = dir.filePath(QStringLiteral("resumo.pdf"));
  const Ran ran = RunProgram(
      {input, dir.filePath(QStringLiteral("saida.csv")), QStringLiteral("--resumo"), pdf});
  EXPECT_EQ(ran.exitCode, 1) << ran.err.toStdString();
  const QByteArray bytes = ReadAll(pdf);
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_EQ(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r"), 1) << "one page";

  const Ran failed =
      RunProgram({input, dir.filePath(QStringLiteral("saida.csv")), QStringLiteral("--resumo"),
                  dir.filePath(QStringLiteral("no/such/resumo.pdf"))});
  EXPECT_EQ(failed.exitCode, 2);
  EXPECT_TRUE(failed.err.contains(QStringLiteral("Não foi possível gravar o resumo")))
      << failed.err.toStdString();
}

}  // namespace
