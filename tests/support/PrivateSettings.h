#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

// The program's settings and data folders (QStandardPaths' config and data locations) in a
// temporary folder of this test's own for as long as it lives. CTest runs the tests of one
// suite at once in several processes: a shared folder, as QStandardPaths' test mode gives every
// process, lets one test's settings file change under another.
class PrivateSettingsFolders {
 public:
  PrivateSettingsFolders()
      : savedConfig_(qgetenv("XDG_CONFIG_HOME")), savedData_(qgetenv("XDG_DATA_HOME")) {
    qputenv("XDG_CONFIG_HOME", folder_.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", folder_.filePath(QStringLiteral("data")).toLocal8Bit());
  }
  ~PrivateSettingsFolders() {
    Restore("XDG_CONFIG_HOME", savedConfig_);
    Restore("XDG_DATA_HOME", savedData_);
  }
  PrivateSettingsFolders(const PrivateSettingsFolders&) = delete;
  PrivateSettingsFolders& operator=(const PrivateSettingsFolders&) = delete;

  bool IsValid() const { return folder_.isValid(); }
  QString Path() const { return folder_.path(); }

 private:
  static void Restore(const char* name, const QByteArray& value) {
    if (value.isEmpty())
      qunsetenv(name);
    else
      qputenv(name, value);
  }

  QTemporaryDir folder_;
  QByteArray savedConfig_;
  QByteArray savedData_;
};
