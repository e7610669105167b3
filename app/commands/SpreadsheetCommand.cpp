#include "app/commands/SpreadsheetCommand.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QWidget>

#include "app/session/PatientSession.h"
#include "platform/Dialogs.h"

namespace app {

namespace {

constexpr int kProgressSteps = 1000;
constexpr int kPollMilliseconds = 50;
const QString kCsvFilter = QStringLiteral("Planilhas CSV (*.csv);;Todos os arquivos (*)");

}  // namespace

SpreadsheetCommand::SpreadsheetCommand(QWidget* owner) : owner_(owner) {
  timer_.setInterval(kPollMilliseconds);
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
}

SpreadsheetCommand::~SpreadsheetCommand() {
  stop_ = true;
  if (worker_.joinable())
    worker_.join();
}

bool SpreadsheetCommand::Start() {
  if (Running())
    return false;
  const QString input =
      platform::AskOpenFileName(owner_, QStringLiteral("Avaliar planilha"), QString(), kCsvFilter);
  if (input.isEmpty())
    return false;
  const QFileInfo info(input);
  const QString proposed =
      info.dir().filePath(info.completeBaseName() + QStringLiteral("-resultado.csv"));
  const QString output =
      platform::AskSaveFileName(owner_, QStringLiteral("Salvar o resultado da planilha"), proposed,
                                QStringLiteral("Planilha CSV (*.csv)"), QStringLiteral("csv"));
  if (output.isEmpty())
    return false;

  batch::RunOptions options;
  options.input = input;
  options.output = output;
  options.today = Today();
  options.progress = [this](long long done, long long total) {
    done_ = done;
    total_ = total;
    return !stop_.load();
  };
  output_ = output;
  done_ = 0;
  total_ = 0;
  stop_ = false;
  ended_ = false;

  progress_ = std::make_unique<QProgressDialog>(
      QStringLiteral("Avaliando a planilha %1...").arg(info.fileName()),
      QStringLiteral("Interromper"), 0, kProgressSteps, owner_);
  progress_->setObjectName(QStringLiteral("SpreadsheetProgress"));
  progress_->setWindowTitle(QStringLiteral("Avaliar planilha"));
  progress_->setMinimumDuration(0);
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  progress_->setValue(0);
  QObject::connect(progress_.get(), &QProgressDialog::canceled, [this] { stop_ = true; });
  progress_->show();

  worker_ = std::thread([this, options] {
    report_ = batch::RunBatch(options);
    ended_ = true;
  });
  timer_.start();
  return true;
}

void SpreadsheetCommand::Poll() {
  if (progress_ && progress_->wasCanceled())
    stop_ = true;
  const long long total = total_.load();
  if (progress_ && total > 0)
    progress_->setValue(static_cast<int>(done_.load() * kProgressSteps / total));
  if (!ended_.load())
    return;
  timer_.stop();
  worker_.join();
  progress_.reset();
  if (report_.status == batch::RunReport::Status::NothingRead)
    platform::ShowStopMessage(owner_, report_.message);
  else
    platform::ShowInformation(owner_, SummaryMessage(report_, output_));
  if (finished_)
    finished_(report_);
}

QString SpreadsheetCommand::SummaryMessage(const batch::RunReport& report, const QString& output) {
  using Status = batch::RunReport::Status;
  switch (report.status) {
    case Status::AllRowsFine:
      return QStringLiteral(
                 "Planilha avaliada: %1 crianças, todas avaliadas.\n\n"
                 "O resultado foi gravado em %2.")
          .arg(report.rows)
          .arg(QDir::toNativeSeparators(output));
    case Status::SomeRowsFailed:
      return QStringLiteral(
                 "Planilha avaliada: %1 crianças, %2 avaliadas e %3 com erro (o "
                 "motivo está na coluna erro do resultado).\n\n"
                 "O resultado foi gravado em %4.")
          .arg(report.rows)
          .arg(report.rows - report.failed)
          .arg(report.failed)
          .arg(QDir::toNativeSeparators(output));
    case Status::Cancelled:
    case Status::NothingRead:
      break;
  }
  return report.message;
}

}  // namespace app
