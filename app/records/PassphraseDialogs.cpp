/*
 * Builds the dialogs that set, show and ask for the record's secrets, and hands their outcome to
 * the caller as a dialog result code. Each dialog overrides done, because QDialog's accept, reject
 * and window close all run through it, which makes it the one place to empty the fields. TUnlock
 * works on the caller's Record and UnlockTries: a try asks for the wait left, attempts the unlock,
 * reports a wrong secret or a success back to the tries, and lets ShowWait set the controls after
 * a failure.
 */
#include "app/records/PassphraseDialogs.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <QBoxLayout>
#include <QCheckBox>
#include <QColor>
#include <QDate>
#include <QFont>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>

#include "app/commands/PrintCommand.h"
#include "app/commands/PrintSteps.h"
#include "app/dialogs/DialogParts.h"
#include "platform/Dialogs.h"
#include "platform/Fonts.h"
#include "records/Passphrase.h"
#include "report/PrintRecoveryKey.h"

namespace {

// What a passphrase field holds at most: far more than anyone types, little enough that a paste
// of a whole file does not reach the key derivation.
constexpr int kLongestPassphrase = 1024;

// Shared by the passphrase and recovery key fields; echo decides whether the typed text is masked.
// The dialog owns the field as its Qt parent. A paste beyond the length limit is cut: of 5000
// characters the first 1024 stay.
QLineEdit* NewSecretField(QDialog& dialog, const char* name, QLineEdit::EchoMode echo) {
  auto* field = new QLineEdit(&dialog);
  field->setObjectName(QString::fromLatin1(name));
  field->setEchoMode(echo);
  field->setMaxLength(kLongestPassphrase);
  // No suggestions, no spell checking, no learning of what is typed by an input method.
  field->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText |
                             Qt::ImhNoAutoUppercase);
  field->setMinimumWidth(320);
  return field;
}

// The line that says what went wrong, in dark red, empty until then.
QLabel* NewProblemLine(QDialog& dialog) {
  auto* line = new QLabel(&dialog);
  line->setObjectName(QStringLiteral("ProblemLabel"));
  line->setTextFormat(Qt::PlainText);
  line->setWordWrap(true);
  QPalette palette = line->palette();
  palette.setColor(QPalette::WindowText, QColor(0xa0, 0x10, 0x10));
  line->setPalette(palette);
  // Room for two lines from the start, so that a message does not move the dialog's controls.
  line->setMinimumHeight(2 * line->fontMetrics().lineSpacing());
  return line;
}

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const QString kNobodyElse = QStringLiteral(
    "Atenção: sem a senha e sem a chave de recuperação, ninguém consegue ler o prontuário, nem "
    "mesmo a equipe do Odontorisco. Não existe outra forma de recuperar os dados.");

QString CaptionFor(TNewPassphrase::Purpose purpose) {
  switch (purpose) {
    case TNewPassphrase::Purpose::NewRecord:
      return QStringLiteral(
          "O prontuário guarda os dados dos pacientes cifrados neste computador. Escolha a senha "
          "que vai abri-lo: pelo menos 10 caracteres. Uma frase fácil de lembrar e difícil de "
          "adivinhar serve bem; não é preciso misturar números ou símbolos.");
    case TNewPassphrase::Purpose::Change:
      return QStringLiteral(
          "Digite duas vezes a nova senha do prontuário (pelo menos 10 caracteres). A senha "
          "antiga deixa de abrir o prontuário; a chave de recuperação continua a mesma.");
    case TNewPassphrase::Purpose::AfterRecovery:
      return QStringLiteral(
          "O prontuário foi aberto com a chave de recuperação. Escolha agora uma nova senha para "
          "ele (pelo menos 10 caracteres); a chave de recuperação continua a mesma.");
  }
  return QString();
}

QString OkTextFor(TNewPassphrase::Purpose purpose) {
  return purpose == TNewPassphrase::Purpose::NewRecord ? QStringLiteral("Criar o prontuário")
                                                       : QStringLiteral("Guardar a nova senha");
}

}  // namespace

TNewPassphrase::TNewPassphrase(Purpose purpose, QWidget* parent, bool offerServer)
    : QDialog(parent) {
  setObjectName(QStringLiteral("NewPassphrase"));
  setWindowTitle(purpose == Purpose::NewRecord ? QStringLiteral("Proteger o prontuário")
                                               : QStringLiteral("Nova senha do prontuário"));
  QVBoxLayout* column = DialogColumn(*this, 10);
  QLabel* caption = NewCaption(*this);
  caption->setText(CaptionFor(purpose));
  caption->setMinimumWidth(460);
  column->addWidget(caption);
  if (purpose == Purpose::NewRecord) {
    QLabel* warning = NewCaption(*this);
    warning->setObjectName(QStringLiteral("WarningLabel"));
    warning->setText(kNobodyElse);
    QFont bold = warning->font();
    bold.setBold(true);
    warning->setFont(bold);
    column->addWidget(warning);
  }
  auto* fields = new QFormLayout;
  first_ = NewSecretField(*this, "FirstPassphrase", QLineEdit::Password);
  second_ = NewSecretField(*this, "SecondPassphrase", QLineEdit::Password);
  fields->addRow(QStringLiteral("Senha:"), first_);
  fields->addRow(QStringLiteral("Repita a senha:"), second_);
  column->addLayout(fields);
  problem_ = NewProblemLine(*this);
  column->addWidget(problem_);
  QPushButton* cancel = NewButton(*this, QStringLiteral("Cancelar"), "CancelBtn");
  ok_ = NewButton(*this, OkTextFor(purpose), "OkBtn", true);
  if (offerServer && purpose == Purpose::NewRecord) {
    QPushButton* server = NewButton(*this, QStringLiteral("Servidor da clínica..."), "ServerBtn");
    column->addLayout(ButtonRow({server, cancel, ok_}));
    // The code 2 differs from QDialog's Rejected (0) and Accepted (1), so the caller can tell the
    // three ends apart. done treats it as not accepted and wipes chosen_.
    connect(server, &QPushButton::clicked, this, [this] { done(kChooseServer); });
  } else {
    column->addLayout(ButtonRow({cancel, ok_}));
  }
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok_, &QPushButton::clicked, this, [this] { Check(); });
  first_->setFocus();
}

// Runs on OK. The rule check comes before the comparison, so a refused passphrase is reported as
// such even when the two fields also differ; the comparison matters only for one that passed.
// Either failure leaves the dialog open with the first field focused.
void TNewPassphrase::Check() {
  app::Secret first(*first_);
  const app::Secret second(*second_);
  if (const std::optional<std::string> problem = records::CheckNewPassphrase(first.View())) {
    ShowCaptionText(*problem_,
                    FromUtf8(*problem) + QStringLiteral(" Digite-a de novo nos dois campos."));
  } else if (first.View() != second.View()) {
    ShowCaptionText(
        *problem_,
        QStringLiteral("As duas senhas digitadas não são iguais. Digite a mesma senha nos dois "
                       "campos."));
  } else {
    // Moved before accept, because accept runs done, which empties both fields; the accepted text
    // then waits in chosen_ until TakeChosen moves it out.
    chosen_ = std::move(first);
    accept();
    return;
  }
  first_->setFocus();
}

// Accepting, cancelling and choosing the server all end here. Any result but Accepted wipes
// chosen_, so TakeChosen yields a passphrase only after OK.
void TNewPassphrase::done(int result) {
  first_->setText(QString());
  second_->setText(QString());
  if (result != Accepted)
    chosen_.Wipe();
  QDialog::done(result);
}

TRecoveryKey::TRecoveryKey(const QString& groupedKey, QWidget* parent)
    : QDialog(parent), openPrinter_(platform::OpenPrinter) {
  setObjectName(QStringLiteral("RecoveryKeyShown"));
  setWindowTitle(QStringLiteral("Chave de recuperação"));
  QVBoxLayout* column = DialogColumn(*this, 12);
  QLabel* caption = NewCaption(*this);
  caption->setText(QStringLiteral(
      "Esta é a chave de recuperação do prontuário. Ela abre o prontuário quando a senha for "
      "esquecida. Ela aparece só agora, uma única vez: imprima-a ou anote-a e guarde-a em lugar "
      "seguro, longe do computador."));
  caption->setMinimumWidth(520);
  column->addWidget(caption);
  key_ = new QLabel(groupedKey, this);
  key_->setObjectName(QStringLiteral("RecoveryKey"));
  key_->setTextFormat(Qt::PlainText);
  key_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  key_->setFont(platform::PixelFont(platform::kMonoFace, 28, true));
  key_->setAlignment(Qt::AlignCenter);
  key_->setFrameShape(QFrame::Box);
  key_->setMargin(12);
  column->addWidget(key_);
  QLabel* warning = NewCaption(*this);
  warning->setObjectName(QStringLiteral("WarningLabel"));
  warning->setText(kNobodyElse);
  column->addWidget(warning);
  writtenDown_ = new QCheckBox(QStringLiteral("Anotei a chave de recuperação"), this);
  writtenDown_->setObjectName(QStringLiteral("WrittenDown"));
  column->addWidget(writtenDown_);
  print_ = NewButton(*this, QStringLiteral("Imprimir"), "PrintBtn");
  close_ = NewButton(*this, QStringLiteral("Fechar"), "CloseBtn", true);
  // Starts disabled and follows the check box: ticking enables it, unticking disables it again.
  // reject tests the same box, so both ways out obey one condition.
  close_->setEnabled(false);
  column->addLayout(ButtonRow({print_, close_}));
  connect(writtenDown_, &QCheckBox::toggled, close_, &QPushButton::setEnabled);
  connect(print_, &QPushButton::clicked, this, [this] { Print(); });
  connect(close_, &QPushButton::clicked, this, &QDialog::accept);
}

// Prints the text now in the label, so it must run before done, which empties that label. The date
// is passed as day, month and year, such as 05/03/2024. A PrinterError becomes a message and the
// dialog stays open, so the user can print again or write the key down.
void TRecoveryKey::Print() {
  try {
    const app::WaitCursor hourglass;
    // The system's default printer, one copy.
    const std::unique_ptr<platform::PrinterService> printer = openPrinter_({});
    report::PrintRecoveryKey(key_->text(),
                             QLocale(QLocale::Portuguese, QLocale::Brazil)
                                 .toString(QDate::currentDate(), QStringLiteral("dd/MM/yyyy")),
                             *printer);
    printer->Finish();
  } catch (const platform::PrinterError& error) {
    platform::ShowStopMessage(this, app::CouldNotPrintMessage(error));
  }
}

// Without the tick this returns and leaves the dialog visible; QDialog then ignores the window's
// close request as well.
void TRecoveryKey::reject() {
  if (writtenDown_->isChecked())
    QDialog::reject();
}

void TRecoveryKey::done(int result) {
  // The label held the key in plain text; after this the dialog object has nothing left to show or
  // print.
  key_->setText(QString());
  QDialog::done(result);
}

namespace {

QString WrongText(TUnlock::Kind kind) {
  return kind == TUnlock::Kind::Passphrase
             ? QStringLiteral(
                   "A senha não confere. Verifique se a tecla Caps Lock está ligada e "
                   "tente de novo.")
             : QStringLiteral(
                   "A chave de recuperação não confere. Confira as 24 letras e "
                   "algarismos e tente de novo.");
}

}  // namespace

// The record and the tries are kept by reference and must outlive the dialog. As the failures are
// counted in the caller's tries, opening another dialog with the same object does not reset the
// wait.
TUnlock::TUnlock(Kind kind, records::Record& record, records::UnlockTries& tries, QWidget* parent)
    : QDialog(parent), kind_(kind), record_(record), tries_(tries) {
  const bool byPassphrase = kind == Kind::Passphrase;
  setObjectName(byPassphrase ? QStringLiteral("Unlock") : QStringLiteral("RecoveryUnlock"));
  setWindowTitle(byPassphrase ? QStringLiteral("Prontuário protegido")
                              : QStringLiteral("Chave de recuperação"));
  QVBoxLayout* column = DialogColumn(*this, 10);
  QLabel* caption = NewCaption(*this);
  caption->setText(
      byPassphrase
          ? QStringLiteral("O prontuário dos pacientes está protegido. Digite a senha do "
                           "prontuário para abri-lo.")
          : QStringLiteral("Digite a chave de recuperação do prontuário: as 24 letras e "
                           "algarismos, com ou sem os traços. Depois de abrir o prontuário, "
                           "escolha uma nova senha."));
  caption->setMinimumWidth(440);
  column->addWidget(caption);
  // The passphrase is masked; the recovery key is shown as typed, so it can be compared with the
  // written one.
  field_ = NewSecretField(*this, byPassphrase ? "Passphrase" : "RecoveryKeyField",
                          byPassphrase ? QLineEdit::Password : QLineEdit::Normal);
  if (!byPassphrase)
    field_->setFont(platform::PixelFont(platform::kMonoFace, 16));
  auto* fieldRow = new QFormLayout;
  fieldRow->addRow(byPassphrase ? QStringLiteral("Senha:") : QStringLiteral("Chave:"), field_);
  column->addLayout(fieldRow);
  problem_ = NewProblemLine(*this);
  column->addWidget(problem_);
  wait_ = NewCaption(*this);
  wait_->setObjectName(QStringLiteral("WaitLabel"));
  wait_->setMinimumHeight(wait_->fontMetrics().lineSpacing());
  column->addWidget(wait_);

  QPushButton* cancel = NewButton(*this, QStringLiteral("Cancelar"), "CancelBtn");
  open_ = NewButton(*this, QStringLiteral("Abrir"), "OpenBtn", true);
  // In the recovery key's dialog change_ and recovery_ stay null, which is why ShowWait tests
  // change_ before using it.
  if (byPassphrase) {
    change_ = NewButton(*this, QStringLiteral("Trocar a senha"), "ChangeBtn");
    recovery_ = NewButton(*this, QStringLiteral("Usar a chave de recuperação"), "RecoveryBtn");
    auto* others = new QHBoxLayout;
    others->addWidget(change_);
    others->addWidget(recovery_);
    others->addStretch(1);
    column->addLayout(others);
    // Opens the record exactly as Abrir does; only the result code differs, telling the caller
    // that a change of passphrase was asked for.
    connect(change_, &QPushButton::clicked, this, [this] { Try(kChangePassphrase); });
    connect(recovery_, &QPushButton::clicked, this, [this] { done(kUseRecoveryKey); });
  }
  column->addLayout(ButtonRow({cancel, open_}));
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(open_, &QPushButton::clicked, this, [this] { Try(Accepted); });

  // Several ticks a second, so that the seconds shown change when a whole second has passed, a
  // tick that comes early or late notwithstanding.
  tick_.setInterval(std::chrono::milliseconds{200});
  connect(&tick_, &QTimer::timeout, this, [this] { ShowWait(); });
  // Called once here because a wait begun in an earlier dialog may still be running; it needs the
  // controls above to exist.
  ShowWait();
  field_->setFocus();
}

// Brings the dialog in line with the tries. With 5 seconds left the label says 5 s, the field and
// the trying buttons are disabled and the timer runs; at 0 the text goes, the controls return and
// the timer stops. It keeps no count of its own but asks WaitLeft each time, so missed ticks cause
// no drift.
void TUnlock::ShowWait() {
  const std::chrono::seconds left = tries_.WaitLeft();
  const bool waiting = left.count() > 0;
  wait_->setText(waiting ? QStringLiteral("Foram muitas tentativas erradas. Aguarde %1 s para "
                                          "tentar de novo.")
                               .arg(left.count())
                         : QString());
  field_->setEnabled(!waiting);
  open_->setEnabled(!waiting);
  if (change_ != nullptr)
    change_->setEnabled(!waiting);
  if (waiting && !tick_.isActive())
    tick_.start();
  else if (!waiting) {
    tick_.stop();
    field_->setFocus();
  }
}

// Tries the typed text on the record and, if it opens, closes with the given result: Accepted for
// Abrir, kChangePassphrase for Trocar a senha. An empty field is answered before the record is
// asked and does not count as a failure.
void TUnlock::Try(int resultWhenOpened) {
  // The controls show the state of the last ShowWait, so the wait is asked for again before any
  // attempt.
  if (tries_.WaitLeft().count() > 0) {
    ShowWait();
    return;
  }
  const app::Secret typed(*field_);
  if (typed.Empty()) {
    ShowCaptionText(*problem_, kind_ == Kind::Passphrase
                                   ? QStringLiteral("Digite a senha do prontuário.")
                                   : QStringLiteral("Digite a chave de recuperação."));
    field_->setFocus();
    return;
  }
  try {
    const app::WaitCursor hourglass;
    if (kind_ == Kind::Passphrase)
      record_.Unlock(typed.View());
    else
      record_.UnlockWithRecoveryKey(typed.View());
  } catch (const records::RecordError& error) {
    // Only a wrong secret counts towards the wait. Any other RecordError shows its own text and
    // leaves the count as it was, since the typed secret may have been right.
    if (error.kind() == records::RecordError::Kind::WrongPassphrase) {
      tries_.Failed();
      ShowCaptionText(*problem_, WrongText(kind_));
    } else {
      ShowCaptionText(*problem_, QString::fromUtf8(error.what()));
    }
    // Comes after Failed, so that a wait just begun disables the controls at once.
    ShowWait();
    field_->setFocus();
    return;
  }
  tries_.Succeeded();
  done(resultWhenOpened);
}

void TUnlock::done(int result) {
  // Stopped first, so that no tick calls ShowWait on a closed dialog.
  tick_.stop();
  field_->setText(QString());
  QDialog::done(result);
}
