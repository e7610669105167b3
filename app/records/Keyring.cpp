// The keyring module's entry point (KeyringModule.h): the server's password through qtkeychain.
#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <qt6keychain/keychain.h>

#include "app/records/KeyringModule.h"

namespace {

// The keyring's service name; an entry's name is the user at the server (RecordPlace.cpp).
const QString kKeyringService = QStringLiteral("Odontorisco - servidor do prontuário");

// Runs a keyring job to its end without blocking the window's painting.
void RunToEnd(QKeychain::Job& job) {
  job.setAutoDelete(false);
  job.setInsecureFallback(false);  // never a file of ours, nor the toolkit's
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

std::optional<std::string> Read(const QString& entry) {
  QKeychain::ReadPasswordJob job(kKeyringService);
  job.setKey(entry);
  RunToEnd(job);
  if (job.error() != QKeychain::NoError)
    return std::nullopt;
  return job.textData().toStdString();
}

bool Write(const QString& entry, const std::string& password, QString* problem) {
  QKeychain::WritePasswordJob job(kKeyringService);
  job.setKey(entry);
  job.setTextData(QString::fromStdString(password));
  RunToEnd(job);
  if (job.error() == QKeychain::NoError)
    return true;
  if (problem != nullptr)
    *problem = job.errorString();
  return false;
}

void Forget(const QString& entry) {
  QKeychain::DeletePasswordJob job(kKeyringService);
  job.setKey(entry);
  RunToEnd(job);
}

}  // namespace

extern "C" Q_DECL_EXPORT const app::KeyringEntries* OdontoriscoKeyringEntries() {
  static const app::KeyringEntries entries = {&Read, &Write, &Forget};
  return &entries;
}
