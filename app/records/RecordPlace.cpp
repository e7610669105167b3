/*
 * Keeps and reads back where the record lives, in an INI file, and passes the server's password to
 * the desktop's keyring, apart from that file. Reading falls back to defaults for values that are
 * absent or out of range, so the caller gets a place even on a first run. The three password
 * functions build the same entry name from the server's settings and go through one table of entry
 * points, found on first use. Without that table they answer as if nothing were kept.
 */
#include "app/records/RecordPlace.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include "app/records/KeyringModule.h"
#include "platform/ProgramModules.h"

// Defined only where the keyring's code is linked in.
extern "C" [[gnu::weak]] const app::KeyringEntries* OdontoriscoKeyringEntries();

namespace app {

namespace {

// A keyring entry's name: the user at the server.
QString KeyringEntry(const records::ServerSettings& server) {
  // User ana at host srv, port 5432, database dados gives "ana@srv:5432/dados". The CA file is not
  // part of the name; a change to any of the other four points to a different entry.
  return QStringLiteral("%1@%2:%3/%4")
      .arg(QString::fromStdString(server.user), QString::fromStdString(server.host))
      .arg(server.port)
      .arg(QString::fromStdString(server.database));
}

// The keyring's doors: into the code linked into this program where it is (the tests), else into
// the module, loaded once on first use; nothing when the module is missing.
const KeyringEntries* Keyring() {
  // The weak function's address is null when its code is not linked in, which is how the two cases
  // are told apart. The static keeps the first answer, a null one included, so a module that was
  // missing is not looked for again until the program restarts.
  static const KeyringEntries* const entries = platform::ModuleEntries(
      &OdontoriscoKeyringEntries, QStringLiteral("odontorisco_keyring"), kKeyringEntriesName);
  return entries;
}

}  // namespace

QString RecordPlaceSettingsPath() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
      .filePath(QStringLiteral("prontuario.ini"));
}

RecordPlace CurrentRecordPlace() {
  const QSettings settings(RecordPlaceSettingsPath(), QSettings::IniFormat);
  RecordPlace place;
  // Any value but exactly "servidor", a missing key included, means the local file.
  place.onServer = settings.value(QStringLiteral("lugar")).toString() == QStringLiteral("servidor");
  records::ServerSettings& server = place.server;
  server.host = settings.value(QStringLiteral("servidor/host")).toString().toStdString();
  bool number = false;
  // The default port stands unless the text is a number from 1 to 65535: "abc" fails the
  // conversion, and "70000" converts but fails the range.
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
  // On a first run the folder may not exist yet. The result is not checked here, since a folder
  // that cannot be made shows in the status below.
  QDir().mkpath(QFileInfo(RecordPlaceSettingsPath()).absolutePath());
  QSettings settings(RecordPlaceSettingsPath(), QSettings::IniFormat);
  settings.setValue(QStringLiteral("lugar"),
                    place.onServer ? QStringLiteral("servidor") : QStringLiteral("arquivo"));
  // The server's fields are written for a local place too, so switching back to the server finds
  // them filled in.
  settings.setValue(QStringLiteral("servidor/host"), QString::fromStdString(place.server.host));
  settings.setValue(QStringLiteral("servidor/porta"), place.server.port);
  settings.setValue(QStringLiteral("servidor/banco"),
                    QString::fromStdString(place.server.database));
  settings.setValue(QStringLiteral("servidor/usuario"), QString::fromStdString(place.server.user));
  settings.setValue(QStringLiteral("servidor/autoridade"),
                    QString::fromStdString(place.server.caFile));
  settings.setValue(QStringLiteral("servidor/chaveiro"), place.passwordInKeyring);
  // setValue only changes the values in memory; sync writes them out, so the status has to be read
  // after it.
  settings.sync();
  return settings.status() == QSettings::NoError;
}

// A missing module gives nothing, and the caller then asks the user instead.
std::optional<std::string> PasswordFromKeyring(const records::ServerSettings& server) {
  const KeyringEntries* keyring = Keyring();
  return keyring != nullptr ? keyring->read(KeyringEntry(server)) : std::nullopt;
}

bool PasswordToKeyring(const records::ServerSettings& server, const std::string& password,
                       QString* problem) {
  if (const KeyringEntries* keyring = Keyring())
    return keyring->write(KeyringEntry(server), password, problem);
  if (problem != nullptr)
    *problem =
        QStringLiteral("falta o módulo do chaveiro do Odontorisco; instale o programa de novo");
  return false;
}

void ForgetPasswordInKeyring(const records::ServerSettings& server) {
  if (const KeyringEntries* keyring = Keyring())
    keyring->forget(KeyringEntry(server));
}

}  // namespace app
