// The record's copies on a real record (SQLite through Qt SQL, sealed with libsodium) in a
// temporary folder: the patient's export read back (the PDF's text, the JSON through its reader),
// the backup and its restore, a damaged backup refused, the last copy offered for a damaged
// record, and a full disk while saving. The dialogs are answered through the Dialogs seam.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QLatin1Char>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include "app/records/AutomaticBackup.h"
#include "app/records/RecordCopies.h"
#include "model/Comparison.h"
#include "model/RiskModel.h"
#include "platform/Dialogs.h"
#include "records/ExportJson.h"
#include "records/RecordFiles.h"
#include "support/FileSizeLimit.h"
#include "support/PrivateSettings.h"
#include "support/TestHooks.h"
#include "support/pdf_pages.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Used to create the record and for each later unlock, including that of a restored copy and of
// the record kept aside.
constexpr const char* kPassphrase = "uma frase longa de teste";

// A file that cannot be opened gives the same empty result as an empty file, so compare with
// contents that are not empty.
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held. A failed ASSERT leaves only this helper, not the test that called
// it, though the test is still marked as failed.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

// The date goes both into the assessment and, as text, into the notes, so the two agree. The notes
// name Joana whatever patient the visit is stored under.
RiskModel::Visit VisitOn(std::chrono::year_month_day day, const RiskModel::ScoreTexts& scores,
                         const std::string& comment) {
  RiskModel::Visit visit;
  visit.assessment.scores = scores;
  visit.assessment.country = RiskModel::kStandardSample;
  visit.assessment.group = RiskModel::kHighRisk;
  visit.assessment.date = day;
  visit.notes.patient.name = "Joana Exemplo da Silva";
  visit.notes.patient.ident = "F-0042";
  visit.notes.dateText = RiskModel::DateText(day);
  visit.notes.examiner = "Examinadora Fictícia";
  visit.notes.comments = {comment};
  return visit;
}

// Each test starts with one patient who has two visits, the first of them corrected once: three
// versions in all. The dialogs are replaced by handlers that record what was said and give the
// replies held in answer_, chosen_ and opened_, which a test sets before calling the command.
class RecordCopiesTest : public ::testing::Test {
 protected:
  // Declared before the other members, so the private settings exist before anything else in the
  // fixture is built and go away last.
  PrivateSettingsFolders settings_;
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    ASSERT_TRUE(settings_.IsValid());
    // With no folder set no test starts with automatic copies; a test that wants them sets its
    // own.
    app::SetAutomaticBackupFolder(QString());
    recordPath_ = InFolder(QStringLiteral("prontuario.db")).toStdString();
    record_ = records::OpenLocalRecord(recordPath_);
    record_->Create(kPassphrase);
    records::PatientData joana;
    joana.name = "Joana Exemplo da Silva";
    joana.ident = "F-0042";
    joana.cpf = "52998224725";
    joana.birth = 2016y / 3 / 9;
    patient_ = record_->CreatePatient(joana);
    // The key returned names this version, and the correction below needs it to say what it
    // replaces.
    const VisitKey first = record_->StoreVisit(
        patient_, VisitOn(2025y / 2 / 10, {"2", "1", "3", "2", "1", "2", "0", "1", "2", "1"},
                          "Primeira visita, versão original."));
    // Only the tenth score, from 1 to 2, and the comment differ. The comment lets the export tests
    // see which version was printed.
    record_->CorrectVisit(
        first, VisitOn(2025y / 2 / 10, {"2", "1", "3", "2", "1", "2", "0", "1", "2", "2"},
                       "Primeira visita, corrigida."));
    record_->StoreVisit(patient_,
                        VisitOn(2026y / 8 / 20, {"1", "0", "1", "1", "0", "1", "0", "0", "1", "0"},
                                "Segunda visita."));

    // Failures and plain information go into separate lists, so a test can demand that nothing
    // failed and still read what a success said.
    platform::SetMessageHandler([this](const QString& text) { stops_ << text; });
    platform::SetInformationHandler([this](const QString& text) { informations_ << text; });
    // answer_ is read when the question comes, so a test can refuse first and accept later with
    // the same handler.
    platform::SetQuestionHandler([this](const QString& text) {
      questions_ << text;
      return answer_;
    });
    // The suggested name is ignored: the user's choice is whatever the test put in chosen_.
    platform::SetSaveFileHandler([this](const QString&, const QString&) { return chosen_; });
    platform::SetOpenFileHandler([this](const QString&) { return opened_; });
  }

  void TearDown() override {
    // The handlers hold a pointer to this fixture, which is gone when the next test runs, so they
    // are taken out here.
    platform::SetInformationHandler({});
    platform::SetOpenFileHandler({});
    app::SetAutomaticBackupFolder(QString());
  }

  using VisitKey = records::VisitKey;

  QString InFolder(const QString& name) const { return QDir(folder_.path()).filePath(name); }
  // Hidden files are listed too, so a temporary file left behind under a dotted name would show up
  // in a comparison.
  QStringList Files(const QString& folder) const {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
  }

  // The actions in the order the log gives them; tests take the last one as the newest.
  std::vector<records::LogAction> Logged() {
    std::vector<records::LogAction> actions;
    for (const records::LogEntry& entry : record_->AccessLog())
      actions.push_back(entry.what);
    return actions;
  }

  // What a restore needs: the record closed, then opened again with the passphrase.
  app::RecordReopening Reopening() {
    // The record's path, how to close it and how to open it again. Closing releases the file
    // before it is replaced. Opening returns a plain pointer while record_ stays the owner, so
    // later checks in a test see the restored record.
    return {recordPath_, [this] { record_.reset(); },
            [this](QWidget*) {
              record_ = records::OpenLocalRecord(recordPath_);
              record_->Unlock(kPassphrase);
              return record_.get();
            }};
  }

  TestHooksGuard hooks_;
  QTemporaryDir folder_;
  std::string recordPath_;
  // Declared after folder_, so the record is closed before the temporary folder is deleted.
  std::unique_ptr<records::Record> record_;
  records::PatientKey patient_ = 0;
  QStringList stops_;
  QStringList informations_;
  QStringList questions_;
  bool answer_ = true;
  QString chosen_;
  QString opened_;
};

TEST_F(RecordCopiesTest, TheExportHoldsEveryVisitAtItsLatestVersionThenTheTrend) {
  QTemporaryDir out;
  // Chosen without an extension, so the export has to add .pdf and .json itself.
  chosen_ = QDir(out.path()).filePath(QStringLiteral("copia da Joana"));
  app::ExportPatient(nullptr, *record_, patient_);
  ASSERT_TRUE(stops_.isEmpty()) << stops_.join(QLatin1Char('\n')).toStdString();
  ASSERT_EQ(informations_.size(), 1);
  EXPECT_TRUE(informations_[0].contains(QStringLiteral("\u201ccopia da Joana.json\u201d")));
  // Exactly the two files: nothing temporary stays beside them.
  EXPECT_EQ(Files(out.path()), QStringList({QStringLiteral("copia da Joana.json"),
                                            QStringLiteral("copia da Joana.pdf")}));

  const fs::path pdf = (chosen_ + QStringLiteral(".pdf")).toStdString();
  // Two visits and one trend page make three. The assertion stops the test here, since the checks
  // below read pages by number.
  const int pages = pdf_pages::PageCount(pdf);
  ASSERT_EQ(pages, 3) << "a report for each visit, then the trend";
  const QString first = pdf_pages::PageText(pdf, 1, false);
  EXPECT_TRUE(first.contains(QStringLiteral("Joana Exemplo da Silva")));
  EXPECT_TRUE(first.contains(QStringLiteral("10/02/2025")));
  EXPECT_TRUE(first.contains(QStringLiteral("Primeira visita, corrigida.")));
  // The replaced version must not be printed; it is found only in the JSON.
  EXPECT_FALSE(first.contains(QStringLiteral("versão original")));
  const QString second = pdf_pages::PageText(pdf, 2, false);
  EXPECT_TRUE(second.contains(QStringLiteral("20/08/2026")));
  EXPECT_TRUE(second.contains(QStringLiteral("Segunda visita.")));
  const QString trend = pdf_pages::PageText(pdf, 3, false);
  EXPECT_TRUE(trend.contains(QStringLiteral("Evolução")));
  EXPECT_TRUE(trend.contains(QStringLiteral("Joana Exemplo da Silva")));
  EXPECT_TRUE(trend.contains(QStringLiteral("20/08/2026")));
  EXPECT_EQ(pdf_pages::InfoField(pdf, QStringLiteral("Title")),
            QStringLiteral("Odontorisco - Joana Exemplo da Silva"));

  // The JSON holds every version: the first visit as stored and its correction, the second.
  const std::optional<records::PatientRecordCopy> read = records::ReadPatientRecordJson(
      Contents(QDir(out.path()).filePath(QStringLiteral("copia da Joana.json"))).toStdString());
  // An empty result means the reader refused the text, so the checks below would have nothing to
  // look at.
  ASSERT_TRUE(read);
  EXPECT_EQ(read->patient.key, patient_);
  EXPECT_EQ(read->patient.data, record_->Patient(patient_).data);
  // Version order: 0 is the first visit as stored, 1 its correction, 2 the second visit. The
  // history counts two for the same data because it groups versions by visit.
  ASSERT_EQ(read->visits.size(), 3u);
  EXPECT_EQ(read->visits[0].visit.notes.comments,
            std::vector<std::string>{"Primeira visita, versão original."});
  // The correction points at the version it replaced, so the chain can be followed from the JSON
  // alone.
  EXPECT_EQ(read->visits[1].corrects, read->visits[0].key);
  EXPECT_EQ(read->visits[1].visit, record_->History(patient_)[0].latest.visit);
  EXPECT_EQ(read->visits[2].visit.assessment.date, 2026y / 8 / 20);

  const std::vector<records::LogEntry> log = record_->AccessLog();
  ASSERT_FALSE(log.empty());
  // The export is logged under the patient it copied, as the latest action.
  EXPECT_EQ(log.back().what, records::LogAction::Export);
  EXPECT_EQ(log.back().patient, patient_);
}

TEST_F(RecordCopiesTest, APatientWithOneVisitHasNoTrendPage) {
  records::PatientData other;
  other.name = "Caio Fictício";
  // A second patient, so that Joana's two visits cannot count towards this trend.
  const records::PatientKey caio = record_->CreatePatient(other);
  record_->StoreVisit(
      caio,
      VisitOn(2026y / 5 / 4, {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}, "Única visita."));
  // This name already ends in .pdf and is read back unchanged below, so the extension must not be
  // added twice.
  chosen_ = InFolder(QStringLiteral("caio.pdf"));
  app::ExportPatient(nullptr, *record_, caio);
  ASSERT_TRUE(stops_.isEmpty()) << stops_.join(QLatin1Char('\n')).toStdString();
  const fs::path pdf = chosen_.toStdString();
  ASSERT_EQ(pdf_pages::PageCount(pdf), 1);
  EXPECT_FALSE(pdf_pages::PageText(pdf, 1, false).contains(QStringLiteral("Evolução")));
}

// An export that cannot be written whole: a message, neither file written, files of those names
// as they were, and no export logged. The JSON's refusals stop the PDF too.
TEST_F(RecordCopiesTest, AnExportThatCannotBeWrittenLeavesTheEarlierFilesAsTheyWere) {
  // Three causes of failure: no room while writing, an existing JSON that is write-protected, and
  // a folder that already has the JSON's name.
  enum class Fault { FullDisk, ProtectedJson, FolderNamedAsTheJson };
  const struct {
    Fault fault;
    const char* said;
  } cases[] = {
      {Fault::FullDisk, "Nenhum arquivo foi gravado"},
      {Fault::ProtectedJson, "protegido contra gravação"},
      {Fault::FolderNamedAsTheJson, "Já existe uma pasta"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    // The three cases share one fixture, so what the previous case said is removed before
    // counting.
    stops_.clear();
    questions_.clear();
    // A new folder for each case, so a protected file or a folder from one case cannot disturb the
    // next.
    QTemporaryDir out;
    const QString pdf = QDir(out.path()).filePath(QStringLiteral("joana.pdf"));
    const QString json = QDir(out.path()).filePath(QStringLiteral("joana.json"));
    WriteFile(pdf, "o PDF anterior");
    if (c.fault == Fault::FolderNamedAsTheJson) {
      ASSERT_TRUE(QDir(out.path()).mkdir(QStringLiteral("joana.json")));
    } else {
      WriteFile(json, "o JSON anterior");
    }
    if (c.fault == Fault::ProtectedJson) {
      ASSERT_TRUE(QFile::setPermissions(json, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    }
    chosen_ = pdf;
    // Counted before the attempt, because the log already has entries from SetUp and only a new
    // one would be wrong.
    const std::size_t logged = Logged().size();
    if (c.fault == Fault::FullDisk) {
      // Far too little room for the export. The limit lasts only for this block, so the next case
      // can write its files again.
      const test_support::FileSizeLimit full(4096);
      app::ExportPatient(nullptr, *record_, patient_);
    } else {
      app::ExportPatient(nullptr, *record_, patient_);
    }
    ASSERT_EQ(stops_.size(), 1);
    EXPECT_TRUE(stops_[0].contains(QString::fromUtf8(c.said))) << stops_[0].toStdString();
    // Whatever the cause, the message must also say that no file was written, not only name the
    // trouble.
    EXPECT_TRUE(stops_[0].contains(QStringLiteral("Nenhum arquivo foi gravado")));
    // Even where only the JSON was refused the earlier PDF is untouched: the two files are
    // replaced together or not at all.
    EXPECT_EQ(Contents(pdf), QByteArray("o PDF anterior"));
    if (c.fault != Fault::FolderNamedAsTheJson) {
      EXPECT_EQ(Contents(json), QByteArray("o JSON anterior"));
    }
    // Folders are listed as well, since in one case joana.json is a folder; hidden names would
    // reveal leftovers of an interrupted write.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("joana.json"), QStringLiteral("joana.pdf")}));
    EXPECT_EQ(Logged().size(), logged);
    EXPECT_EQ(questions_.size(), 1) << "asked once about replacing the JSON too";
  }
}

TEST_F(RecordCopiesTest, AnExportIntoAFolderThatRefusesFilesWritesNothing) {
  // As root a folder without write permission still takes files; the process file system's
  // folders refuse new files to everyone.
  const bool root = ::geteuid() == 0;
  QTemporaryDir out;
  const QString folder = root ? QStringLiteral("/proc") : out.path();
  if (!root) {
    // Read and enter remain, only writing is taken away, so the folder can still be looked into
    // but takes no new file.
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  }
  chosen_ = folder + QStringLiteral("/joana.pdf");
  app::ExportPatient(nullptr, *record_, patient_);
  // Permission is given back before the assertions, since a failed one would leave the test at
  // once and the temporary folder could not be emptied.
  if (!root)
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  ASSERT_EQ(stops_.size(), 1);
  EXPECT_TRUE(stops_[0].contains(folder)) << stops_[0].toStdString();
  EXPECT_FALSE(QFile::exists(chosen_));
  EXPECT_FALSE(QFile::exists(folder + QStringLiteral("/joana.json")));
  // The last entry is still one from before the attempt, so a failed export leaves no trace as if
  // it had been made.
  EXPECT_NE(Logged().back(), records::LogAction::Export);
}

// The backup is taken at two visits and a third is stored afterwards. The restored record must
// show two, and the one kept aside all three.
TEST_F(RecordCopiesTest, ABackupIsRestoredAndTheReplacedRecordKeptAside) {
  const QString backup = InFolder(QStringLiteral("copia.db"));
  chosen_ = backup;
  app::BackupRecord(nullptr, *record_);
  ASSERT_TRUE(stops_.isEmpty()) << stops_.join(QLatin1Char('\n')).toStdString();
  EXPECT_TRUE(records::CheckBackup(backup.toStdString()).usable);
  EXPECT_EQ(Logged().back(), records::LogAction::Backup);
  EXPECT_FALSE(Contents(backup).contains("Joana")) << "the backup holds ciphertext only";

  // A visit stored after the backup is gone once it is restored.
  record_->StoreVisit(patient_,
                      VisitOn(2026y / 12 / 1, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
                              "Depois da cópia."));
  ASSERT_EQ(record_->History(patient_).size(), 3u);
  opened_ = backup;
  // Listed before the restore, so the files it adds can be found by taking these names away.
  const QStringList before = Files(folder_.path());
  EXPECT_TRUE(app::RestoreRecordFrom(nullptr, Reopening()));
  ASSERT_TRUE(stops_.isEmpty()) << stops_.join(QLatin1Char('\n')).toStdString();
  ASSERT_EQ(questions_.size(), 1);
  EXPECT_TRUE(questions_[0].contains(QStringLiteral("guardado à parte")));
  EXPECT_TRUE(questions_[0].contains(QDir::toNativeSeparators(folder_.path())));
  // The restore closed the record through the callback; it must have opened it again through the
  // other one.
  ASSERT_NE(record_, nullptr);
  // The patient's key still works after the restore because the backup carries the patient under
  // the same key.
  EXPECT_EQ(record_->History(patient_).size(), 2u);
  EXPECT_EQ(Logged().back(), records::LogAction::Restore);
  // The replaced record lies beside it, whole: it opens with its three visits.
  QStringList aside = Files(folder_.path());
  // What remains after both removals is the file kept aside. SQLite's companion files, whose names
  // start with "prontuario.db-", come and go with the connection and do not count.
  for (const QString& name : before)
    aside.removeAll(name);
  aside.removeIf(
      [](const QString& name) { return name.startsWith(QStringLiteral("prontuario.db-")); });
  ASSERT_EQ(aside.size(), 1) << aside.join(QLatin1Char(' ')).toStdString();
  // One message from the backup and one from the restore; the second must name the file kept aside
  // so the user can find it.
  ASSERT_EQ(informations_.size(), 2);
  EXPECT_TRUE(informations_[1].contains(aside[0])) << informations_[1].toStdString();
  // Opened under its new name with the same passphrase, which shows that the file is a complete
  // record and not just a remnant.
  const std::unique_ptr<records::Record> replaced =
      records::OpenLocalRecord(InFolder(aside[0]).toStdString());
  replaced->Unlock(kPassphrase);
  EXPECT_EQ(replaced->History(patient_).size(), 3u);
}

// A backup that cannot be used is refused before anything is touched: the record is not even
// closed.
TEST_F(RecordCopiesTest, ADamagedBackupIsRefusedAndNothingTouched) {
  const QString good = InFolder(QStringLiteral("boa.db"));
  // Made directly by the record, without the dialogs, since only its bytes are needed to build the
  // truncated case.
  record_->Backup(good.toStdString());
  const QByteArray bytes = Contents(good);
  // A backup cut in half, an empty file and plain text: each must be refused in the same way.
  const struct {
    const char* name;
    QByteArray contents;
  } cases[] = {
      {"truncada.db", bytes.left(bytes.size() / 2)},
      {"vazia.db", QByteArray()},
      {"texto.db", QByteArray("isto não é um prontuário")},
  };
  for (const auto& backup : cases) {
    SCOPED_TRACE(backup.name);
    stops_.clear();
    questions_.clear();
    opened_ = InFolder(QString::fromUtf8(backup.name));
    WriteFile(opened_, backup.contents);
    const QByteArray record = Contents(QString::fromStdString(recordPath_));
    bool closed = false;
    app::RecordReopening reopening = Reopening();
    // Closing is replaced by a flag. The restore closes the record only when it is about to
    // replace it, so a set flag would mean the check came too late.
    reopening.close = [&closed] { closed = true; };
    EXPECT_FALSE(app::RestoreRecordFrom(nullptr, reopening));
    ASSERT_EQ(stops_.size(), 1);
    EXPECT_TRUE(stops_[0].contains(QStringLiteral("não pode ser restaurada")));
    // The user is not asked to confirm a restore that cannot take place.
    EXPECT_TRUE(questions_.isEmpty());
    EXPECT_FALSE(closed);
    EXPECT_EQ(Contents(QString::fromStdString(recordPath_)), record);
  }
}

// A damaged record on opening: the newest automatic copy is offered, and restored when accepted;
// the damaged file is kept aside as it was.
TEST_F(RecordCopiesTest, ADamagedRecordIsOfferedTheNewestAutomaticCopy) {
  // A folder apart from the record's own, so its listing shows automatic copies and nothing else.
  QTemporaryDir automatic;
  app::SetAutomaticBackupFolder(automatic.path());
  app::MakeDailyCopy(nullptr, *record_);
  // The second call on the same day finds the copy already there and must not add another file.
  app::MakeDailyCopy(nullptr, *record_);
  ASSERT_TRUE(stops_.isEmpty()) << stops_.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(Files(automatic.path()),
            QStringList({app::AutomaticBackup::FileNameFor(QDate::currentDate())}))
      << "one copy a day";
  // Closed before its file is cut, so no open connection still holds or writes any of it.
  record_.reset();

  QByteArray damaged = Contents(QString::fromStdString(recordPath_));
  // Keeps the first third: a file of 90 kB would be left with 30 kB, so its beginning is intact
  // and most of its contents are gone.
  damaged.truncate(damaged.size() / 3);
  WriteFile(QString::fromStdString(recordPath_), damaged);
  std::optional<records::RecordError> error;
  // The error is copied out of the handler because the offer below needs it. If opening does not
  // fail, the optional stays empty and the assertion after it says so.
  try {
    records::OpenLocalRecord(recordPath_);
  } catch (const records::RecordError& e) {
    error = e;
  }
  ASSERT_TRUE(error);
  ASSERT_EQ(error->kind(), records::RecordError::Kind::Corrupt);

  // Refused first: both offers are turned down, nothing is restored and the damaged file keeps its
  // bytes.
  answer_ = false;
  EXPECT_FALSE(app::OfferLastBackup(nullptr, *error, recordPath_));
  ASSERT_EQ(questions_.size(), 2) << "the automatic copy, then another one";
  EXPECT_TRUE(questions_[0].contains(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
  EXPECT_TRUE(questions_[0].contains(QStringLiteral("não foi alterado")));
  EXPECT_EQ(Contents(QString::fromStdString(recordPath_)), damaged);

  answer_ = true;
  questions_.clear();
  EXPECT_TRUE(app::OfferLastBackup(nullptr, *error, recordPath_));
  // The offer only puts the copy in place, so the test opens and unlocks the record itself.
  record_ = records::OpenLocalRecord(recordPath_);
  record_->Unlock(kPassphrase);
  EXPECT_EQ(record_->History(patient_).size(), 2u);
  // The name of the file kept aside is not assumed: any other file in the folder with exactly the
  // damaged bytes will do.
  bool keptAside = false;
  for (const QString& name : Files(folder_.path()))
    keptAside = keptAside ||
                (name != QStringLiteral("prontuario.db") && Contents(InFolder(name)) == damaged);
  EXPECT_TRUE(keptAside) << Files(folder_.path()).join(QLatin1Char(' ')).toStdString();
}

// A folder of automatic copies that is gone (an external disk not connected): a message, no copy,
// nothing logged, and the record works.
TEST_F(RecordCopiesTest, AMissingFolderOfAutomaticCopiesIsToldAndNothingElseHappens) {
  // Only the path is made up; the folder is never created.
  const QString gone = InFolder(QStringLiteral("disco-externo"));
  app::SetAutomaticBackupFolder(gone);
  const std::size_t logged = Logged().size();
  app::MakeDailyCopy(nullptr, *record_);
  ASSERT_EQ(stops_.size(), 1);
  EXPECT_TRUE(stops_[0].contains(QStringLiteral("não foi encontrada"))) << stops_[0].toStdString();
  EXPECT_TRUE(stops_[0].contains(gone));
  // The missing folder must not be created in passing, or copies would go to a place the user did
  // not mean.
  EXPECT_FALSE(QFile::exists(gone));
  EXPECT_EQ(Logged().size(), logged);
  EXPECT_EQ(record_->History(patient_).size(), 2u);
}

TEST_F(RecordCopiesTest, ABackupOntoAFullDiskKeepsTheEarlierFile) {
  const QString backup = InFolder(QStringLiteral("copia.db"));
  // Not a real backup, only bytes that can be recognised afterwards.
  WriteFile(backup, "a cópia anterior");
  chosen_ = backup;
  const std::size_t logged = Logged().size();
  {
    // Too small for a copy of the record. The limit ends with the block, before the checks use the
    // record again.
    const test_support::FileSizeLimit full(8192);
    app::BackupRecord(nullptr, *record_);
  }
  ASSERT_EQ(stops_.size(), 1);
  EXPECT_TRUE(stops_[0].contains(QStringLiteral("Não foi possível gravar a cópia de segurança")));
  // The earlier file survives whole, so a failed backup never costs the user the copy they had.
  EXPECT_EQ(Contents(backup), QByteArray("a cópia anterior"));
  EXPECT_EQ(Logged().size(), logged);
  EXPECT_EQ(record_->History(patient_).size(), 2u) << "the record goes on working";
}

}  // namespace
