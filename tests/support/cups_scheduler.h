#pragma once

// A private CUPS scheduler for the print tests (cups_scheduler.sh beside this file does the work):
// its own configuration, spool and socket in a temporary folder, two raw queues whose capture
// backend copies every job's file into the queue's output folder (with the queue's name and the
// copies the scheduler asked for beside it), and CUPS_SERVER pointing this test process (and
// only it) at the socket. The system's own scheduler is never contacted.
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
#include <QFile>
#include <QLatin1Char>
#include <QProcess>
#include <QString>
#include <QStringList>

class PrivateCupsScheduler {
 public:
  // The default queue, and a second one, which the scheduler lists before it.
  static constexpr const char* kQueue = "odontorisco-captura";
  static constexpr const char* kSecondQueue = "odontorisco-arquivo";

  // The process's scheduler, started at the first call.
  static PrivateCupsScheduler& Instance() {
    static PrivateCupsScheduler scheduler;
    return scheduler;
  }

  bool Running() const { return running_; }
  const std::string& StartLog() const { return log_; }
  std::filesystem::path Folder() const { return folder_; }
  // Where a queue's jobs land.
  std::filesystem::path OutputFolder(const std::string& queue = kQueue) const {
    return folder_ / (queue == kQueue ? std::string("out") : "out-" + queue);
  }

  // Removes both queues (the scheduler then has no printer at all) or adds them back, the first
  // as the default.
  bool RemoveQueue() { return Script("remove"); }
  bool AddQueue() { return Script("add"); }
  // Makes the queues refuse new jobs, or accept them again.
  bool RejectJobs() { return Script("reject"); }
  bool AcceptJobs() { return Script("accept"); }

  // The captured job files of the queue, oldest first.
  std::vector<std::filesystem::path> Jobs(const std::string& queue = kQueue) const {
    std::vector<std::filesystem::path> jobs;
    for (const auto& entry : std::filesystem::directory_iterator(OutputFolder(queue))) {
      if (entry.path().extension() == ".pdf")
        jobs.push_back(entry.path());
    }
    std::sort(jobs.begin(), jobs.end());
    return jobs;
  }

  // Waits until at least count jobs of the queue have been captured; returns them.
  std::vector<std::filesystem::path> WaitForJobs(
      std::size_t count, const std::string& queue = kQueue,
      std::chrono::seconds timeout = std::chrono::seconds(30)) const {
    const auto until = std::chrono::steady_clock::now() + timeout;
    std::vector<std::filesystem::path> jobs = Jobs(queue);
    while (jobs.size() < count && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      jobs = Jobs(queue);
    }
    return jobs;
  }

  // What the scheduler handed the device with a captured job besides its file, as the capture
  // backend wrote it beside the file: the value of "printer" or "copies"; empty when missing.
  static std::string JobAttribute(const std::filesystem::path& job, const std::string& name) {
    std::filesystem::path attributes = job;
    attributes.replace_extension(".job");
    QFile file(QString::fromStdString(attributes.string()));
    if (!file.open(QIODevice::ReadOnly))
      return {};
    const QString prefix = QString::fromStdString(name) + QLatin1Char('=');
    for (const QByteArray& line : file.readAll().split('\n')) {
      const QString text = QString::fromUtf8(line);
      if (text.startsWith(prefix))
        return text.mid(prefix.size()).toStdString();
    }
    return {};
  }

  // Submits a small text job to the queue with lp and waits for it: everything submitted to the
  // queue before it has been captured by then, since a queue prints one job after the other.
  // Returns its file.
  std::filesystem::path PrintMarker(const std::string& queue = kQueue) const {
    const std::size_t before = Jobs(queue).size();
    const std::filesystem::path text = folder_ / "marker.txt";
    std::system(("printf 'marca\\n' > '" + text.string() + "'").c_str());
    std::system(("lp -d " + queue + " '" + text.string() + "' >/dev/null").c_str());
    const std::vector<std::filesystem::path> jobs = WaitForJobs(before + 1, queue);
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
    running_ = Script("start",
                      {QStringLiteral("--queues"), QString::fromLatin1(kQueue) + QLatin1Char(',') +
                                                       QString::fromLatin1(kSecondQueue)});
  }

  bool Script(const char* command, const QStringList& options = {}) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("/bin/bash"),
                  QStringList{QString::fromStdString(ScriptPath()), QString::fromLatin1(command),
                              QString::fromStdString(folder_.string())} +
                      options);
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
