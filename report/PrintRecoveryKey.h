#pragma once

#include <QString>

namespace platform {
class PrinterService;
}

namespace report {

// Prints the record's recovery key as one page: the heading "Chave de recuperação do
// prontuário", the day it was printed, the key in a large fixed-width face and what it is for,
// with the warning that nobody can read the record without the passphrase and this key. The
// document is ended also when drawing fails; the PrinterError then reaches the caller.
void PrintRecoveryKey(const QString& recoveryKey, const QString& printedOn,
                      platform::PrinterService& printer);

}  // namespace report
