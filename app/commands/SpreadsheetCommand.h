#pragma once

#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "batch/BatchRun.h"

class QProgressDialog;
class QWidget;

namespace app {

// The command "Avaliar planilha...": the spreadsheet and the result's file chosen in file
// dialogs, the run (batch::RunBatch, as odontorisco-lote runs it) in a thread of its own while a
// progress dialog, which does not block the window, shows how far it got and can stop it, and a
// message at the end: how many children were assessed and how many rows have errors, or why
// nothing was written. One run at a time.
class SpreadsheetCommand {
 public:
  explicit SpreadsheetCommand(QWidget* owner);
  ~SpreadsheetCommand();  // stops a run still going, which then writes nothing
  SpreadsheetCommand(const SpreadsheetCommand&) = delete;
  SpreadsheetCommand& operator=(const SpreadsheetCommand&) = delete;

  // Asks for the files and starts the run; false when the user cancelled a dialog or a run is
  // still going.
  bool Start();
  bool Running() const { return worker_.joinable(); }
  // Called once the run has ended and its message was shown (for the window and the tests).
  void OnFinished(std::function<void(const batch::RunReport&)> finished) {
    finished_ = std::move(finished);
  }

  // The message at the end of a run.
  static QString SummaryMessage(const batch::RunReport& report, const QString& output);

 private:
  void Poll();

  QWidget* owner_;
  std::unique_ptr<QProgressDialog> progress_;
  QTimer timer_;
  std::thread worker_;
  std::atomic<long long> done_{0};
  std::atomic<long long> total_{0};
  std::atomic<bool> stop_{false};
  std::atomic<bool> ended_{false};
  batch::RunReport report_;  // written by the worker before ended_ is set
  QString output_;
  std::function<void(const batch::RunReport&)> finished_;
};

}  // namespace app
