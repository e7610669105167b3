/*
 * Takes a record from whatever state it is in to unlocked, through modal dialogs, and reports the
 * outcome as a bool. EnsureUnlocked picks the path: nothing to ask, a first creation, or a loop
 * around the unlock dialog. Changing the passphrase and recovering with the key end in the same
 * helper. A RecordError from creating, changing or reading the log becomes a message here, while
 * one thrown in the unlock loop reaches the caller.
 */
#include "app/records/Protection.h"

#include <string>
#include <utility>

#include <QDialog>
#include <QString>

#include "app/commands/PrintSteps.h"
#include "app/records/AccessLogWindow.h"
#include "app/records/PassphraseDialogs.h"
#include "app/records/Secret.h"
#include "platform/Dialogs.h"

namespace app {
namespace {

// Asks for a new passphrase and gives it to the record; false when the user gave up or the
// record refused it (the user was told why).
bool NewPassphrase(QWidget* parent, records::Record& record, TNewPassphrase::Purpose purpose) {
  TNewPassphrase ask(purpose, parent);
  if (platform::ExecModal(ask) != QDialog::Accepted)
    return false;
  const Secret passphrase = ask.TakeChosen();
  try {
    // Lives only inside the try block, so it is destroyed before either message is shown.
    const WaitCursor hourglass;
    record.ChangePassphrase(passphrase.View());
  } catch (const records::RecordError& error) {
    platform::ShowStopMessage(
        parent, QStringLiteral("A senha não foi trocada.\n\n") + QString::fromUtf8(error.what()));
    return false;
  }
  platform::ShowInformation(
      parent, QStringLiteral("A senha do prontuário foi trocada. A senha antiga não abre mais o "
                             "prontuário; a chave de recuperação continua valendo."));
  return true;
}

bool CreateRecord(QWidget* parent, records::Record& record,
                  const std::function<void()>& chooseServer) {
  TNewPassphrase ask(TNewPassphrase::Purpose::NewRecord, parent, bool(chooseServer));
  const int answer = platform::ExecModal(ask);
  if (answer == TNewPassphrase::kChooseServer) {
    // `record` must not be used after this call, since the callback may close it.
    chooseServer();
    return false;
  }
  if (answer != QDialog::Accepted)
    return false;
  const Secret passphrase = ask.TakeChosen();
  std::string key;
  try {
    const WaitCursor hourglass;
    key = record.Create(passphrase.View());
  } catch (const records::RecordError& error) {
    platform::ShowStopMessage(parent, QStringLiteral("O prontuário não foi criado.\n\n") +
                                          QString::fromUtf8(error.what()));
    return false;
  }
  const Secret recoveryKey(std::move(key));
  // Built from pointer and length, so the view need not end in a null character.
  TRecoveryKey show(QString::fromUtf8(recoveryKey.View().data(),
                                      static_cast<qsizetype>(recoveryKey.View().size())),
                    parent);
  // The dialog's result is ignored: the record already exists, however the key's window is closed.
  platform::ExecModal(show);
  return true;
}

}  // namespace

bool EnsureUnlocked(QWidget* parent, records::Record& record, records::UnlockTries& tries,
                    const std::function<void()>& chooseServer) {
  if (record.IsUnlocked())
    return true;
  if (!record.IsCreated())
    return CreateRecord(parent, record, chooseServer);
  // Only a recovery dialog that was not accepted comes round again. Each round builds a new
  // dialog, but `tries` belongs to the caller, so the count carries over.
  for (;;) {
    TUnlock unlock(TUnlock::Kind::Passphrase, record, tries, parent);
    switch (platform::ExecModal(unlock)) {
      case QDialog::Accepted:
        return true;
      case TUnlock::kChangePassphrase:
        // The answer is dropped: giving up the new passphrase still returns true, which relies on
        // the dialog having unlocked the record.
        NewPassphrase(parent, record, TNewPassphrase::Purpose::Change);
        return true;
      case TUnlock::kUseRecoveryKey: {
        TUnlock recovery(TUnlock::Kind::RecoveryKey, record, tries, parent);
        if (platform::ExecModal(recovery) != QDialog::Accepted)
          continue;  // back to the passphrase
        NewPassphrase(parent, record, TNewPassphrase::Purpose::AfterRecovery);
        return true;
      }
      default:
        // Asks the record itself, so the result follows its real state and not the way the dialog
        // was closed.
        return record.IsUnlocked();
    }
  }
}

void ChangePassphrase(QWidget* parent, records::Record& record) {
  // The result can be dropped because the helper has already told the user of a success or a
  // refusal.
  NewPassphrase(parent, record, TNewPassphrase::Purpose::Change);
}

void ShowAccessLog(QWidget* parent, records::Record& record) {
  // Covers building the window as well as running it, so a failed read in either is told.
  try {
    TAccessLog window(record, parent);
    platform::ExecModal(window);
  } catch (const records::RecordError& error) {
    platform::ShowStopMessage(parent, QStringLiteral("Não foi possível ler o registro de "
                                                     "acessos.\n\n") +
                                          QString::fromUtf8(error.what()));
  }
}

}  // namespace app
