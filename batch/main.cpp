// odontorisco-lote: a spreadsheet of children's scores in, one result per row out.

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <memory>
#include <optional>

#include "batch/BatchRun.h"
#include "batch/Csv.h"
#include "batch/Summary.h"
#include "platform/Fonts.h"

namespace {

constexpr const char* kHelp =
    "Uso: odontorisco-lote ENTRADA.csv SAIDA.csv [opções]\n"
    "\n"
    "Lê uma planilha CSV com os escores de risco de cárie de várias crianças, uma por linha,\n"
    "e grava em SAIDA.csv as mesmas linhas seguidas do resultado de cada uma: as cinco\n"
    "porcentagens (chance, dieta, bacteria, suscetibilidade, circunstancias), a faixa da\n"
    "chance, os escores informados, o código da avaliação e, quando a linha tem um erro,\n"
    "o motivo. A saída é gravada inteira ou não é gravada, no formato da entrada.\n"
    "\n"
    "Opções:\n"
    "  --separador ; | ,          separador dos campos (padrão: o do cabeçalho)\n"
    "  --codificacao NOME         utf-8 ou windows-1252 (padrão: detectada)\n"
    "  --fhir ARQUIVO.ndjson      grava também um RiskAssessment HL7 FHIR R4 por linha\n"
    "  --resumo ARQUIVO.pdf       grava também um resumo de uma página: as crianças por\n"
    "                             faixa da chance, a mediana e os quartis, os erros\n"
    "  --ajuda, -h                mostra esta ajuda\n"
    "\n"
    "Colunas obrigatórias: experiencia_carie, doencas_relacionadas, dieta_conteudo,\n"
    "dieta_frequencia, placa, mutans, fluor, secrecao_salivar, capacidade_tampao,\n"
    "avaliacao_clinica. Opcionais: nome, identificacao, data (dd/mm/aaaa), pais_area, grupo\n"
    "(1, 2, 3, Amostra padrão, Baixo risco ou Alto risco; em branco: Amostra padrão).\n"
    "As demais colunas são copiadas para a saída.\n"
    "\n"
    "Saída: 0 quando todas as linhas foram avaliadas, 1 quando alguma linha tem erro (cada\n"
    "erro é informado com a linha e a coluna), 2 quando nada pôde ser lido ou gravado.\n"
    "O formato está descrito em FORMATO.md.\n";

void Say(const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stderr);
  std::fputc('\n', stderr);
}

int Usage(const QString& problem) {
  Say(problem);
  Say(QStringLiteral("Use odontorisco-lote --ajuda para ver como usar."));
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  bool summary = false;
  for (int i = 1; i < argc; ++i) {
    arguments << QString::fromLocal8Bit(argv[i]);
    summary = summary || arguments.back() == QLatin1String("--resumo");
  }
  // The summary is drawn with the toolkit's painting, which needs a GUI application; without a
  // display it draws off screen.
  std::unique_ptr<QCoreApplication> application;
  if (summary) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    application = std::make_unique<QApplication>(argc, argv);
    platform::InstallFontSubstitutions();
  } else {
    application = std::make_unique<QCoreApplication>(argc, argv);
  }

  batch::RunOptions options;
  QStringList files;
  QString summaryFile;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    const auto value = [&]() -> std::optional<QString> {
      if (i + 1 >= arguments.size())
        return std::nullopt;
      return arguments[++i];
    };
    if (argument == QLatin1String("--ajuda") || argument == QLatin1String("--help") ||
        argument == QLatin1String("-h")) {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (argument == QLatin1String("--separador")) {
      const std::optional<QString> separator = value();
      if (!separator || (*separator != QLatin1String(";") && *separator != QLatin1String(",")))
        return Usage(QStringLiteral("--separador pede ; ou ,"));
      options.separator = separator->at(0).toLatin1();
    } else if (argument == QLatin1String("--codificacao")) {
      const std::optional<QString> name = value();
      if (!name)
        return Usage(QStringLiteral("--codificacao pede utf-8 ou windows-1252"));
      const QByteArray bytes = name->toUtf8();
      options.encoding = batch::EncodingNamed(
          std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
      if (!options.encoding)
        return Usage(
            QStringLiteral("Codificação desconhecida: %1 (use utf-8 ou windows-1252)").arg(*name));
    } else if (argument == QLatin1String("--fhir")) {
      const std::optional<QString> file = value();
      if (!file)
        return Usage(QStringLiteral("--fhir pede o nome de um arquivo"));
      options.fhir = *file;
    } else if (argument == QLatin1String("--resumo")) {
      const std::optional<QString> file = value();
      if (!file)
        return Usage(QStringLiteral("--resumo pede o nome de um arquivo PDF"));
      summaryFile = *file;
    } else if (argument.startsWith(QLatin1String("--"))) {
      return Usage(QStringLiteral("Opção desconhecida: %1").arg(argument));
    } else {
      files.append(argument);
    }
  }
  if (files.size() != 2)
    return Usage(QStringLiteral("Informe a planilha de entrada e o arquivo de saída."));
  options.input = files[0];
  options.output = files[1];
  const QDate today = QDate::currentDate();
  options.today = std::chrono::year_month_day{
      std::chrono::year{today.year()}, std::chrono::month{static_cast<unsigned>(today.month())},
      std::chrono::day{static_cast<unsigned>(today.day())}};

  const batch::RunReport report = batch::RunBatch(
      options, [](const batch::RowError& error) { Say(QString::fromStdString(error.Report())); });
  if (report.status == batch::RunReport::Status::NothingRead) {
    Say(report.message);
    return report.ExitCode();
  }
  Say(QStringLiteral("%1 linhas: %2 avaliadas, %3 com erro.")
          .arg(report.rows)
          .arg(report.rows - report.failed)
          .arg(report.failed));
  if (!summaryFile.isEmpty()) {
    const QString failure =
        batch::WriteSummaryPdf(batch::SummaryOf(report, QFileInfo(options.input).fileName(),
                                                today.toString(QStringLiteral("dd/MM/yyyy"))),
                               summaryFile);
    if (!failure.isEmpty()) {
      Say(failure);
      return 2;
    }
  }
  return report.ExitCode();
}
