#pragma once

#include <optional>
#include <string>

#include <QDialog>
#include <QString>

#include "app/records/RecordPlace.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace app {

// "Servidor do prontuário": where this chair's record lives, the file on this computer or the
// clinic's server (host, port, database, user, and the authority its certificate must chain to
// when the clinic has its own), and the server's password, kept in the desktop's keyring when the
// user ticks it. The server's fields are enabled only while the server is chosen. "OK" checks
// the fields (a message says what is missing, and nothing is kept) and keeps the place;
// "Cancelar" and Escape change nothing.
//
// Controls, named for the tests: LocalChoice (with the file's path, LocalPath), ServerChoice,
// HostEdit, PortEdit, DatabaseEdit, UserEdit, AuthorityEdit, AuthorityButton, PasswordEdit,
// KeyringCheck, OkButton, CancelButton.
class TServerDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TServerDialog(QWidget* parent = nullptr);

  void Load(const RecordPlace& place);
  // The place as the fields hold it (texts trimmed).
  RecordPlace Place() const;
  // The password typed, empty when none.
  std::string Password() const;

  void accept() override;

 private:
  void ShowChoice();
  void ChooseAuthority();

  QRadioButton* local_ = nullptr;
  QRadioButton* server_ = nullptr;
  QLineEdit* host_ = nullptr;
  QSpinBox* port_ = nullptr;
  QLineEdit* database_ = nullptr;
  QLineEdit* user_ = nullptr;
  QLineEdit* authority_ = nullptr;
  QPushButton* authorityButton_ = nullptr;
  QLineEdit* password_ = nullptr;
  QCheckBox* keyring_ = nullptr;
  QWidget* serverFields_ = nullptr;
};

// What is wrong with a place before it is kept, in Portuguese; empty when nothing is.
QString ProblemOf(const RecordPlace& place);

// Shows the dialog on the current place and keeps what the user accepts; true when accepted.
// The password typed goes to `typedPassword` (for the caller to use in this run) when given.
bool ChooseRecordPlace(QWidget* parent, std::string* typedPassword = nullptr);
// CurrentRecordPlace() (RecordPlace.h) says which place was kept last.
// The server's password for this run: from the keyring when the user asked it to keep it (and it
// has it), otherwise asked in "Senha do servidor"; nothing when the user cancelled.
std::optional<std::string> AskServerPassword(QWidget* parent, const RecordPlace& place);

}  // namespace app
