#include "app/records/RecordAccess.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include <QSettings>
#include <QString>
#include <QWidget>

#include "app/commands/PrintSteps.h"
#include "app/records/AutomaticBackup.h"
#include "app/records/Protection.h"
#include "app/records/RecordCopies.h"
#include "app/records/ServerDialog.h"
#include "app/records/ServerWait.h"
#include "platform/Dialogs.h"
#include "records/RecordFiles.h"

namespace app {
namespace {

constexpr int kFewestIdleMinutes = 5;
constexpr int kMostIdleMinutes = 60;
constexpr int kFirstIdleMinutes = 10;
constexpr int kMillisecondsPerMinute = 60 * 1000;
constexpr const char* kIdleMinutesKey = "prontuario/minutosParaBloquear";

}  // namespace

RecordAccess::RecordAccess(QObject* parent, Opener open) : QObject(parent), open_(std::move(open)) {
  idle_.setParent(this);  // found by the tests
  idle_.setSingleShot(true);
  const QSettings settings(RecordSettingsFile(), QSettings::IniFormat);
  const int stored =
      settings.value(QString::fromLatin1(kIdleMinutesKey), kFirstIdleMinutes).toInt();
  idle_.setInterval(std::clamp(stored, kFewestIdleMinutes, kMostIdleMinutes) *
                    kMillisecondsPerMinute);
  connect(&idle_, &QTimer::timeout, this, &RecordAccess::Lock);
}

RecordAccess::~RecordAccess() {
  // The program ends: the keys are wiped before the record is closed.
  if (record_)
    record_->Lock();
}

records::Record* RecordAccess::Open(QWidget* parent) {
  const auto tell = [parent](const records::RecordError& error) {
    platform::ShowStopMessage(parent, QString::fromStdString(error.what()));
    return nullptr;
  };
  if (open_) {
    try {
      record_ = open_();
    } catch (const records::RecordError& error) {
      return tell(error);
    }
    return record_.get();
  }
  if (const RecordPlace place = CurrentRecordPlace(); place.onServer)
    return OpenOnServer(parent, place);
  const std::string path = records::LocalRecordPath();
  try {
    record_ = records::OpenLocalRecord(path);
    return record_.get();
  } catch (const records::RecordError& error) {
    // A damaged record, or one of a later program: the last backup is offered in its place (and
    // the user told why); any other failure is told here.
    if (!OfferLastBackup(parent, error, path)) {
      const bool told = error.kind() == records::RecordError::Kind::Corrupt ||
                        error.kind() == records::RecordError::Kind::NewerVersion;
      return told ? nullptr : tell(error);
    }
  }
  try {
    record_ = records::OpenLocalRecord(path);
  } catch (const records::RecordError& error) {
    return tell(error);
  }
  restored_ = true;
  return record_.get();
}

records::Record* RecordAccess::OpenOnServer(QWidget* parent, const RecordPlace& place) {
  Secret password = std::move(typedPassword_);
  if (password.Empty()) {
    std::optional<std::string> asked = AskServerPassword(parent, place);
    if (!asked)
      return nullptr;
    password = Secret(std::move(*asked));
  }
  try {
    const WaitCursor hourglass;
    record_ = ShowingWait(records::OpenServerRecord(place.server, password.View()));
  } catch (const records::RecordError& error) {
    // The server away or refusing: told, and the next use tries again.
    platform::ShowStopMessage(parent, QString::fromStdString(error.what()));
    return nullptr;
  }
  return record_.get();
}

records::Record* RecordAccess::Use(QWidget* parent) {
  if (!record_ && Open(parent) == nullptr)
    return nullptr;
  if (!record_->IsUnlocked()) {
    bool unlocked = false;
    bool serverAsked = false;
    try {
      // A record not made yet on this computer: the clinic's may be on its server instead.
      unlocked = EnsureUnlocked(parent, *record_, tries_, [&serverAsked] { serverAsked = true; });
    } catch (const records::RecordError& error) {
      // The server went away on the way: told; the record stays open and reconnects by itself.
      platform::ShowStopMessage(parent, QString::fromStdString(error.what()));
    }
    if (serverAsked) {
      // A new place closes the record made here (it holds no patient): the record is then
      // opened where the user said.
      ChoosePlace(parent);
      return record_ ? nullptr : Use(parent);
    }
    if (!unlocked)
      return nullptr;
    // The restore is logged once the restored record can be written to.
    if (restored_) {
      record_->Note(records::LogAction::Restore, std::nullopt);
      restored_ = false;
    }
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

void RecordAccess::ChoosePlace(QWidget* parent) {
  const RecordPlace before = CurrentRecordPlace();
  std::string typed;
  if (!ChooseRecordPlace(parent, &typed))
    return;
  typedPassword_ = Secret(std::move(typed));
  if (CurrentRecordPlace() != before)
    Close();
  // The record open where it was: the password typed is not needed.
  if (record_)
    typedPassword_.Wipe();
}

int RecordAccess::IdleMinutes() const {
  return idle_.interval() / kMillisecondsPerMinute;
}

void RecordAccess::SetIdleMinutes(int minutes) {
  minutes = std::clamp(minutes, kFewestIdleMinutes, kMostIdleMinutes);
  idle_.setInterval(minutes * kMillisecondsPerMinute);
  QSettings settings(RecordSettingsFile(), QSettings::IniFormat);
  settings.setValue(QString::fromLatin1(kIdleMinutesKey), minutes);
  if (idle_.isActive())
    idle_.start();
}

void RecordAccess::Touch() {
  if (IfUnlocked() != nullptr)
    idle_.start();
}

}  // namespace app
