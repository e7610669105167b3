// The way to the record when this chair's record lives on the clinic's server: the server the
// kept place names is opened with the password asked for it, a server that does not answer is
// told and tried again on the next use, and a new place chosen closes the record.
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>
#include <QDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLatin1Char>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/records/RecordAccess.h"
#include "app/records/RecordPlace.h"
#include "platform/Dialogs.h"
#include "records/Record.h"
#include "records/RecordFiles.h"
#include "records/ServerRecord.h"
#include "records/Vault.h"
#include "support/PrivatePostgres.h"
#include "support/TestHooks.h"

namespace {

constexpr std::string_view kPassphrase = "cavalo azul do consultório";

RiskModel::Visit AVisit() {
  RiskModel::Visit visit;
  for (std::string& text : visit.assessment.scores)
    text = "1";
  visit.assessment.country = 1;
  visit.assessment.group = 2;
  visit.assessment.date = std::chrono::year_month_day{std::chrono::year{2026},
                                                      std::chrono::month{3}, std::chrono::day{9}};
  visit.notes.examiner = "Dra. Examinadora Fictícia";
  return visit;
}

class RecordAccessServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = new PrivatePostgres(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  // The program's settings and local record in folders of the test's own; the place kept: the
  // private server's database of this test, its record made beforehand.
  void SetUp() override {
    ASSERT_TRUE(server_->Running()) << server_->Log();
    ASSERT_TRUE(home_.isValid());
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
      saved_.emplace_back(variable, qgetenv(variable));
      qputenv(variable, (home_.path() + QLatin1Char('/') + QLatin1String(variable)).toLocal8Bit());
    }
    database_ = server_->NewDatabase();
    ASSERT_FALSE(database_.empty()) << server_->Log();
    records::OpenPostgresRecord(server_->Socket(database_), "", records::Vault::kCheapestDerivation)
        ->Create(kPassphrase);
    app::RecordPlace place;
    place.onServer = true;
    place.server = server_->Socket(database_);
    ASSERT_TRUE(app::KeepRecordPlace(place));
    platform::SetMessageHandler([this](const QString& text) {
      messages_ << text;
      EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "a message under the hourglass";
    });
    platform::SetModalHandler([this](QDialog& dialog) {
      dialogs_ << dialog.objectName();
      if (dialog.objectName() == QStringLiteral("ServerPassword")) {
        dialog.findChild<QLineEdit*>("PasswordEdit")->setText(QStringLiteral("senha do servidor"));
        dialog.findChild<QPushButton*>("OkButton")->click();
      } else if (dialog.objectName() == QStringLiteral("Unlock")) {
        dialog.findChild<QLineEdit*>("Passphrase")->setText(QString::fromUtf8(kPassphrase));
        dialog.findChild<QPushButton*>("OpenBtn")->click();
      } else if (dialog.objectName() == QStringLiteral("ServerDialog")) {
        dialog.findChild<QRadioButton*>("LocalChoice")->setChecked(true);
        dialog.findChild<QPushButton*>("OkButton")->click();
      }
      return dialog.result();
    });
  }
  void TearDown() override {
    for (const auto& [variable, value] : saved_)
      qputenv(variable, value);
    if (!server_->Running())
      server_->Restart();
  }

  static inline PrivatePostgres* server_ = nullptr;
  TestHooksGuard hooks_;
  QTemporaryDir home_;
  std::vector<std::pair<const char*, QByteArray>> saved_;
  std::string database_;
  QStringList messages_;
  QStringList dialogs_;
};

TEST_F(RecordAccessServerTest, OpensTheServerOfTheKeptPlaceAndTriesAgainWhenItWasAway) {
  app::RecordAccess access;
  ASSERT_TRUE(server_->Stop());
  EXPECT_EQ(access.Use(nullptr), nullptr);
  EXPECT_EQ(dialogs_, QStringList{QStringLiteral("ServerPassword")});
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_TRUE(messages_[0].contains(QStringLiteral("servidor"))) << messages_[0].toStdString();

  // The server back: the next use asks the password again, and opens it.
  ASSERT_TRUE(server_->Restart()) << server_->Log();
  dialogs_.clear();
  records::Record* record = access.Use(nullptr);
  ASSERT_NE(record, nullptr) << messages_.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(dialogs_, (QStringList{QStringLiteral("ServerPassword"), QStringLiteral("Unlock")}));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  records::PatientData teodora;
  teodora.name = "Teodora Fictícia";
  const records::PatientKey patient = record->CreatePatient(teodora);
  record->StoreVisit(patient, AVisit());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  // Stored on the server, where another chair finds it; no local record was made.
  auto other = records::OpenPostgresRecord(server_->Socket(database_), "",
                                           records::Vault::kCheapestDerivation);
  other->Unlock(kPassphrase);
  EXPECT_EQ(other->History(patient).size(), 1u);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(records::LocalRecordPath())));
  EXPECT_EQ(messages_.size(), 1);
}

TEST_F(RecordAccessServerTest, TheServerGoneAfterTheOpeningIsToldAndTheNextUseUnlocks) {
  app::RecordAccess access;
  ASSERT_NE(access.Use(nullptr), nullptr);
  access.Lock();
  ASSERT_TRUE(server_->Stop());
  dialogs_.clear();
  // The record open, its server away: the unlock's question fails with a message, no dialog.
  EXPECT_EQ(access.Use(nullptr), nullptr);
  EXPECT_TRUE(dialogs_.isEmpty()) << dialogs_.join(QLatin1Char(' ')).toStdString();
  ASSERT_EQ(messages_.size(), 1);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  ASSERT_TRUE(server_->Restart()) << server_->Log();
  EXPECT_NE(access.Use(nullptr), nullptr) << messages_.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(dialogs_, QStringList{QStringLiteral("Unlock")});
}

TEST_F(RecordAccessServerTest, ANewPlaceChosenClosesTheRecordAndTheNextUseOpensIt) {
  app::RecordAccess access;
  QSignalSpy locked(&access, &app::RecordAccess::Locked);
  ASSERT_NE(access.Use(nullptr), nullptr);
  access.ChoosePlace(nullptr);  // the local file chosen (the modal handler above)
  EXPECT_FALSE(app::CurrentRecordPlace().onServer);
  EXPECT_EQ(locked.count(), 1);
  EXPECT_EQ(access.IfUnlocked(), nullptr);
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(records::LocalRecordPath())));
  // The local record does not exist yet: the next use makes it, asking its passphrase.
  platform::SetModalHandler([this](QDialog& dialog) {
    dialogs_ << dialog.objectName();
    return int(QDialog::Rejected);
  });
  dialogs_.clear();
  EXPECT_EQ(access.Use(nullptr), nullptr);
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(records::LocalRecordPath())));
  EXPECT_FALSE(dialogs_.contains(QStringLiteral("ServerPassword")));
}

}  // namespace
