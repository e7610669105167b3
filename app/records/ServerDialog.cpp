/*
 * Lets the user choose between the local record file and the clinic's server, and obtains the
 * server's password. ChooseRecordPlace loads the kept place into the dialog, runs it, and on
 * acceptance updates the keyring before the settings file, because the keyring's answer decides
 * what the file says. The dialog closes with OK only when ProblemOf finds nothing wrong in the
 * fields. AskServerPassword serves a later opening of the record: it tries the keyring first when
 * the place says so, then asks in a small dialog of its own.
 */
#include "app/records/ServerDialog.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "app/dialogs/DialogParts.h"
#include "platform/Dialogs.h"
#include "platform/LineLimit.h"

namespace app {

namespace {

constexpr int kTextMax = 255;  // a host name's, a role's or a path's longest

// Makes a field whose object name is the one tests look it up by. Both the field and its validator
// have a Qt parent, so nothing here needs deleting.
QLineEdit* NewField(QWidget* parent, const char* name) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setValidator(new platform::SingleLineLimit(kTextMax, edit));
  edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 36);
  return edit;
}

std::string Trimmed(const QLineEdit* edit) {
  return edit->text().trimmed().toStdString();
}

}  // namespace

TServerDialog::TServerDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ServerDialog"));
  setWindowTitle(QStringLiteral("Servidor do prontuário"));
  auto* root = DialogColumn(*this, 8);
  auto* caption = NewCaption(*this);
  caption->setText(QStringLiteral("Onde fica o prontuário usado neste computador:"));
  root->addWidget(caption);

  local_ = new QRadioButton(QStringLiteral("&Arquivo neste computador"), this);
  local_->setObjectName(QStringLiteral("LocalChoice"));
  root->addWidget(local_);
  auto* path = new QLabel(QString::fromStdString(records::LocalRecordPath()), this);
  path->setObjectName(QStringLiteral("LocalPath"));
  path->setTextFormat(Qt::PlainText);
  path->setIndent(24);
  path->setTextInteractionFlags(Qt::TextSelectableByMouse);
  root->addWidget(path);
  server_ = new QRadioButton(QStringLiteral("&Servidor da clínica (PostgreSQL)"), this);
  server_->setObjectName(QStringLiteral("ServerChoice"));
  root->addWidget(server_);

  // The server's fields share this one parent so that ShowChoice can enable or disable them all
  // with a single call, their labels included.
  serverFields_ = new QWidget(this);
  auto* form = new QFormLayout(serverFields_);
  form->setContentsMargins(24, 0, 0, 0);
  host_ = NewField(serverFields_, "HostEdit");
  host_->setPlaceholderText(QStringLiteral("servidor.clinica.example.org"));
  port_ = new QSpinBox(serverFields_);
  port_->setObjectName(QStringLiteral("PortEdit"));
  // The range keeps the port valid by itself, which is why ProblemOf has no check for it.
  port_->setRange(1, 65535);
  database_ = NewField(serverFields_, "DatabaseEdit");
  user_ = NewField(serverFields_, "UserEdit");
  authority_ = NewField(serverFields_, "AuthorityEdit");
  authority_->setPlaceholderText(QStringLiteral("as autoridades do sistema"));
  authorityButton_ = new QPushButton(QStringLiteral("Escol&her..."), serverFields_);
  authorityButton_->setObjectName(QStringLiteral("AuthorityButton"));
  // Qt makes a dialog's push buttons auto-default, so without this the button would act as the
  // default one, answering Enter, while it has the focus.
  authorityButton_->setAutoDefault(false);
  auto* authorityRow = new QHBoxLayout;
  authorityRow->addWidget(authority_, 1);
  authorityRow->addWidget(authorityButton_);
  password_ = NewField(serverFields_, "PasswordEdit");
  password_->setEchoMode(QLineEdit::Password);
  keyring_ = new QCheckBox(QStringLiteral("&Guardar a senha no chaveiro desta área de trabalho"),
                           serverFields_);
  keyring_->setObjectName(QStringLiteral("KeyringCheck"));
  form->addRow(QStringLiteral("Ser&vidor"), host_);
  form->addRow(QStringLiteral("&Porta"), port_);
  form->addRow(QStringLiteral("&Banco"), database_);
  form->addRow(QStringLiteral("&Usuário"), user_);
  // A row of a field and its button: its label names the field itself.
  auto* authorityLabel = new QLabel(QStringLiteral("Autoridade &certificadora"), serverFields_);
  // QFormLayout sets the buddy itself when the row holds a widget, but not when it holds a layout;
  // without this line the label's shortcut would not reach the field.
  authorityLabel->setBuddy(authority_);
  form->addRow(authorityLabel, authorityRow);
  form->addRow(QStringLiteral("Se&nha"), password_);
  form->addRow(QString(), keyring_);
  root->addWidget(serverFields_);

  auto* note = new QLabel(
      QStringLiteral("Fora deste computador, a conexão usa TLS e confere o certificado do "
                     "servidor. Sem o chaveiro, a senha é pedida a cada vez que o programa abre o "
                     "prontuário; ela nunca é gravada em arquivo. O que identifica os pacientes "
                     "sai deste computador já cifrado com a senha do prontuário."),
      this);
  note->setTextFormat(Qt::PlainText);
  note->setWordWrap(true);
  root->addWidget(note);

  auto* ok = NewButton(*this, QStringLiteral("OK"), "OkButton", true);
  auto* cancel = NewButton(*this, QStringLiteral("Cancelar"), "CancelButton");
  root->addLayout(ButtonRow({ok, cancel}));
  // accept is virtual, so the click runs this class's override and its check, although the base's
  // member is named here.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The two radio buttons have the same parent and so exclude each other; watching this one alone
  // catches a change in either direction.
  connect(server_, &QRadioButton::toggled, this, &TServerDialog::ShowChoice);
  connect(authorityButton_, &QPushButton::clicked, this, &TServerDialog::ChooseAuthority);
  // Gives a dialog shown without a later Load one checked choice and the default values.
  Load(RecordPlace{});
}

// Replaces whatever the fields held. The password is emptied rather than filled, since a
// RecordPlace does not carry one.
void TServerDialog::Load(const RecordPlace& place) {
  (place.onServer ? server_ : local_)->setChecked(true);
  host_->setText(QString::fromStdString(place.server.host));
  port_->setValue(place.server.port);
  database_->setText(QString::fromStdString(place.server.database));
  user_->setText(QString::fromStdString(place.server.user));
  authority_->setText(QString::fromStdString(place.server.caFile));
  password_->clear();
  keyring_->setChecked(place.passwordInKeyring);
  // Called directly because toggled is emitted only on a change: loading a local place into a new
  // dialog leaves the server button unchecked as it was, no signal comes, and the fields would
  // stay enabled.
  ShowChoice();
}

// Reads the server's fields even when the local file is chosen, so that their values are kept
// along with that choice.
RecordPlace TServerDialog::Place() const {
  RecordPlace place;
  place.onServer = server_->isChecked();
  place.server.host = Trimmed(host_);
  place.server.port = port_->value();
  place.server.database = Trimmed(database_);
  place.server.user = Trimmed(user_);
  place.server.caFile = Trimmed(authority_);
  place.passwordInKeyring = keyring_->isChecked();
  return place;
}

// Not trimmed, unlike the other texts: a space at either end may belong to the password.
std::string TServerDialog::Password() const {
  return password_->text().toStdString();
}

void TServerDialog::ShowChoice() {
  serverFields_->setEnabled(server_->isChecked());
}

void TServerDialog::ChooseAuthority() {
  const QString chosen =
      platform::AskOpenFileName(this, QStringLiteral("Autoridade certificadora do servidor"),
                                QString(), QStringLiteral("Certificados (*.crt *.pem)"));
  // An empty answer, as when the user cancels, leaves the path already in the field.
  if (!chosen.isEmpty())
    authority_->setText(chosen);
}

// Reports the first problem found, in the order of the fields. A local place passes whatever the
// server's fields hold, so half-filled ones do not block that choice. An empty CA file is accepted
// and means the system's authorities; a path that is given must lead to an existing file.
QString ProblemOf(const RecordPlace& place) {
  if (!place.onServer)
    return {};
  const records::ServerSettings& server = place.server;
  if (server.host.empty())
    return QStringLiteral("Informe o servidor: o nome ou o endereço dele na rede.");
  if (server.database.empty())
    return QStringLiteral("Informe o banco do prontuário no servidor (em geral, odontorisco).");
  if (server.user.empty())
    return QStringLiteral("Informe o usuário do servidor (quem o técnico da clínica cadastrou).");
  if (!server.caFile.empty() && !QFileInfo(QString::fromStdString(server.caFile)).isFile())
    return QStringLiteral("O arquivo da autoridade certificadora não existe: %1")
        .arg(QString::fromStdString(server.caFile));
  return {};
}

void TServerDialog::accept() {
  const QString problem = ProblemOf(Place());
  if (!problem.isEmpty()) {
    platform::ShowStopMessage(this, problem);
    // Returning without the base's accept keeps the dialog open with everything typed still in it.
    return;
  }
  QDialog::accept();
}

bool ChooseRecordPlace(QWidget* parent, std::string* typedPassword) {
  TServerDialog dialog(parent);
  // Read once and held, because the place kept so far is needed again after the dialog to tell
  // what changed.
  const RecordPlace before = CurrentRecordPlace();
  dialog.Load(before);
  if (platform::ExecModal(dialog) != QDialog::Accepted)
    return false;
  RecordPlace place = dialog.Place();
  const std::string password = dialog.Password();
  // With the box ticked but no password typed, nothing is written: an entry already there is not
  // overwritten by an empty text. If the keyring has none, AskServerPassword will ask.
  if (place.onServer && place.passwordInKeyring && !password.empty()) {
    QString problem;
    if (!PasswordToKeyring(place.server, password, &problem)) {
      // Cleared before the place is kept, so the settings do not say that the keyring holds a
      // password it refused. The rest of the choice still goes ahead.
      place.passwordInKeyring = false;
      platform::ShowStopMessage(
          parent, QStringLiteral("O chaveiro da área de trabalho não guardou a senha (%1). Ela "
                                 "será pedida a cada vez que o programa abrir o prontuário.")
                      .arg(problem));
    }
  }
  if (before.passwordInKeyring && (!place.passwordInKeyring || !(place.server == before.server)))
    ForgetPasswordInKeyring(before.server);
  if (!KeepRecordPlace(place)) {
    platform::ShowStopMessage(parent,
                              QStringLiteral("A escolha não pôde ser gravada em %1. Verifique as "
                                             "permissões da pasta.")
                                  .arg(RecordPlaceSettingsPath()));
    return false;
  }
  // Reached only once the place is kept; on a false return the caller's string is untouched. It
  // receives an empty text when no password was typed.
  if (typedPassword != nullptr)
    *typedPassword = password;
  return true;
}

// Nothing is returned only when the user cancels. OK on an empty field gives an empty password,
// which is a different answer, so callers must test the optional and not the text. A password
// typed here is not written to the keyring; only ChooseRecordPlace does that.
std::optional<std::string> AskServerPassword(QWidget* parent, const RecordPlace& place) {
  if (place.passwordInKeyring) {
    // A keyring without the entry, or without its module, is not an error here: control falls
    // through to the dialog.
    if (std::optional<std::string> kept = PasswordFromKeyring(place.server))
      return kept;
  }
  QDialog dialog(parent);
  dialog.setObjectName(QStringLiteral("ServerPassword"));
  dialog.setWindowTitle(QStringLiteral("Senha do servidor"));
  auto* root = DialogColumn(dialog, 8);
  auto* caption = NewCaption(dialog);
  caption->setText(QStringLiteral("Senha de %1 no servidor do prontuário (%2):")
                       .arg(QString::fromStdString(place.server.user),
                            QString::fromStdString(place.server.host)));
  root->addWidget(caption);
  QLineEdit* password = NewField(&dialog, "PasswordEdit");
  password->setEchoMode(QLineEdit::Password);
  root->addWidget(password);
  auto* ok = NewButton(dialog, QStringLiteral("OK"), "OkButton", true);
  auto* cancel = NewButton(dialog, QStringLiteral("Cancelar"), "CancelButton");
  root->addLayout(ButtonRow({ok, cancel}));
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  if (platform::ExecModal(dialog) != QDialog::Accepted)
    return std::nullopt;
  return password->text().toStdString();
}

}  // namespace app
