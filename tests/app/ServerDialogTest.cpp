// "Servidor do prontuário": the fields a server needs, what is kept of the choice (never the
// password), and the keyring's refusal told to the user.
#include <string>
#include <vector>

#include <QByteArray>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QString>

#include <gtest/gtest.h>

#include "app/records/RecordPlace.h"
#include "app/records/ServerDialog.h"
#include "platform/Dialogs.h"
#include "support/PrivateSettings.h"

namespace {

using app::RecordPlace;

RecordPlace ServerPlace() {
  RecordPlace place;
  place.onServer = true;
  place.server.host = "servidor.clinica.example.org";
  place.server.port = 5433;
  place.server.database = "odontorisco";
  place.server.user = "recepcao";
  return place;
}

class ServerDialogTest : public ::testing::Test {
 protected:
  PrivateSettingsFolders settings_;
  void SetUp() override {
    ASSERT_TRUE(settings_.IsValid());
    QFile::remove(app::RecordPlaceSettingsPath());
    platform::SetMessageHandler([this](const QString& text) { messages_.push_back(text); });
  }
  void TearDown() override {
    platform::SetModalHandler({});
    platform::SetMessageHandler({});
    QFile::remove(app::RecordPlaceSettingsPath());
  }

  // Answers the dialog: fills it with `fill`, then presses OK (or Cancel).
  void Answer(const std::function<void(QDialog&)>& fill, bool ok = true) {
    platform::SetModalHandler([fill, ok](QDialog& dialog) {
      fill(dialog);
      dialog.findChild<QPushButton*>(ok ? "OkButton" : "CancelButton")->click();
      return dialog.result();
    });
  }
  static void Type(QDialog& dialog, const char* field, const QString& text) {
    dialog.findChild<QLineEdit*>(field)->setText(text);
  }

  std::vector<QString> messages_;
};

TEST_F(ServerDialogTest, SaysWhatAServerPlaceLacks) {
  const struct {
    void (*change)(RecordPlace&);
    const char* said;  // empty: nothing wrong
  } cases[] = {
      {[](RecordPlace&) {}, ""},
      {[](RecordPlace& p) { p.server.host.clear(); }, "Informe o servidor"},
      {[](RecordPlace& p) { p.server.database.clear(); }, "Informe o banco"},
      {[](RecordPlace& p) { p.server.user.clear(); }, "Informe o usuário"},
      {[](RecordPlace& p) { p.server.caFile = "/nao/existe/ca.crt"; }, "não existe"},
      // The local file needs none of it.
      {[](RecordPlace& p) { p = RecordPlace{}; }, ""},
  };
  for (const auto& c : cases) {
    RecordPlace place = ServerPlace();
    c.change(place);
    const QString problem = app::ProblemOf(place);
    if (*c.said == '\0')
      EXPECT_TRUE(problem.isEmpty()) << problem.toStdString();
    else
      EXPECT_TRUE(problem.contains(QString::fromUtf8(c.said))) << problem.toStdString();
  }
}

TEST_F(ServerDialogTest, TheServersFieldsAreEnabledOnlyWhileTheServerIsChosen) {
  app::TServerDialog dialog;
  dialog.Load(RecordPlace{});
  auto* host = dialog.findChild<QLineEdit*>("HostEdit");
  EXPECT_FALSE(host->isEnabledTo(&dialog));
  dialog.findChild<QRadioButton*>("ServerChoice")->setChecked(true);
  EXPECT_TRUE(host->isEnabledTo(&dialog));
  EXPECT_TRUE(dialog.findChild<QLineEdit*>("PasswordEdit")->echoMode() == QLineEdit::Password);
}

TEST_F(ServerDialogTest, KeepsTheChoiceAndNeverThePassword) {
  const QString password = QStringLiteral("senha-do-servidor-7Q");
  Answer([&](QDialog& dialog) {
    dialog.findChild<QRadioButton*>("ServerChoice")->setChecked(true);
    Type(dialog, "HostEdit", QStringLiteral("  servidor.clinica.example.org "));
    dialog.findChild<QSpinBox*>("PortEdit")->setValue(5433);
    Type(dialog, "UserEdit", QStringLiteral("recepcao"));
    Type(dialog, "PasswordEdit", password);
  });
  std::string typed;
  ASSERT_TRUE(app::ChooseRecordPlace(nullptr, &typed));
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(typed, password.toStdString());
  EXPECT_EQ(app::CurrentRecordPlace(), ServerPlace());

  QFile settings(app::RecordPlaceSettingsPath());
  ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
  const QByteArray kept = settings.readAll();
  EXPECT_TRUE(kept.contains("servidor.clinica.example.org"));
  EXPECT_FALSE(kept.contains(password.toUtf8())) << kept.toStdString();

  // Back to the local file; the server's fields are remembered for the next time.
  Answer([](QDialog& dialog) { dialog.findChild<QRadioButton*>("LocalChoice")->setChecked(true); });
  ASSERT_TRUE(app::ChooseRecordPlace(nullptr));
  EXPECT_FALSE(app::CurrentRecordPlace().onServer);
  EXPECT_EQ(app::CurrentRecordPlace().server.host, "servidor.clinica.example.org");
}

TEST_F(ServerDialogTest, AnIncompletePlaceIsRefusedAndNothingKept) {
  Answer([](QDialog& dialog) {
    dialog.findChild<QRadioButton*>("ServerChoice")->setChecked(true);
    Type(dialog, "HostEdit", QStringLiteral("servidor.clinica.example.org"));
  });
  EXPECT_FALSE(app::ChooseRecordPlace(nullptr));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].contains(QStringLiteral("Informe o usuário")));
  EXPECT_FALSE(QFile::exists(app::RecordPlaceSettingsPath()));

  Answer([](QDialog& dialog) { Type(dialog, "HostEdit", QStringLiteral("outro")); }, false);
  EXPECT_FALSE(app::ChooseRecordPlace(nullptr));
  EXPECT_FALSE(QFile::exists(app::RecordPlaceSettingsPath()));
}

TEST_F(ServerDialogTest, AKeyringThatRefusesIsToldAndThePasswordAskedEachRun) {
  // The tests' session has no keyring service: writing to it fails.
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  Answer([](QDialog& dialog) {
    dialog.findChild<QRadioButton*>("ServerChoice")->setChecked(true);
    Type(dialog, "HostEdit", QStringLiteral("servidor.clinica.example.org"));
    Type(dialog, "UserEdit", QStringLiteral("recepcao"));
    Type(dialog, "PasswordEdit", QStringLiteral("segredo"));
    dialog.findChild<QCheckBox*>("KeyringCheck")->setChecked(true);
  });
  ASSERT_TRUE(app::ChooseRecordPlace(nullptr));
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].contains(QStringLiteral("chaveiro"))) << messages_[0].toStdString();
  EXPECT_FALSE(app::CurrentRecordPlace().passwordInKeyring);
  // So the password is asked.
  bool asked = false;
  platform::SetModalHandler([&asked](QDialog& dialog) {
    asked = dialog.objectName() == QStringLiteral("ServerPassword");
    dialog.findChild<QLineEdit*>("PasswordEdit")->setText(QStringLiteral("segredo"));
    dialog.accept();
    return dialog.result();
  });
  EXPECT_EQ(app::AskServerPassword(nullptr, app::CurrentRecordPlace()), "segredo");
  EXPECT_TRUE(asked);
}

}  // namespace
