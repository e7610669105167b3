#pragma once

#include <functional>

#include "records/Record.h"
#include "records/UnlockWait.h"

class QWidget;

// The dialogs that guard the record: creating it (the passphrase twice, then the recovery key
// shown once), unlocking it ("Prontuário protegido", a growing wait after 5 wrong tries, "Trocar
// a senha", "Usar a chave de recuperação"), and the access log's window.
namespace app {

// Asks what the record needs to be usable: on its first use ever the new passphrase and then the
// recovery key, else the passphrase or the recovery key (after which a new passphrase is asked
// for). True when the record is unlocked. `tries` counts the wrong tries of the run: whoever
// keeps the record open for the run keeps it, so that the wait outlasts the dialog.
//
// When `chooseServer` is given, the dialog of a new record also offers the clinic's server; chosen,
// nothing is created, `chooseServer` is called after the dialog closed and the result is false
// (the caller may close `record` in it).
bool EnsureUnlocked(QWidget* parent, records::Record& record, records::UnlockTries& tries,
                    const std::function<void()>& chooseServer = {});

// "Trocar a senha", while unlocked: the new passphrase twice.
void ChangePassphrase(QWidget* parent, records::Record& record);

// The window "Registro de acessos": the log, filterable by patient and by day, saved as PDF on
// request; warns when the chain is broken.
void ShowAccessLog(QWidget* parent, records::Record& record);

}  // namespace app
