#include "app/records/RecordAccess.h"

#include <algorithm>
#include <optional>
#include <string>

#include <QSettings>
#include <QString>

#include "app/records/AutomaticBackup.h"
#include "app/records/Protection.h"
#include "app/records/RecordCopies.h"
#include "platform/Dialogs.h"
#include "records/RecordFiles.h"

namespace app {
namespace {

constexpr int kFewestIdleMinutes = 5;
constexpr int kMostIdleMinutes = 60;
constexpr int kFirstIdleMinutes = 10;
constexpr int kMillisecondsPerMinute = 60 * 1000;
const QString kIdleMinutesKey = QStringLiteral("prontuario/minutosParaBloquear");

}  // namespace

RecordAccess::RecordAccess(QObject* parent) : QObject(parent) {
  idle_.setSingleShot(true);
  const QSettings settings(RecordSettingsFile(), QSettings::IniFormat);
  const int stored = settings.value(kIdleMinutesKey, kFirstIdleMinutes).toInt();
  idle_.setInterval(std::clamp(stored, kFewestIdleMinutes, kMostIdleMinutes) *
                    kMillisecondsPerMinute);
  connect(&idle_, &QTimer::timeout, this, &RecordAccess::Lock);
}

RecordAccess::~RecordAccess() {
  // The program ends: the keys are wiped before the record is closed.
  if (record_)
    record_->Lock();
}

records::Record* RecordAccess::Use(QWidget* parent) {
  bool restored = false;
  if (!record_) {
    const std::string path = records::LocalRecordPath();
    try {
      record_ = records::OpenLocalRecord(path);
    } catch (const records::RecordError& error) {
      // A damaged record, or one of a later program: the last backup is offered in its place.
      restored = OfferLastBackup(parent, error, path);
      if (!restored) {
        if (error.kind() != records::RecordError::Kind::Corrupt &&
            error.kind() != records::RecordError::Kind::NewerVersion)
          platform::ShowStopMessage(parent, QString::fromStdString(error.what()));
        return nullptr;
      }
    }
    if (restored) {
      try {
        record_ = records::OpenLocalRecord(path);
      } catch (const records::RecordError& error) {
        platform::ShowStopMessage(parent, QString::fromStdString(error.what()));
        return nullptr;
      }
    }
  }
  if (!record_->IsUnlocked()) {
    if (!EnsureUnlocked(parent, *record_, tries_))
      return nullptr;
    if (restored)
      record_->Note(records::LogAction::Restore, std::nullopt);
    MakeDailyCopy(parent, *record_);
  }
  Touch();
  return record_.get();
}

records::Record* RecordAccess::IfUnlocked() const {
  return record_ && record_->IsUnlocked() ? record_.get() : nullptr;
}

void RecordAccess::Lock() {
  idle_.stop();
  if (record_ && record_->IsUnlocked()) {
    record_->Lock();
    emit Locked();
  }
}

void RecordAccess::Close() {
  Lock();
  record_.reset();
}

int RecordAccess::IdleMinutes() const {
  return idle_.interval() / kMillisecondsPerMinute;
}

void RecordAccess::SetIdleMinutes(int minutes) {
  minutes = std::clamp(minutes, kFewestIdleMinutes, kMostIdleMinutes);
  idle_.setInterval(minutes * kMillisecondsPerMinute);
  QSettings settings(RecordSettingsFile(), QSettings::IniFormat);
  settings.setValue(kIdleMinutesKey, minutes);
  if (idle_.isActive())
    idle_.start();
}

void RecordAccess::Touch() {
  if (IfUnlocked() != nullptr)
    idle_.start();
}

}  // namespace app
