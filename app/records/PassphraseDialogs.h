#pragma once

#include <utility>

#include <QDialog>
#include <QString>
#include <QTimer>

#include "app/records/Secret.h"
#include "platform/PrinterService.h"
#include "records/Record.h"
#include "records/UnlockWait.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The dialogs that guard the record. Each empties its text fields when it closes, however it
// closes; what was typed reaches the record as a Secret and nowhere else.

// A new passphrase, typed twice: the record's first (with the warning that nobody can read the
// record without the passphrase and the recovery key), a change, or the one chosen after the
// recovery key opened the record. OK takes it only when records::CheckNewPassphrase accepts it
// and both fields hold the same; otherwise the dialog says what is wrong and stays open.
class TNewPassphrase : public QDialog {
 public:
  enum class Purpose { NewRecord, Change, AfterRecovery };

  // What the dialog of a new record returns when the user asks for the clinic's server instead.
  static constexpr int kChooseServer = 2;

  // With `offerServer`, a new record's dialog also offers "Servidor da clínica...": a chair of a
  // clinic whose record is on its server makes no record of its own.
  explicit TNewPassphrase(Purpose purpose, QWidget* parent = nullptr, bool offerServer = false);

  QLineEdit* First() const { return first_; }
  QLineEdit* Second() const { return second_; }
  QLabel* Problem() const { return problem_; }
  QPushButton* OkButton() const { return ok_; }

  // The passphrase OK accepted; empty before, and after it was taken once.
  app::Secret TakeChosen() { return std::move(chosen_); }

  void done(int result) override;

 private:
  void Check();

  QLineEdit* first_ = nullptr;
  QLineEdit* second_ = nullptr;
  QLabel* problem_ = nullptr;
  QPushButton* ok_ = nullptr;
  app::Secret chosen_;
};

// The recovery key of a new record, shown once: large, in a fixed-width face, selectable as plain
// text, with "Imprimir" (the system's default printer) and the confirmation "Anotei a chave de
// recuperação", without which the dialog does not close.
class TRecoveryKey : public QDialog {
 public:
  explicit TRecoveryKey(const QString& groupedKey, QWidget* parent = nullptr);

  void SetPrinterFactory(platform::PrinterFactory factory) { openPrinter_ = std::move(factory); }

  QLabel* Key() const { return key_; }
  QCheckBox* WrittenDown() const { return writtenDown_; }
  QPushButton* PrintButton() const { return print_; }
  QPushButton* CloseButton() const { return close_; }

  void Print();
  // Refused until the key is confirmed written down (Escape, the window's close button).
  void reject() override;
  void done(int result) override;

 private:
  QLabel* key_ = nullptr;
  QCheckBox* writtenDown_ = nullptr;
  QPushButton* print_ = nullptr;
  QPushButton* close_ = nullptr;
  platform::PrinterFactory openPrinter_;
};

// "Prontuário protegido": the passphrase (or, as "Chave de recuperação", the recovery key) that
// opens the record, tried on the record itself. A wrong one is said so and counted in the run's
// tries; while their wait lasts (records::WaitAfterFailures) the field and the buttons that try
// are disabled and the seconds left are shown, counted down by a timer, the event loop free
// meanwhile. The passphrase's dialog also offers "Trocar a senha" (opens with the passphrase
// typed, then closes with kChangePassphrase) and "Usar a chave de recuperação" (closes with
// kUseRecoveryKey). Accepted when the record opened.
class TUnlock : public QDialog {
 public:
  enum class Kind { Passphrase, RecoveryKey };
  static constexpr int kChangePassphrase = 2;
  static constexpr int kUseRecoveryKey = 3;

  TUnlock(Kind kind, records::Record& record, records::UnlockTries& tries,
          QWidget* parent = nullptr);

  QLineEdit* Field() const { return field_; }
  QLabel* Problem() const { return problem_; }
  QLabel* WaitLine() const { return wait_; }
  QPushButton* OpenButton() const { return open_; }
  QPushButton* ChangeButton() const { return change_; }      // the passphrase's dialog only
  QPushButton* RecoveryButton() const { return recovery_; }  // the passphrase's dialog only

  // Shows what is left of the wait (nothing when it is over) and enables the controls that try
  // when it is; a timer calls it while the wait lasts.
  void ShowWait();
  void done(int result) override;

 private:
  void Try(int resultWhenOpened);

  Kind kind_;
  records::Record& record_;
  records::UnlockTries& tries_;
  QLineEdit* field_ = nullptr;
  QLabel* problem_ = nullptr;
  QLabel* wait_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* change_ = nullptr;
  QPushButton* recovery_ = nullptr;
  QTimer tick_;
};
