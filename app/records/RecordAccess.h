#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QTimer>

#include "app/records/RecordPlace.h"
#include "app/records/Secret.h"
#include "records/Record.h"
#include "records/UnlockWait.h"

class QWidget;

namespace app {

// The window's way to the patient's record: opened on first use (never at start-up), unlocked by
// asking the user (Protection.h), locked again after the idle time the user chose (5 to 60
// minutes, 10 at first) and when the program exits. Locking wipes the keys and what was
// decrypted; the main window's assessment stays as it is.
class RecordAccess : public QObject {
  Q_OBJECT

 public:
  // How the record is opened: where CurrentRecordPlace() says (RecordPlace.h: the local record,
  // records::LocalRecordPath(), or the clinic's server, its password asked or taken from the
  // keyring) unless another way is given (a test's record). It throws records::RecordError.
  using Opener = std::function<std::unique_ptr<records::Record>()>;

  explicit RecordAccess(QObject* parent = nullptr, Opener open = {});
  ~RecordAccess() override;

  // The record, open and unlocked, asking the user what it needs; nullptr when the user gave up
  // or it cannot be opened (the user was told why).
  records::Record* Use(QWidget* parent);
  // The record when it is open and unlocked now, without asking.
  records::Record* IfUnlocked() const;
  void Lock();
  // Locks the record and closes its file, so that a restore can replace it (the local record,
  // records::LocalRecordPath()); the next Use opens it again.
  void Close();
  // "Servidor do prontuário" (ChooseRecordPlace): a new place chosen closes the record, so that
  // the next Use opens the new place (with the password typed there, when one was).
  void ChoosePlace(QWidget* parent);

  int IdleMinutes() const;
  void SetIdleMinutes(int minutes);  // 5..60
  // Each use of the record, and the user's work in its windows, restarts the idle time.
  void Touch();

 signals:
  void Locked();

 private:
  records::Record* Open(QWidget* parent);
  records::Record* OpenOnServer(QWidget* parent, const RecordPlace& place);

  Opener open_;
  std::unique_ptr<records::Record> record_;
  // The wrong passphrases of the run: the wait after them outlasts the unlock dialog.
  records::UnlockTries tries_;
  // The record was replaced by its last backup when it was opened: logged once unlocked.
  bool restored_ = false;
  // The server's password typed in "Servidor do prontuário", for the next opening only.
  Secret typedPassword_;
  QTimer idle_;
};

}  // namespace app
