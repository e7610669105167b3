#pragma once

// A private CUPS scheduler for the print tests (cups_scheduler.sh beside this file does the work):
// its own configuration, spool and socket in a temporary folder, a raw queue whose capture
// backend copies every job's file into an output folder, and CUPS_SERVER pointing this test
// process (and only it) at the socket. The system's own scheduler is never contacted.
//
// One scheduler serves the whole test process, because the CUPS client library settles on its
// server at the first request. Set ODONTORISCO_KEEP_CUPS=1 to keep the folder (and the captured
// PDFs) after the run.

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

class PrivateCupsScheduler {
 public:
  static constexpr const char* kQueue = "odontorisco-captura";

  // The process's scheduler, started at the first call.
  static PrivateCupsScheduler& Instance() {
    static PrivateCupsScheduler scheduler;
    return scheduler;
  }

  bool Running() const { return running_; }
  const std::string& StartLog() const { return log_; }
  std::filesystem::path Folder() const { return folder_; }
  std::filesystem::path OutputFolder() const { return folder_ / "out"; }

  // Removes the queue (the scheduler then has no default printer) or adds it back as default.
  bool RemoveQueue() { return Script("remove"); }
  bool AddQueue() { return Script("add"); }
  // Makes the queue refuse new jobs, or accept them again.
  bool RejectJobs() { return Script("reject"); }
  bool AcceptJobs() { return Script("accept"); }

  // The captured job files, oldest first.
  std::vector<std::filesystem::path> Jobs() const {
    std::vector<std::filesystem::path> jobs;
    for (const auto& entry : std::filesystem::directory_iterator(OutputFolder())) {
      if (entry.path().extension() == ".pdf")
        jobs.push_back(entry.path());
    }
    std::sort(jobs.begin(), jobs.end());
    return jobs;
  }

  // Waits until at least count jobs have been captured; returns them.
  std::vector<std::filesystem::path> WaitForJobs(
      std::size_t count, std::chrono::seconds timeout = std::chrono::seconds(30)) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    std::vector<std::filesystem::path> jobs = Jobs();
    while (jobs.size() < count && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      jobs = Jobs();
    }
    return jobs;
  }

  // Submits a small text job with lp and waits for it: everything submitted before it has been
  // captured by then, since the queue prints one job after the other. Returns its file.
  std::filesystem::path PrintMarker() const {
    const std::size_t before = Jobs().size();
    const std::filesystem::path text = folder_ / "marker.txt";
    std::system(("printf 'marca\\n' > '" + text.string() + "'").c_str());
    std::system(("lp -d " + std::string(kQueue) + " '" + text.string() + "' >/dev/null").c_str());
    const std::vector<std::filesystem::path> jobs = WaitForJobs(before + 1);
    return jobs.size() > before ? jobs.back() : std::filesystem::path();
  }

  ~PrivateCupsScheduler() {
    if (!folder_.empty()) {
      Script("stop");
      if (qEnvironmentVariableIsEmpty("ODONTORISCO_KEEP_CUPS")) {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
      }
    }
  }

 private:
  PrivateCupsScheduler() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "odontorisco-cups-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      log_ = "mkdtemp failed";
      return;
    }
    folder_ = pattern;
    // Only the socket is taken from the environment: no user's or system's default printer.
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
    const QByteArray socket = QByteArray::fromStdString((folder_ / "cups.sock").string());
    qputenv("CUPS_SERVER", socket);
    running_ = Script("start");
  }

  bool Script(const char* command) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("/bin/bash"),
                  {QString::fromStdString(ScriptPath()), QString::fromLatin1(command),
                   QString::fromStdString(folder_.string())});
    const bool finished = process.waitForFinished(60000);
    log_ += process.readAll().toStdString();
    return finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
  }

  static std::string ScriptPath() {
    return (std::filesystem::path(__FILE__).parent_path() / "cups_scheduler.sh").string();
  }

  std::filesystem::path folder_;
  bool running_ = false;
  std::string log_;
};
