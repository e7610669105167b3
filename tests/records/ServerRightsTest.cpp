// The clinic's server as packaging/odontorisco-servidor.sql makes it: a member of the clinic's
// group stores patients, visits, corrections and log entries, and can never change or remove a
// stored visit or log entry, not even after a mistaken grant.
#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include "model/Patient.h"
#include "records/Record.h"
#include "records/ServerConnection.h"
#include "records/ServerRecord.h"
#include "records/Vault.h"
#include "support/PrivatePostgres.h"

namespace {

// ODONTORISCO_SOURCE_DIR comes from the build, so the script is found whatever directory the tests
// run from.
const std::filesystem::path kScript =
    std::filesystem::path(ODONTORISCO_SOURCE_DIR) / "packaging" / "odontorisco-servidor.sql";

// One server and its database "clinica" serve the whole suite, so what a test stores stays there
// for the next. Each test therefore keeps to its own keys and log sequences (patients 11, 31 and
// 51; entries 1, 2, and 3 with 4), and a new test needs numbers of its own.
class ServerRightsTest : public ::testing::Test {
 protected:
  // Setup failures are only recorded here, in Running() and scriptRan_; SetUp turns them into a
  // failure of each test, with the server's log.
  static void SetUpTestSuite() {
    server_ = new PrivatePostgres();
    if (!server_->Running())
      return;
    // The script runs while connected to "postgres", and its variable `banco` names the database
    // it sets up, here "clinica".
    scriptRan_ = server_->SqlFile(kScript, "postgres", {QStringLiteral("banco=clinica")});
    // The && stops at the first failure: ana can only be created once the script has made the
    // group she joins. bruno may log in to the server but belongs to no group.
    scriptRan_ =
        scriptRan_ &&
        server_->Sql("CREATE ROLE ana LOGIN IN ROLE odontorisco_clinica", nullptr, "clinica") &&
        server_->Sql("CREATE ROLE bruno LOGIN", nullptr, "clinica");
  }
  static void TearDownTestSuite() {
    // Qt keeps connections by name, and these are named after their roles. They go before the
    // server they lead to is deleted.
    QSqlDatabase::removeDatabase("ana");
    QSqlDatabase::removeDatabase("bruno");
    delete server_;
    server_ = nullptr;
  }

  // A fatal failure in SetUp makes GoogleTest skip the test's body, so no test runs against a
  // server that is half set up.
  void SetUp() override {
    ASSERT_TRUE(server_->Running()) << server_->Log();
    ASSERT_TRUE(scriptRan_) << server_->Log();
  }

  // A connection as the role, through the socket.
  static QSqlDatabase As(const char* role) {
    // The role is also the connection's name, so the tests share ana's one session. Anything a
    // test sets on that session, such as a role, has to be undone before it ends.
    if (QSqlDatabase::contains(role))
      return QSqlDatabase::database(role);
    return records::OpenServerConnection(server_->Socket("clinica", role), "", role);
  }
  // Runs the statement; its error's text, empty when it ran.
  static std::string Run(const QSqlDatabase& database, const std::string& sql) {
    QSqlQuery query(database);
    if (query.exec(QString::fromStdString(sql)))
      return {};
    const std::string text = query.lastError().databaseText().toStdString();
    // Callers read an empty string as success, so an error that carries no text must still give
    // something.
    return text.empty() ? std::string("refused") : text;
  }
  // Reads through the server's own helper and not through a role's connection, so the member's
  // rights have no part in what is seen. A failed query shows only in the value compared.
  static std::string Scalar(const std::string& sql) {
    std::string output;
    server_->Sql(sql, &output, "clinica");
    return output;
  }

  static inline PrivatePostgres* server_ = nullptr;
  static inline bool scriptRan_ = false;
};

TEST_F(ServerRightsTest, AMemberStoresButNeverRewritesAVisitOrALogEntry) {
  const QSqlDatabase ana = As("ana");
  // In SQL the value reads '\x01', PostgreSQL's hexadecimal form for the single byte 01. The
  // values follow the table's column order.
  ASSERT_EQ(Run(ana, "INSERT INTO patients VALUES (11, '\\x01', NULL, NULL, 100, 'ana')"), "");
  ASSERT_EQ(Run(ana, "INSERT INTO visits VALUES (21, 11, NULL, '\\x02', 100, 'ana')"), "");
  // A correction is an insert too.
  ASSERT_EQ(Run(ana, "INSERT INTO visits VALUES (22, 11, 21, '\\x03', 101, 'ana')"), "");
  // The 5 is the entry's `what`; it is read back at the end to show that the attempted change to 1
  // had no effect.
  ASSERT_EQ(Run(ana, "INSERT INTO access_log VALUES (1, 100, 'ana', 5, 11, '\\x04')"), "");
  EXPECT_EQ(Run(ana, "SELECT count(*) FROM visits"), "");

  // Visit 22 is the one to delete because no other row corrects it, so a link between visits can't
  // be the reason for the refusal. CASCADE likewise rules out a refusal over foreign keys alone.
  for (const char* statement : {
           "UPDATE visits SET sealed = '\\x05' WHERE key = 21",
           "DELETE FROM visits WHERE key = 22",
           "TRUNCATE visits CASCADE",
           "UPDATE access_log SET what = 1",
           "DELETE FROM access_log",
           "TRUNCATE access_log",
           "UPDATE patients SET sealed = '\\x05'",
           "DELETE FROM patients",
           "DROP TABLE access_log",
           "CREATE TABLE shadow (a INTEGER)",
       }) {
    EXPECT_NE(Run(ana, statement), "") << statement;
  }
  // Gives key:bytes pairs in key order, so the two inserts must still read 21:02 and 22:03. The
  // filter on patient 11 keeps other tests' visits out.
  EXPECT_EQ(Scalar("SELECT string_agg(key || ':' || encode(sealed, 'hex'), ',' ORDER BY key) "
                   "FROM visits WHERE patient = 11"),
            "21:02,22:03");
  EXPECT_EQ(Scalar("SELECT what FROM access_log WHERE sequence = 1"), "5");
}

// Rights alone can't pass this test: the grant lifts them for the member, and a superuser isn't
// held by them at all. The refusal has to come from the tables themselves.
TEST_F(ServerRightsTest, EvenAMistakenGrantOrTheSuperuserCannotRewriteHistory) {
  const QSqlDatabase ana = As("ana");
  ASSERT_EQ(Run(ana, "INSERT INTO patients VALUES (31, '\\x01', NULL, NULL, 100, 'ana')"), "");
  ASSERT_EQ(Run(ana, "INSERT INTO visits VALUES (41, 31, NULL, '\\x02', 100, 'ana')"), "");
  ASSERT_EQ(Run(ana, "INSERT INTO access_log VALUES (2, 100, 'ana', 5, 31, '\\x04')"), "");
  // The grant goes to the group, and ana has it through her membership.
  ASSERT_TRUE(server_->Sql("GRANT UPDATE, DELETE ON visits, access_log TO odontorisco_clinica",
                           nullptr, "clinica"));
  for (const char* statement :
       {"UPDATE visits SET sealed = '\\x05' WHERE key = 41", "DELETE FROM visits WHERE key = 41",
        "UPDATE access_log SET what = 1 WHERE sequence = 2",
        "DELETE FROM access_log WHERE sequence = 2"}) {
    // With the grant in place "permission denied" is no longer the expected answer, so the text is
    // checked for the database's own message.
    const std::string refused = Run(ana, statement);
    EXPECT_NE(refused.find("não permite alterar"), std::string::npos)
        << statement << ": " << refused;
    EXPECT_FALSE(server_->Sql(statement, nullptr, "clinica")) << "superuser: " << statement;
  }
  // The first test expects a member without this grant, so it must not outlast the test. The loop
  // above uses EXPECT, which lets a failure there still reach this line.
  ASSERT_TRUE(server_->Sql("REVOKE UPDATE, DELETE ON visits, access_log FROM odontorisco_clinica",
                           nullptr, "clinica"));
  EXPECT_EQ(Scalar("SELECT encode(sealed, 'hex') FROM visits WHERE key = 41"), "02");
  EXPECT_EQ(Scalar("SELECT count(*) FROM access_log WHERE sequence = 2"), "1");
}

// Each insert claims the name 'diretor' and succeeds, yet 'ana' is read back: the server replaces
// the name given and does not refuse the row.
TEST_F(ServerRightsTest, TheLogAndTheRowsNameTheLoginRoleWhateverTheChairSays) {
  const QSqlDatabase ana = As("ana");
  ASSERT_EQ(Run(ana, "INSERT INTO patients VALUES (51, '\\x01', NULL, NULL, 100, 'diretor')"), "");
  ASSERT_EQ(Run(ana, "INSERT INTO visits VALUES (61, 51, NULL, '\\x02', 100, 'diretor')"), "");
  ASSERT_EQ(Run(ana, "INSERT INTO access_log VALUES (3, 100, 'diretor', 5, 51, '\\x04')"), "");
  // Taking on the group's own role changes current_user, not the login role recorded.
  ASSERT_EQ(Run(ana, "SET ROLE odontorisco_clinica"), "");
  // If the server recorded current_user, this entry would bear the group's name and not ana's.
  ASSERT_EQ(Run(ana, "INSERT INTO access_log VALUES (4, 101, 'diretor', 1, NULL, '\\x05')"), "");
  // Later tests reuse this connection and would otherwise go on as the group's role.
  ASSERT_EQ(Run(ana, "RESET ROLE"), "");
  EXPECT_EQ(Scalar("SELECT stored_by FROM patients WHERE key = 51"), "ana");
  EXPECT_EQ(Scalar("SELECT stored_by FROM visits WHERE key = 61"), "ana");
  EXPECT_EQ(Scalar("SELECT string_agg(who, ',' ORDER BY sequence) FROM access_log "
                   "WHERE sequence IN (3, 4)"),
            "ana,ana");
}

// The program itself as a member of the group, on the script's database: it opens the record
// without creating anything, stores and corrects, and the log's chain holds with the server
// writing the role's name.
TEST_F(ServerRightsTest, TheProgramWorksAsAMemberOfTheGroup) {
  // A database apart from "clinica", whose log holds made-up hashes such as \x04 that no chain
  // check would accept. Roles belong to the whole server, so the script runs here with the group
  // already present.
  const std::string database = "clinica_programa";
  ASSERT_TRUE(server_->SqlFile(kScript, "postgres",
                               {QStringLiteral("banco=") + QString::fromStdString(database)}));
  ASSERT_TRUE(
      server_->Sql("CREATE ROLE carla LOGIN IN ROLE odontorisco_clinica", nullptr, database));
  const records::ServerSettings carla = server_->Socket(database, "carla");
  const std::string_view passphrase = "cavalo azul do consultório";
  // The record that creates is dropped at the end of this statement; the next one has to unlock
  // from what the database holds.
  records::OpenPostgresRecord(carla, "", records::Vault::kCheapestDerivation)->Create(passphrase);
  auto record = records::OpenPostgresRecord(carla, "", records::Vault::kCheapestDerivation);
  record->Unlock(passphrase);
  records::PatientData patient;
  patient.name = "Vera Fictícia";
  const records::PatientKey key = record->CreatePatient(patient);
  RiskModel::Visit visit;
  // StoreVisit refuses a visit with a choice left open, so the scores, country, group and date are
  // all filled in.
  for (std::string& text : visit.assessment.scores)
    text = "1";
  visit.assessment.country = 1;
  visit.assessment.group = 2;
  visit.assessment.date = std::chrono::year_month_day{std::chrono::year{2026},
                                                      std::chrono::month{5}, std::chrono::day{4}};
  const records::VisitKey first = record->StoreVisit(key, visit);
  visit.assessment.scores[0] = "2";
  record->CorrectVisit(first, visit);

  // An entry's hash covers its `who`, so the chain holds only if the name the program hashed is
  // the one the server wrote.
  EXPECT_TRUE(record->CheckLog().intact);
  for (const records::LogEntry& entry : record->AccessLog())
    EXPECT_EQ(entry.who, "carla");
  const std::vector<records::HistoryEntry> history = record->History(key);
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0].latest.storedBy, "carla");
  EXPECT_EQ(history[0].versions, 2);
}

// The script's tables are the program's own: the same columns, types, constraints, indexes and
// schema version as the migrations make on a database of their own.
TEST_F(ServerRightsTest, TheScriptMakesTheTablesTheMigrationsMake) {
  const std::string migrated = server_->NewDatabase();
  ASSERT_FALSE(migrated.empty());
  // Opened only for its effect, which is to make the tables by the migrations; the record returned
  // is dropped at once.
  records::OpenPostgresRecord(server_->Socket(migrated), "", records::Vault::kCheapestDerivation);
  // Each column, constraint and index becomes one line of text, sorted so that the order of
  // creation doesn't matter. Without coalesce a column with no default would give a NULL line,
  // which string_agg skips, and a difference there would go unseen.
  const std::string catalog =
      "SELECT string_agg(line, E'\\n' ORDER BY line) FROM ("
      " SELECT table_name || '.' || column_name || ' ' || data_type || ' ' || is_nullable ||"
      "   ' ' || coalesce(column_default, '') AS line"
      "   FROM information_schema.columns WHERE table_schema = 'public'"
      " UNION ALL SELECT conrelid::regclass || ' ' || pg_get_constraintdef(oid)"
      "   FROM pg_constraint WHERE connamespace = 'public'::regnamespace"
      " UNION ALL SELECT indexdef FROM pg_indexes WHERE schemaname = 'public'"
      " UNION ALL SELECT 'version ' || version FROM schema_version) AS lines";
  std::string made;
  std::string scripted;
  ASSERT_TRUE(server_->Sql(catalog, &made, migrated));
  ASSERT_TRUE(server_->Sql(catalog, &scripted, "clinica"));
  // Two empty catalogs would also be equal; this known line shows that the query really saw the
  // tables.
  EXPECT_NE(made.find("visits.corrects bigint YES"), std::string::npos) << made;
  EXPECT_EQ(scripted, made);
}

TEST_F(ServerRightsTest, ARoleOutsideTheGroupIsRefused) {
  // A catch in place of EXPECT_THROW, because both the error's kind and its message, which must
  // name the user, are checked.
  try {
    As("bruno");
    ADD_FAILURE() << "a role outside the clinic's group connected";
  } catch (const records::RecordError& error) {
    EXPECT_EQ(error.kind(), records::RecordError::Kind::ServerAway);
    EXPECT_NE(std::string(error.what()).find("recusou o usuário \"bruno\""), std::string::npos)
        << error.what();
  }
}

}  // namespace
