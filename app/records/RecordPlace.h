#pragma once

#include <optional>
#include <string>

#include <QString>

#include "records/RecordFiles.h"

// Where this chair's record lives: the file on this computer (records::LocalRecordPath) or the
// clinic's server. The choice, and the server's host, port, database, user and CA file, are kept
// in the program's own settings file (never a patient's data); the server's password never is: it
// is asked each run, or kept in the desktop's keyring (the Secret Service, KWallet) when the user
// asks, and nowhere else.
namespace app {

struct RecordPlace {
  bool onServer = false;
  records::ServerSettings server;
  bool passwordInKeyring = false;  // the user asked the keyring to keep the server's password

  friend bool operator==(const RecordPlace&, const RecordPlace&) = default;
};

// The settings file: prontuario.ini in QStandardPaths::AppConfigLocation.
QString RecordPlaceSettingsPath();
// The place chosen last, the local file when none was chosen (or the file is unreadable).
RecordPlace CurrentRecordPlace();
// Keeps the place (written whole or not at all); false when the settings file cannot be written.
bool KeepRecordPlace(const RecordPlace& place);

// The desktop's keyring, for the server's password (one entry per user and server). Each waits
// for the keyring's answer in a local event loop, so the window keeps painting. `problem` gets
// the keyring's own words when it failed.
std::optional<std::string> PasswordFromKeyring(const records::ServerSettings& server);
bool PasswordToKeyring(const records::ServerSettings& server, const std::string& password,
                       QString* problem = nullptr);
void ForgetPasswordInKeyring(const records::ServerSettings& server);

}  // namespace app
