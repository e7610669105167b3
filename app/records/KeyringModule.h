#pragma once

#include <optional>
#include <string>

#include <QString>

// The desktop's keyring (qtkeychain, and through it Qt DBus and the Secret Service or KWallet)
// stays out of the program's start-up: the program loads it as the module odontorisco_keyring
// when it first reads or keeps the server's password (RecordPlace.cpp). The tests link its
// objects (app_keyring) instead.
namespace app {

// What the module does, one function a door (RecordPlace.h), each on the keyring's entry `entry`
// of the program's service. Each waits for the keyring's answer in a local event loop, so the
// window keeps painting. `problem` gets the keyring's own words when it failed.
struct KeyringEntries {
  std::optional<std::string> (*read)(const QString& entry);
  bool (*write)(const QString& entry, const std::string& password, QString* problem);
  void (*forget)(const QString& entry);
};

// The module's entry point, by its name: it returns the table above.
inline constexpr const char* kKeyringEntriesName = "OdontoriscoKeyringEntries";

}  // namespace app

extern "C" const app::KeyringEntries* OdontoriscoKeyringEntries();
