// The way to the record: opened on first use, locked after the idle time the user chose (kept in
// the record's settings) and when the main window closes.
#include <QByteArray>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "CommandFixture.h"
#include "app/records/AutomaticBackup.h"
#include "app/records/PatientList.h"
#include "app/records/PatientsWindow.h"
#include "app/records/RecordAccess.h"
#include "app/records/RecordPlace.h"
#include "platform/Dialogs.h"
#include "records/StoreTestSupport.h"
#include "support/TestHooks.h"

namespace {

class RecordAccessTest : public ::testing::Test {
 protected:
  // The record's settings in a folder of the test's own: tests run at once in other processes
  // keep theirs elsewhere.
  void SetUp() override {
    ASSERT_TRUE(config.isValid());
    saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    ASSERT_TRUE(app::RecordSettingsFile().startsWith(config.path()));
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", saved); }

  QTemporaryDir config;
  QByteArray saved;

  records::test::RecordFolder folder;
  int opened = 0;
  app::RecordAccess::Opener open = [this] {
    ++opened;
    return opened == 1 ? folder.Created() : folder.Unlocked();
  };
};

TEST_F(RecordAccessTest, TheIdleMinutesStayWithinFiveToSixtyAndAreKept) {
  {
    app::RecordAccess access(nullptr, open);
    EXPECT_EQ(access.IdleMinutes(), 10);
    const struct { int asked, kept; } cases[] = {{2, 5}, {90, 60}, {25, 25}};
    for (const auto& c : cases) {
      access.SetIdleMinutes(c.asked);
      EXPECT_EQ(access.IdleMinutes(), c.kept) << c.asked;
    }
  }
  EXPECT_EQ(app::RecordAccess(nullptr, open).IdleMinutes(), 25);
  EXPECT_EQ(opened, 0) << "the record is opened on first use only";
}

TEST_F(RecordAccessTest, UnusedForTheIdleTimeTheRecordLocks) {
  app::RecordAccess access(nullptr, open);
  QSignalSpy locked(&access, &app::RecordAccess::Locked);
  records::Record* record = access.Use(nullptr);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(access.IfUnlocked(), record);
  auto* idle = access.findChild<QTimer*>();
  ASSERT_NE(idle, nullptr);
  EXPECT_TRUE(idle->isActive());
  EXPECT_EQ(idle->interval(), 10 * 60 * 1000);
  // The ten minutes pass at once.
  idle->start(1);
  EXPECT_TRUE(locked.wait(2000));
  EXPECT_EQ(access.IfUnlocked(), nullptr);
  EXPECT_FALSE(record->IsUnlocked());
  EXPECT_EQ(opened, 1);
}

// "Servidor do prontuário..." in the Pacientes window's settings: a new place chosen closes the
// record, and with it the Pacientes window; the settings say where the record now lives.
TEST_F(RecordAccessTest, ANewPlaceChosenInTheSettingsClosesTheRecordAndItsWindow) {
  app::RecordAccess access(nullptr, open);
  records::Record* record = access.Use(nullptr);
  ASSERT_NE(record, nullptr);
  records::PatientData teodora;
  teodora.name = "Teodora Fictícia";
  record->CreatePatient(teodora);
  TPatients patients(nullptr, access);
  patients.Load(*record, records::test::Day(2026, 3, 9), std::nullopt, false);
  QString placeShown;
  const TestHooksGuard hooks;
  platform::SetModalHandler([&](QDialog& dialog) {
    const QString name = dialog.objectName();
    if (name == QStringLiteral("Patients")) {
      patients.Button("SettingsButton")->click();
    } else if (name == QStringLiteral("RecordSettings")) {
      dialog.findChild<QPushButton*>("RecordPlaceButton")->click();
      placeShown = dialog.findChild<QLabel*>("RecordPlaceText")->text();
      dialog.findChild<QPushButton*>("CancelButton")->click();
    } else if (name == QStringLiteral("ServerDialog")) {
      dialog.findChild<QRadioButton*>("ServerChoice")->setChecked(true);
      dialog.findChild<QLineEdit*>("HostEdit")->setText(QStringLiteral("servidor.example.org"));
      dialog.findChild<QLineEdit*>("UserEdit")->setText(QStringLiteral("recepcao"));
      dialog.findChild<QPushButton*>("OkButton")->click();
    }
    return dialog.result();
  });
  ASSERT_EQ(patients.PatientModel()->rowCount(), 1);
  QSignalSpy locked(&access, &app::RecordAccess::Locked);
  platform::ExecModal(patients);
  EXPECT_EQ(locked.count(), 1);
  EXPECT_EQ(access.IfUnlocked(), nullptr);
  EXPECT_EQ(patients.PatientModel()->rowCount(), 0) << "the window still shows the record";
  EXPECT_TRUE(app::CurrentRecordPlace().onServer);
  EXPECT_TRUE(placeShown.contains(QStringLiteral("servidor.example.org")))
      << placeShown.toStdString();
}

// A new chair of a clinic whose record is on its server: the dialog that would make a record on
// this computer offers the server instead, and the record is then looked for there.
TEST_F(RecordAccessTest, ANewChairMayChooseTheClinicsServerInsteadOfARecordOfItsOwn) {
  int openings = 0;
  app::RecordAccess access(nullptr, [&] {
    ++openings;
    return records::test::OpenCheap(folder.path);  // a record not made yet
  });
  QStringList shown;
  const TestHooksGuard hooks;
  platform::SetModalHandler([&](QDialog& dialog) {
    shown << dialog.objectName();
    if (dialog.objectName() == QStringLiteral("NewPassphrase")) {
      // The first time the server is asked for; at the second opening the user gives up.
      auto* server = dialog.findChild<QPushButton*>("ServerBtn");
      EXPECT_NE(server, nullptr);
      if (server != nullptr && shown.count(QStringLiteral("NewPassphrase")) == 1)
        server->click();
      else
        dialog.reject();
    } else if (dialog.objectName() == QStringLiteral("ServerDialog")) {
      dialog.findChild<QRadioButton*>("ServerChoice")->setChecked(true);
      dialog.findChild<QLineEdit*>("HostEdit")->setText(QStringLiteral("servidor.example.org"));
      dialog.findChild<QLineEdit*>("UserEdit")->setText(QStringLiteral("recepcao"));
      dialog.findChild<QPushButton*>("OkButton")->click();
    }
    return dialog.result();
  });
  EXPECT_EQ(access.Use(nullptr), nullptr);
  EXPECT_EQ(shown, QStringList({"NewPassphrase", "ServerDialog", "NewPassphrase"}));
  EXPECT_TRUE(app::CurrentRecordPlace().onServer);
  EXPECT_EQ(openings, 2) << "the record is opened again at the place chosen";
  EXPECT_FALSE(records::test::OpenCheap(folder.path)->IsCreated()) << "nothing made here";
}

using RecordOnExitTest = CommandTest;

TEST_F(RecordOnExitTest, ClosingTheMainWindowLocksTheRecord) {
  records::test::RecordFolder folder;
  form().SetRecordOpener([&folder] { return folder.Created(); });
  answer = [](QDialog&) { return int(QDialog::Rejected); };
  Click(17);  // Pacientes, closed at once
  ASSERT_NE(form().RecordAccess()->IfUnlocked(), nullptr);
  form().close();
  EXPECT_EQ(form().RecordAccess()->IfUnlocked(), nullptr);
}

}  // namespace
