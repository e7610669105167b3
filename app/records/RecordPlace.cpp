#include "app/records/RecordPlace.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <qt6keychain/keychain.h>

namespace app {

namespace {

// The keyring's service name, and an entry's name: the user at the server.
const QString kKeyringService = QStringLiteral("Odontorisco - servidor do prontuário");

QString KeyringEntry(const records::ServerSettings& server) {
  return QStringLiteral("%1@%2:%3/%4")
      .arg(QString::fromStdString(server.user), QString::fromStdString(server.host))
      .arg(server.port)
      .arg(QString::fromStdString(server.database));
}

// Runs a keyring job to its end without blocking the window's painting.
void RunToEnd(QKeychain::Job& job) {
  job.setAutoDelete(false);
  job.setInsecureFallback(false);  // never a file of ours, nor the toolkit's
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace

QString RecordPlaceSettingsPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
      .filePath(QStringLiteral("prontuario.ini"));
}

RecordPlace CurrentRecordPlace() {
  const QSettings settings(RecordPlaceSettingsPath(), QSettings::IniFormat);
  RecordPlace place;
  place.onServer = settings.value(QStringLiteral("lugar")).toString() == QStringLiteral("servidor");
  records::ServerSettings& server = place.server;
  server.host = settings.value(QStringLiteral("servidor/host")).toString().toStdString();
  bool number = false;
  const int port = settings.value(QStringLiteral("servidor/porta"), server.port).toInt(&number);
  if (number && port > 0 && port <= 65535)
    server.port = port;
  server.database =
      settings.value(QStringLiteral("servidor/banco"), QString::fromStdString(server.database))
          .toString()
          .toStdString();
  server.user = settings.value(QStringLiteral("servidor/usuario")).toString().toStdString();
  server.caFile = settings.value(QStringLiteral("servidor/autoridade")).toString().toStdString();
  place.passwordInKeyring = settings.value(QStringLiteral("servidor/chaveiro")).toBool();
  // A server place without its host or user is no place: the local file.
  if (server.host.empty() || server.user.empty())
    place.onServer = false;
  return place;
}

bool KeepRecordPlace(const RecordPlace& place) {
  QDir().mkpath(QFileInfo(RecordPlaceSettingsPath()).absolutePath());
  QSettings settings(RecordPlaceSettingsPath(), QSettings::IniFormat);
  settings.setValue(QStringLiteral("lugar"),
                    place.onServer ? QStringLiteral("servidor") : QStringLiteral("arquivo"));
  settings.setValue(QStringLiteral("servidor/host"), QString::fromStdString(place.server.host));
  settings.setValue(QStringLiteral("servidor/porta"), place.server.port);
  settings.setValue(QStringLiteral("servidor/banco"),
                    QString::fromStdString(place.server.database));
  settings.setValue(QStringLiteral("servidor/usuario"), QString::fromStdString(place.server.user));
  settings.setValue(QStringLiteral("servidor/autoridade"),
                    QString::fromStdString(place.server.caFile));
  settings.setValue(QStringLiteral("servidor/chaveiro"), place.passwordInKeyring);
  settings.sync();
  return settings.status() == QSettings::NoError;
}

std::optional<std::string> PasswordFromKeyring(const records::ServerSettings& server) {
  QKeychain::ReadPasswordJob job(kKeyringService);
  job.setKey(KeyringEntry(server));
  RunToEnd(job);
  if (job.error() != QKeychain::NoError)
    return std::nullopt;
  return job.textData().toStdString();
}

bool PasswordToKeyring(const records::ServerSettings& server, const std::string& password,
                       QString* problem) {
  QKeychain::WritePasswordJob job(kKeyringService);
  job.setKey(KeyringEntry(server));
  job.setTextData(QString::fromStdString(password));
  RunToEnd(job);
  if (job.error() == QKeychain::NoError)
    return true;
  if (problem != nullptr)
    *problem = job.errorString();
  return false;
}

void ForgetPasswordInKeyring(const records::ServerSettings& server) {
  QKeychain::DeletePasswordJob job(kKeyringService);
  job.setKey(KeyringEntry(server));
  RunToEnd(job);
}

}  // namespace app
