// The dialogs that guard the record, on a real record in a temporary folder: creating it (the
// passphrase twice, the recovery key shown once), unlocking it with a wrong and a right
// passphrase, the wait after five wrong tries, the recovery key, the change of the passphrase,
// and the access log's window with its filters and its PDF. The dialogs are answered through the
// modal seam, as the user would: typing into their fields and clicking their buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLatin1Char>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/records/AccessLogWindow.h"
#include "app/records/PassphraseDialogs.h"
#include "app/records/Protection.h"
#include "platform/Dialogs.h"
#include "platform/PrinterService.h"
#include "records/RecordFiles.h"
#include "records/UnlockWait.h"
#include "support/Hunspell.h"
#include "support/TestHooks.h"
#include "support/pdf_pages.h"

namespace {

// Runs the record's dialogs without a user. A test queues steps with Expect, each a dialog's
// object name and a function that types, clicks and returns a result, and then calls the code that
// shows the dialogs. The modal handler set in SetUp gives each dialog the step at the front of the
// queue, and TearDown fails if any are left, so both the order and the number of dialogs are
// checked. Messages are collected in two lists, and the waits after wrong tries run on a clock the
// test moves by hand. Some tests build a dialog directly instead and drive it without the queue.
const QString kPassphrase = QStringLiteral("sorriso de jabuticaba");
const QString kNewPassphrase = QStringLiteral("escova de dente azul-clara");

using Step = std::function<int(QDialog& dialog)>;

// Finds a widget anywhere below the dialog by object name and type. It throws instead of returning
// null, so a renamed widget, or one of another type, fails the test with its name rather than
// crashing it.
template <typename T>
T& Child(QDialog& dialog, const char* name) {
  T* child = dialog.findChild<T*>(QString::fromLatin1(name));
  if (child == nullptr)
    throw std::runtime_error(std::string("no child ") + name);
  return *child;
}

// Typed at the field's cursor, as the keyboard's input arrives (QTest's key clicks take ASCII
// only).
void Type(QDialog& dialog, const char* field, const QString& text) {
  // insert() adds to what the field already holds, so a second Type into a field the dialog has
  // not emptied would leave both texts in it.
  Child<QLineEdit>(dialog, field).insert(text);
}

QString ProblemOf(QDialog& dialog) {
  return Child<QLabel>(dialog, "ProblemLabel").text();
}

// Whether every word-wrapped line of the open dialog is as tall as its text needs at its width:
// a message that has appeared squeezes none of them.
bool NoLineSqueezed(QDialog& dialog) {
  // A label 300 wide whose text wraps into two lines of 16 needs a height of 32; at 16 it counts
  // as squeezed. Hidden labels are passed over, as they take no part in the layout.
  for (const QLabel* label : dialog.findChildren<QLabel*>())
    if (label->isVisible() && label->wordWrap() &&
        label->height() < label->heightForWidth(label->width()))
      return false;
  return true;
}

class ProtectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // The file does not exist yet: a test creates the record itself, through the dialogs or with
    // CreatedAndLocked().
    record_ =
        records::OpenLocalRecord(folder_.filePath(QStringLiteral("prontuario.db")).toStdString());
    platform::SetModalHandler([this](QDialog& dialog) {
      // With no step left the dialog is rejected, so the code under test carries on to its end
      // after the failure is noted.
      if (steps_.empty()) {
        ADD_FAILURE() << "unexpected dialog " << dialog.objectName().toStdString();
        return int(QDialog::Rejected);
      }
      // The step is taken off the queue before it runs, so a dialog opened from within it would
      // find the next step at the front and not the same one again.
      auto [name, step] = std::move(steps_.front());
      steps_.pop_front();
      EXPECT_EQ(dialog.objectName(), name);
      // A step meant for another dialog is not run: some steps cast the dialog to its class
      // unchecked and rely on this comparison of names.
      return dialog.objectName() == name ? step(dialog) : int(QDialog::Rejected);
    });
    platform::SetMessageHandler([this](const QString& text) { stops_ << text; });
    platform::SetInformationHandler([this](const QString& text) { informations_ << text; });
  }
  void TearDown() override {
    platform::SetInformationHandler({});
    // A step left over means that a dialog the test counted on never appeared.
    EXPECT_TRUE(steps_.empty()) << steps_.size() << " dialogs expected were not shown";
  }

  // Steps are used in the order they are added, so they must be queued before the call that shows
  // their dialogs.
  void Expect(const char* dialog, Step step) {
    steps_.emplace_back(QString::fromLatin1(dialog), std::move(step));
  }

  // A new passphrase dialog answered with the passphrase in both fields.
  void ExpectNewPassphrase(const QString& passphrase) {
    // The passphrase is captured by value, because the step runs later, when the caller's argument
    // may be gone.
    Expect("NewPassphrase", [passphrase](QDialog& dialog) {
      Type(dialog, "FirstPassphrase", passphrase);
      Type(dialog, "SecondPassphrase", passphrase);
      Child<QPushButton>(dialog, "OkBtn").click();
      return dialog.result();
    });
  }

  // A record created through its own interface (not the dialogs), locked again; its recovery key.
  std::string CreatedAndLocked() {
    // Create leaves the record unlocked, so it is locked here for the tests that start at the
    // unlock dialog.
    const std::string key = record_->Create(kPassphrase.toStdString());
    record_->Lock();
    return key;
  }

  // Tries a passphrase on the record itself, without a dialog, and locks it again after a success.
  // Call it with the record locked. A wrong passphrase leaves one more failed unlock in the access
  // log, which counts in LoggedFailures().
  bool Opens(const QString& passphrase) {
    try {
      record_->Unlock(passphrase.toStdString());
    } catch (const records::RecordError& error) {
      EXPECT_EQ(error.kind(), records::RecordError::Kind::WrongPassphrase);
      return false;
    }
    record_->Lock();
    return true;
  }

  int LoggedFailures() {
    int failures = 0;
    // Counts over the whole log since the record was created. The log can be read while the record
    // is locked, as the tests do between two dialogs.
    for (const records::LogEntry& entry : record_->AccessLog())
      failures += entry.what == records::LogAction::FailedUnlock ? 1 : 0;
    return failures;
  }

  TestHooksGuard hooks_;
  QTemporaryDir folder_;
  // Declared after folder_, so it is destroyed first and the record is closed before its folder is
  // removed.
  std::unique_ptr<records::Record> record_;
  // The time the tries see. It stands still until a test adds to it, so the waits are exact and
  // cost no real time.
  records::UnlockTries::Clock::time_point now_{};
  // Shared by all the unlock dialogs of a test, which is how a wait outlasts the dialog that
  // caused it. The clock reads now_ at each call.
  records::UnlockTries tries_{[this] { return now_; }};
  std::deque<std::pair<QString, Step>> steps_;
  // Stops and informations are kept apart, so that a test can require the one list empty and the
  // other filled.
  QStringList stops_;
  QStringList informations_;
};

TEST_F(ProtectionTest, CreatingAsksThePassphraseTwiceThenShowsTheRecoveryKeyOnce) {
  QString shownKey;
  Expect("NewPassphrase", [](QDialog& dialog) {
    EXPECT_TRUE(Child<QLabel>(dialog, "WarningLabel")
                    .text()
                    .contains(QStringLiteral(
                        "ninguém consegue ler o prontuário, nem mesmo a equipe do Odontorisco")));
    EXPECT_EQ(Child<QLineEdit>(dialog, "FirstPassphrase").echoMode(), QLineEdit::Password);
    QPushButton& ok = Child<QPushButton>(dialog, "OkBtn");
    dialog.show();  // at the size it opens with, which the messages below must not squeeze
    // Each pair gets past the checks before its own: "curta" has 5 characters of the 10 needed,
    // "Consultorio" has 11 but is a common one, and the last is long and uncommon but differs in
    // its second field.
    const struct {
      QString first, second;
      const char* problem;
    } refused[] = {
        {QStringLiteral("curta"), QStringLiteral("curta"), "pelo menos 10 caracteres"},
        {QStringLiteral("Consultorio"), QStringLiteral("Consultorio"), "mais usadas"},
        {kPassphrase, kPassphrase + QStringLiteral("!"), "não são iguais"},
    };
    // All the rounds run in the same open dialog. As Type only inserts, each one depends on the
    // fields having been emptied by the refusal before it.
    for (const auto& r : refused) {
      Type(dialog, "FirstPassphrase", r.first);
      Type(dialog, "SecondPassphrase", r.second);
      ok.click();
      EXPECT_NE(dialog.result(), QDialog::Accepted) << r.problem;
      EXPECT_TRUE(ProblemOf(dialog).contains(QString::fromUtf8(r.problem)))
          << ProblemOf(dialog).toStdString();
      EXPECT_TRUE(NoLineSqueezed(dialog)) << r.problem;
      // Nothing typed stays in the fields.
      EXPECT_TRUE(Child<QLineEdit>(dialog, "FirstPassphrase").text().isEmpty());
      EXPECT_TRUE(Child<QLineEdit>(dialog, "SecondPassphrase").text().isEmpty());
    }
    Type(dialog, "FirstPassphrase", kPassphrase);
    Type(dialog, "SecondPassphrase", kPassphrase);
    ok.click();
    return dialog.result();
  });
  Expect("RecoveryKeyShown", [&shownKey](QDialog& dialog) {
    auto& shown = static_cast<TRecoveryKey&>(dialog);
    // Copied while the dialog is open: closing it empties the label, as checked below.
    shownKey = shown.Key()->text();
    EXPECT_EQ(shown.Key()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(shown.Key()->textInteractionFlags() & Qt::TextSelectableByMouse);
    // Closing waits for the confirmation; Escape is refused until then.
    EXPECT_FALSE(shown.CloseButton()->isEnabled());
    // -1 is neither Accepted nor Rejected, so a reject() that went through would show as a changed
    // result.
    shown.setResult(-1);
    shown.reject();
    EXPECT_EQ(shown.result(), -1);
    shown.WrittenDown()->setChecked(true);
    EXPECT_TRUE(shown.CloseButton()->isEnabled());
    shown.CloseButton()->click();
    EXPECT_TRUE(shown.Key()->text().isEmpty()) << "the key is not kept once closed";
    return dialog.result();
  });
  // One call shows both dialogs: a record not yet created asks for its passphrase first and then
  // shows the key.
  ASSERT_TRUE(app::EnsureUnlocked(nullptr, *record_, tries_));
  EXPECT_TRUE(record_->IsUnlocked());
  // Six groups of four symbols with hyphens between them, 29 characters in all, from the digits
  // and the letters without I, L, O and U.
  EXPECT_TRUE(
      QRegularExpression(QStringLiteral("^[0-9A-HJKMNP-TV-Z]{4}(-[0-9A-HJKMNP-TV-Z]{4}){5}$"))
          .match(shownKey)
          .hasMatch())
      << shownKey.toStdString();
  record_->Lock();
  // Opens() locks the record again, so the recovery key is tried on a locked one.
  EXPECT_TRUE(Opens(kPassphrase));
  record_->UnlockWithRecoveryKey(shownKey.toStdString());
  EXPECT_TRUE(record_->IsUnlocked()) << "the key shown is the record's";
  EXPECT_TRUE(stops_.isEmpty());
}

TEST_F(ProtectionTest, AWrongPassphraseIsRefusedWithAMessageAndTheRightOneOpens) {
  CreatedAndLocked();
  Expect("Unlock", [](QDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Prontuário protegido"));
    EXPECT_EQ(Child<QLineEdit>(dialog, "Passphrase").echoMode(), QLineEdit::Password);
    // An empty field brings a request to type, not a try: the log further down holds one failure,
    // although two clicks were refused.
    Child<QPushButton>(dialog, "OpenBtn").click();
    EXPECT_EQ(ProblemOf(dialog), QStringLiteral("Digite a senha do prontuário."));
    // The right passphrase without its last letter.
    Type(dialog, "Passphrase", QStringLiteral("sorriso de jabuticab"));
    Child<QPushButton>(dialog, "OpenBtn").click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(ProblemOf(dialog).startsWith(QStringLiteral("A senha não confere.")));
    EXPECT_TRUE(Child<QLineEdit>(dialog, "Passphrase").text().isEmpty());
    EXPECT_TRUE(Child<QLabel>(dialog, "WaitLabel").text().isEmpty()) << "one try costs no wait";
    Type(dialog, "Passphrase", kPassphrase);
    Child<QPushButton>(dialog, "OpenBtn").click();
    EXPECT_TRUE(Child<QLineEdit>(dialog, "Passphrase").text().isEmpty());
    return dialog.result();
  });
  EXPECT_TRUE(app::EnsureUnlocked(nullptr, *record_, tries_));
  EXPECT_TRUE(record_->IsUnlocked());
  EXPECT_EQ(LoggedFailures(), 1);
  EXPECT_EQ(tries_.Failures(), 0) << "an opening starts the count again";

  // Shown again after a lock; giving up leaves the record locked.
  record_->Lock();
  Expect("Unlock", [](QDialog& dialog) {
    // Cancelling must empty the field too, not just a try.
    Type(dialog, "Passphrase", QStringLiteral("digitada e desistida"));
    Child<QPushButton>(dialog, "CancelBtn").click();
    EXPECT_TRUE(Child<QLineEdit>(dialog, "Passphrase").text().isEmpty());
    return dialog.result();
  });
  EXPECT_FALSE(app::EnsureUnlocked(nullptr, *record_, tries_));
  EXPECT_FALSE(record_->IsUnlocked());
}

TEST_F(ProtectionTest, AfterFiveWrongTriesTheFieldWaitsAndTheWaitOutlastsTheDialog) {
  CreatedAndLocked();
  // Captures nothing, so both steps below can use it.
  const auto wrongTry = [](QDialog& dialog) {
    Type(dialog, "Passphrase", QStringLiteral("não é esta"));
    Child<QPushButton>(dialog, "OpenBtn").click();
  };
  Expect("Unlock", [&](QDialog& dialog) {
    auto& unlock = static_cast<TUnlock&>(dialog);
    // Four failures still cost nothing; the fifth, just after, starts the wait.
    for (int k = 1; k <= 4; ++k)
      wrongTry(dialog);
    EXPECT_TRUE(unlock.Field()->isEnabled());
    wrongTry(dialog);
    EXPECT_FALSE(unlock.Field()->isEnabled());
    EXPECT_FALSE(unlock.OpenButton()->isEnabled());
    EXPECT_FALSE(unlock.ChangeButton()->isEnabled());
    EXPECT_TRUE(unlock.WaitLine()->text().contains(QStringLiteral("Aguarde 5 s")))
        << unlock.WaitLine()->text().toStdString();
    // Two seconds on, the line counts down; a try meanwhile does not reach the record.
    now_ += std::chrono::seconds{2};
    // Works out the line again from the clock. Nothing else would refresh it here, as the time was
    // moved by hand: 5 s less 2 leaves 3.
    unlock.ShowWait();
    EXPECT_TRUE(unlock.WaitLine()->text().contains(QStringLiteral("Aguarde 3 s")));
    unlock.Field()->setEnabled(true);  // as if the field were reached anyhow
    Type(dialog, "Passphrase", kPassphrase);
    unlock.OpenButton()->click();
    EXPECT_FALSE(record_->IsUnlocked());
    // The step's return value stands for the dialog's result, so EnsureUnlocked sees it as given
    // up.
    return int(QDialog::Rejected);  // closed during the wait
  });
  EXPECT_FALSE(app::EnsureUnlocked(nullptr, *record_, tries_));
  EXPECT_EQ(LoggedFailures(), 5);

  // A new dialog, but the same tries and a clock that has not moved since, so the 3 s left over
  // still hold.
  Expect("Unlock", [&](QDialog& dialog) {
    auto& unlock = static_cast<TUnlock&>(dialog);
    EXPECT_FALSE(unlock.Field()->isEnabled()) << "opened again, the wait goes on";
    EXPECT_TRUE(unlock.WaitLine()->text().contains(QStringLiteral("Aguarde 3 s")));
    // With the 2 s before, this completes the 5 s exactly, and the field must already be free at
    // that moment.
    now_ += std::chrono::seconds{3};
    unlock.ShowWait();
    EXPECT_TRUE(unlock.Field()->isEnabled());
    EXPECT_TRUE(unlock.WaitLine()->text().isEmpty());
    wrongTry(dialog);  // the sixth: twice as long
    EXPECT_TRUE(unlock.WaitLine()->text().contains(QStringLiteral("Aguarde 10 s")));
    // The end of a wait does not clear the count, which is why the sixth failure cost 10 s. Once
    // these have passed, the right passphrase opens.
    now_ += std::chrono::seconds{10};
    unlock.ShowWait();
    Type(dialog, "Passphrase", kPassphrase);
    unlock.OpenButton()->click();
    return dialog.result();
  });
  EXPECT_TRUE(app::EnsureUnlocked(nullptr, *record_, tries_));
  // The five from the first dialog and one from the second; the opening adds none.
  EXPECT_EQ(LoggedFailures(), 6);
}

TEST_F(ProtectionTest, TheWaitIsCountedDownByTheEventLoop) {
  CreatedAndLocked();
  // The fixture's tries would not do here, since their clock stands still.
  records::UnlockTries tries;  // on the real clock
  for (int k = 0; k < 5; ++k)
    tries.Failed();
  // Built directly, without the queue. The five failures noted before make it start with its field
  // already disabled.
  TUnlock unlock(TUnlock::Kind::Passphrase, *record_, tries);
  EXPECT_FALSE(unlock.Field()->isEnabled());
  const QString before = unlock.WaitLine()->text();
  // Longer than one second of the countdown but well short of the 5 s wait, so the text must have
  // changed while the field is still closed.
  QTest::qWait(1500);  // the timer ticks while the loop runs
  EXPECT_NE(unlock.WaitLine()->text(), before)
      << before.toStdString() << " / " << unlock.WaitLine()->text().toStdString();
  EXPECT_FALSE(unlock.Field()->isEnabled());
}

TEST_F(ProtectionTest, TheRecoveryKeyOpensAndANewPassphraseIsAskedFor) {
  std::string key = CreatedAndLocked();
  // Typed as a person copies it: lower case, blanks for hyphens, O for 0 and l for 1.
  QString typed = QString::fromStdString(key).toLower().replace(QLatin1Char('-'), QLatin1Char(' '));
  // A key with "7KQ0-1M9X" is typed as "7kqo lm9x". It can still be read one way only, because the
  // key's symbols include neither O nor L.
  typed.replace(QLatin1Char('0'), QLatin1Char('o')).replace(QLatin1Char('1'), QLatin1Char('l'));
  Expect("Unlock", [](QDialog& dialog) {
    // The button ends this dialog, and EnsureUnlocked then shows the one for the recovery key,
    // hence the next step in the queue.
    Child<QPushButton>(dialog, "RecoveryBtn").click();
    return dialog.result();
  });
  Expect("RecoveryUnlock", [](QDialog& dialog) {
    // Has the form of a key, so it is refused for not matching the record and counts as a failed
    // unlock.
    Type(dialog, "RecoveryKeyField", QStringLiteral("0000-0000-0000-0000-0000-0000"));
    Child<QPushButton>(dialog, "OpenBtn").click();
    EXPECT_TRUE(
        ProblemOf(dialog).startsWith(QStringLiteral("A chave de recuperação não confere.")));
    // Emptied with its undo history: undoing brings nothing typed back.
    QLineEdit& field = Child<QLineEdit>(dialog, "RecoveryKeyField");
    field.undo();
    EXPECT_TRUE(field.text().isEmpty());
    // Giving up on the key leads back to the passphrase dialog instead of ending EnsureUnlocked.
    Child<QPushButton>(dialog, "CancelBtn").click();
    return dialog.result();
  });
  Expect("Unlock", [](QDialog& dialog) {  // back to the passphrase, then the key again
    Child<QPushButton>(dialog, "RecoveryBtn").click();
    return dialog.result();
  });
  Expect("RecoveryUnlock", [typed](QDialog& dialog) {
    Type(dialog, "RecoveryKeyField", typed);
    Child<QPushButton>(dialog, "OpenBtn").click();
    EXPECT_TRUE(Child<QLineEdit>(dialog, "RecoveryKeyField").text().isEmpty());
    return dialog.result();
  });
  // The key alone is not the end: a new passphrase is set before EnsureUnlocked returns.
  ExpectNewPassphrase(kNewPassphrase);
  EXPECT_TRUE(app::EnsureUnlocked(nullptr, *record_, tries_));
  EXPECT_TRUE(record_->IsUnlocked());
  // An ASSERT, because first() needs a list that is not empty.
  ASSERT_EQ(informations_.size(), 1);
  EXPECT_TRUE(
      informations_.first().startsWith(QStringLiteral("A senha do prontuário foi trocada.")));
  record_->Lock();
  EXPECT_FALSE(Opens(kPassphrase));
  EXPECT_TRUE(Opens(kNewPassphrase));
  EXPECT_EQ(LoggedFailures(), 2);  // the wrong key, and the old passphrase just now
}

TEST_F(ProtectionTest, TrocarASenhaOpensWithTheOldOneAndKeepsTheRecoveryKey) {
  const std::string key = CreatedAndLocked();
  Expect("Unlock", [](QDialog& dialog) {
    Type(dialog, "Passphrase", kPassphrase);
    // The change takes the old passphrase from the same field as an ordinary opening, then asks
    // for the new one in a dialog of its own.
    Child<QPushButton>(dialog, "ChangeBtn").click();
    return dialog.result();
  });
  Expect("NewPassphrase", [](QDialog& dialog) {
    // The warning about a lost passphrase, seen when the record is created, is not part of the
    // dialog for a change.
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("WarningLabel")), nullptr);
    Type(dialog, "FirstPassphrase", kNewPassphrase);
    Type(dialog, "SecondPassphrase", kNewPassphrase);
    Child<QPushButton>(dialog, "OkBtn").click();
    return dialog.result();
  });
  EXPECT_TRUE(app::EnsureUnlocked(nullptr, *record_, tries_));
  record_->Lock();
  EXPECT_FALSE(Opens(kPassphrase));
  EXPECT_TRUE(Opens(kNewPassphrase));
  // Changing the passphrase leaves the recovery key valid: the one given at creation still opens
  // the record.
  record_->UnlockWithRecoveryKey(key);
  EXPECT_TRUE(record_->IsUnlocked());

  // And while unlocked, from the window's command: cancelled changes nothing.
  Expect("NewPassphrase", [](QDialog& dialog) {
    Type(dialog, "FirstPassphrase", kPassphrase);
    Child<QPushButton>(dialog, "CancelBtn").click();
    return dialog.result();
  });
  // The record is still unlocked by the recovery key, so no unlock dialog is queued.
  app::ChangePassphrase(nullptr, *record_);
  record_->Lock();
  EXPECT_TRUE(Opens(kNewPassphrase));
  // The one message is from the change made earlier; the cancelled one reports nothing.
  EXPECT_EQ(informations_.size(), 1);
}

records::PatientData Fictional(const char* name) {
  records::PatientData data;
  data.name = name;
  return data;
}

// The table's cells of a column, top to bottom.
QStringList Column(const QTableWidget& table, int column) {
  // Needs an item in each cell of the column, as item() returns null for an empty one.
  QStringList cells;
  for (int r = 0; r < table.rowCount(); ++r)
    cells << table.item(r, column)->text();
  return cells;
}

TEST_F(ProtectionTest, TheAccessLogListsFiltersWarnsOfAnEditAndSavesAsPdf) {
  const QString path = folder_.filePath(QStringLiteral("prontuario.db"));
  record_->Create(kPassphrase.toStdString());
  const records::PatientKey ana = record_->CreatePatient(Fictional("Ana Fictícia Exemplo"));
  const records::PatientKey bento = record_->CreatePatient(Fictional("Bento Imaginário Teste"));
  // Entries of different kinds for two patients, so that the filters below have something to leave
  // out.
  record_->Note(records::LogAction::OpenPatient, ana);
  record_->Note(records::LogAction::OpenPatient, bento);
  record_->Note(records::LogAction::Export, ana);
  // One entry moved three days back, behind the record's back: the chain breaks there.
  const std::int64_t moved = 2;
  // Closes the record before its file is edited over a separate connection.
  record_.reset();
  {
    // The connection and its query live in this block, so they are gone before removeDatabase,
    // which must not be called while either is in use.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("edit"));
    db.setDatabaseName(path);
    ASSERT_TRUE(db.open());
    QSqlQuery edit(db);
    // Moves the time back by 3 × 86400 = 259200 seconds and changes nothing else in the entry,
    // which the check of the chain must still notice.
    ASSERT_TRUE(
        edit.exec(QStringLiteral("UPDATE access_log SET at = at - 3 * 86400 WHERE sequence = %1")
                      .arg(moved)));
    // Makes sure the edit hit exactly one entry; otherwise the warning looked for below would
    // prove nothing.
    ASSERT_EQ(edit.numRowsAffected(), 1);
  }
  QSqlDatabase::removeDatabase(QStringLiteral("edit"));
  record_ = records::OpenLocalRecord(path.toStdString());
  record_->Unlock(kPassphrase.toStdString());
  const std::vector<records::LogEntry> log = record_->AccessLog();
  const auto entriesOf = [&log](records::PatientKey key) {
    int count = 0;
    for (const records::LogEntry& entry : log)
      count += entry.patient == key ? 1 : 0;
    return count;
  };
  // Ana has at least her opening and her export, so the filter by patient is tried on more than
  // one row.
  ASSERT_GE(entriesOf(ana), 2);

  QString saved = folder_.filePath(QStringLiteral("registro.pdf"));
  // Answers the question for a file name with the test's own path, where the PDF is looked for
  // later.
  platform::SetSaveFileHandler([&saved](const QString& title, const QString&) {
    EXPECT_EQ(title, QStringLiteral("Salvar como PDF"));
    return saved;
  });
  Expect("AccessLog", [&](QDialog& dialog) {
    auto& window = static_cast<TAccessLog&>(dialog);
    QTableWidget& table = *window.Entries();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Registro de acessos"));
    // The log was read before the window opened, so equal counts also show that looking at it adds
    // no row of its own.
    EXPECT_EQ(table.rowCount(), static_cast<int>(log.size()));
    EXPECT_TRUE(Column(table, 4).contains(QStringLiteral("Ana Fictícia Exemplo")));
    EXPECT_TRUE(Column(table, 3).contains(QStringLiteral("Paciente aberto")));
    EXPECT_TRUE(Column(table, 3).contains(QStringLiteral("Dados exportados")));
    const QRegularExpression when(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$"));
    for (const QString& cell : Column(table, 1))
      EXPECT_TRUE(when.match(cell).hasMatch()) << cell.toStdString();
    // Asked relative to the dialog, because the step never shows it.
    EXPECT_TRUE(window.Warning()->isVisibleTo(&dialog));
    EXPECT_TRUE(
        window.Warning()->text().contains(QStringLiteral("a partir da entrada nº %1").arg(moved)))
        << window.Warning()->text().toStdString();

    // By patient: only Ana's entries, all of them.
    const int anaItem = window.PatientFilter()->findText(QStringLiteral("Ana Fictícia Exemplo"));
    // Item 0 stands for all patients and findText() gives -1 when nothing matches, so the index
    // must be above 0.
    EXPECT_GT(anaItem, 0);
    window.PatientFilter()->setCurrentIndex(anaItem);
    EXPECT_EQ(table.rowCount(), entriesOf(ana));
    // The count of rows alone could match by chance; together the two checks mean that each row is
    // hers.
    EXPECT_EQ(Column(table, 4).count(QStringLiteral("Ana Fictícia Exemplo")), table.rowCount());
    // By day: the moved entry's day holds it alone (Ana's filter still on: it is no entry of hers).
    window.PatientFilter()->setCurrentIndex(0);
    EXPECT_EQ(window.DayFilter()->count(), 3);  // every day, today, three days ago
    window.DayFilter()->setCurrentIndex(2);     // the days newest first
    // Column 0 holds the entry's number, so this tells that the day's single row is the moved
    // entry.
    EXPECT_EQ(Column(table, 0), QStringList{QString::number(moved)});
    window.DayFilter()->setCurrentIndex(1);
    // The edit changed one entry's day; all the others are from today.
    EXPECT_EQ(table.rowCount(), static_cast<int>(log.size()) - 1);
    window.DayFilter()->setCurrentIndex(0);

    // Both filters are back at their first item when the PDF is saved, and both patients' names
    // are looked for in it below.
    window.SavePdfButton()->click();
    return int(QDialog::Accepted);
  });
  app::ShowAccessLog(nullptr, *record_);
  EXPECT_TRUE(stops_.isEmpty()) << stops_.join(QLatin1Char('\n')).toStdString();
  const std::filesystem::path pdf = saved.toStdString();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  QString text;
  // The pages are counted from 1.
  for (int page = 1; page <= pdf_pages::PageCount(pdf); ++page)
    text += pdf_pages::PageText(pdf, page, false);
  // A phrase may wrap in the PDF; with the line breaks made blanks it is still found whole.
  text.replace(QLatin1Char('\n'), QLatin1Char(' '));
  for (const char* expected :
       {"Registro de acessos", "Ana Fictícia Exemplo", "Bento Imaginário Teste", "Paciente aberto",
        "Página 1 de 1", "foi alterado fora do programa"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;

  // Locked, the patients go by their keys.
  record_->Lock();
  // The log itself stays readable after the lock, but the names do not, so the window falls back
  // on "nº" and the patient's key.
  Expect("AccessLog", [&](QDialog& dialog) {
    const QStringList patients = Column(*static_cast<TAccessLog&>(dialog).Entries(), 4);
    EXPECT_FALSE(patients.contains(QStringLiteral("Ana Fictícia Exemplo")));
    EXPECT_TRUE(patients.contains(QStringLiteral("nº %1").arg(ana)));
    return int(QDialog::Accepted);
  });
  app::ShowAccessLog(nullptr, *record_);
}

// Every text the dialogs show of themselves, as they show it: titles, captions, buttons, items.
void AddShownTexts(std::vector<std::string>& lines, QWidget& window) {
  lines.push_back(window.windowTitle().toStdString());
  // Goes through all the descendants. What the user types into fields is not collected, only
  // labels, buttons and the items of the lists.
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (w->objectName() == QStringLiteral("RecoveryKey"))  // symbols, not words
      continue;
    if (auto* label = qobject_cast<QLabel*>(w))
      lines.push_back(label->text().toStdString());
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
      lines.push_back(button->text().toStdString());
    else if (auto* combo = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < combo->count(); ++i)
        lines.push_back(combo->itemText(i).toStdString());
  }
}

TEST_F(ProtectionTest, TheDialogsTextsAreSpelledCorrectly) {
  std::vector<std::string> lines;
  for (const auto purpose : {TNewPassphrase::Purpose::NewRecord, TNewPassphrase::Purpose::Change,
                             TNewPassphrase::Purpose::AfterRecovery}) {
    TNewPassphrase dialog(purpose);
    AddShownTexts(lines, dialog);
    // Two rounds for two messages: "curta" in both fields is too short, while kPassphrase against
    // the same with "!" does not match.
    for (const QString& second : {QStringLiteral("curta"), kPassphrase + QStringLiteral("!")}) {
      dialog.First()->insert(second == QStringLiteral("curta") ? second : kPassphrase);
      dialog.Second()->insert(second);
      dialog.OkButton()->click();
      lines.push_back(dialog.Problem()->text().toStdString());
    }
  }
  TRecoveryKey shown(QStringLiteral("7KQ2-M9XD-0000-1111-2222-3333"));
  AddShownTexts(lines, shown);
  CreatedAndLocked();
  // Five failures start a wait, so the dialogs below are built while one is running.
  for (int k = 0; k < 5; ++k)
    tries_.Failed();
  for (const auto kind : {TUnlock::Kind::Passphrase, TUnlock::Kind::RecoveryKey}) {
    TUnlock unlock(kind, *record_, tries_);
    // Far more than the 5 s wait, so the open button works again. The wrong try below starts
    // another wait, whose line is collected too, and the second kind of dialog passes it in the
    // same way.
    now_ += std::chrono::seconds{300};
    unlock.ShowWait();
    unlock.OpenButton()->click();  // nothing typed
    lines.push_back(unlock.Problem()->text().toStdString());
    // For the first kind this is just a wrong passphrase, for the second a wrong key, so each
    // dialog gives its own refusal.
    unlock.Field()->insert(QStringLiteral("0000-0000-0000-0000-0000-0000"));
    unlock.OpenButton()->click();
    lines.push_back(unlock.Problem()->text().toStdString());
    lines.push_back(unlock.WaitLine()->text().toStdString());
    AddShownTexts(lines, unlock);
  }
  // Goes through the actions by number from 0 up to ChangePassphrase; one declared after it would
  // not be checked, so the limit must move with the enumeration.
  for (int action = 0; action <= static_cast<int>(records::LogAction::ChangePassphrase); ++action)
    lines.push_back(ActionText(static_cast<records::LogAction>(action)).toStdString());
  record_->Unlock(kPassphrase.toStdString());
  TAccessLog log(*record_);
  AddShownTexts(lines, log);

  // No value means that the spelling could not be checked, which fails the test instead of passing
  // it unread.
  const std::optional<std::set<std::string>> unknown = UnknownWords(lines);
  ASSERT_TRUE(unknown.has_value()) << "hunspell with the pt_BR dictionary is needed";
  std::set<std::string> misspelt = *unknown;
  // The product's name and the key's name on the keyboard.
  for (const char* name : {"Odontorisco", "Caps", "Lock"})
    misspelt.erase(name);
  EXPECT_THAT(misspelt, testing::IsEmpty());
}

// A recording printer whose drawing outlives it, as the dialog drops the printer it printed on.
class KeptPrinter : public platform::RecordingPrinter {
 public:
  // The list must outlive the printer, whose destructor writes into it.
  explicit KeptPrinter(QStringList& ops) : ops_(ops) {}
  KeptPrinter(const KeptPrinter&) = delete;
  KeptPrinter& operator=(const KeptPrinter&) = delete;
  // Copies the operations at the last moment they can be read, while the base class that recorded
  // them still exists.
  ~KeptPrinter() override { ops_ = Ops(); }

 private:
  QStringList& ops_;
};

TEST_F(ProtectionTest, TheRecoveryKeyPrintsOnTheDefaultPrinterAndAFailureSaysSo) {
  const QString key = QStringLiteral("7KQ2-M9XD-0000-1111-2222-3333");
  TRecoveryKey shown(key);
  QStringList ops;
  bool fail = false;
  // Called for each printing, and each call makes a new printer. It captures fail by reference, so
  // setting the flag later affects the second click.
  shown.SetPrinterFactory([&](const platform::PrinterChoice& choice) {
    EXPECT_TRUE(choice.printer.isEmpty()) << "the system's default printer";
    auto printer = std::make_unique<KeptPrinter>(ops);
    if (fail)
      printer->FailAt(platform::RecordingPrinter::Step::BeginDoc);
    return std::unique_ptr<platform::PrinterService>(std::move(printer));
  });
  shown.PrintButton()->click();
  EXPECT_TRUE(stops_.isEmpty());
  // value(0) gives an empty string for an empty list, so a printing that did nothing fails here
  // instead of crashing.
  EXPECT_EQ(ops.value(0), QStringLiteral("begindoc"));
  EXPECT_EQ(ops.count(QStringLiteral("enddoc")), 1);
  const QString drawn = ops.join(QLatin1Char('\n'));
  // The operations are joined by line breaks, so a key drawn in two pieces would not be found.
  EXPECT_TRUE(drawn.contains(QStringLiteral(" ") + key)) << "the key whole, on one line";
  EXPECT_TRUE(drawn.contains(QStringLiteral("Chave de recuperação do prontuário")));
  EXPECT_TRUE(drawn.contains(QStringLiteral("Courier New")));
  fail = true;
  // The same dialog prints again after a success. The first printing left no message, so the
  // single one found now is the failure's.
  shown.PrintButton()->click();
  ASSERT_EQ(stops_.size(), 1);
  EXPECT_TRUE(stops_.first().startsWith(QStringLiteral("Não foi possível imprimir.")));
}

}  // namespace
