#pragma once

// The server's side of the record's test set (StoreTestSupport.h): built with
// ODONTORISCO_RECORD_ON_SERVER, the same tests run against the private PostgreSQL server. Each
// RecordFolder is then a database of its own on one server the test process shares, its `path`
// the database's name; Sql runs statements on it as the server's superuser, behind the program's
// back as on the file.

#include <cstdint>
#include <memory>
#include <string>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "StoreTestSupport.h"
#include "records/Record.h"
#include "records/ServerRecord.h"
#include "records/Vault.h"
#include "support/PrivatePostgres.h"

namespace records::test {

inline PrivatePostgres& SharedServer() {
  static PrivatePostgres server;
  return server;
}

// The record in the database named `database`, at Argon2id's least cost.
inline std::unique_ptr<Record> OpenCheap(const std::string& database) {
  return OpenPostgresRecord(SharedServer().Socket(database), "", Vault::kCheapestDerivation);
}

// Who the record says stored a row: the server's login role (the tests' superuser).
inline std::string StoredBy() {
  return PrivatePostgres::kSuperuser;
}

// The record's vault, for the tests of the keys' wiping.
inline const Vault& VaultOf(Record& record) {
  return dynamic_cast<ServerRecord&>(record).VaultForTest();
}

struct RecordFolder {
  QTemporaryDir folder;  // for the files a test writes beside the record
  std::string path = SharedServer().NewDatabase();

  std::string File(const char* name) const {
    return folder.filePath(QString::fromUtf8(name)).toStdString();
  }
  std::unique_ptr<Record> Created() const {
    std::unique_ptr<Record> record = OpenCheap(path);
    record->Create(kPassphrase);
    return record;
  }
  std::unique_ptr<Record> Unlocked() const {
    std::unique_ptr<Record> record = OpenCheap(path);
    record->Unlock(kPassphrase);
    return record;
  }
};

// Runs statements as the superuser; the first column of the last row, or the error.
inline std::string Sql(const std::string& database, const std::string& statements) {
  std::string output;
  if (!SharedServer().Sql(statements, &output, database))
    return "error: " + SharedServer().Log();
  const std::string last = output.substr(output.rfind('\n') + 1);
  return last.substr(0, last.find('|'));
}

// The SQL that gives a bytes column as upper-case hexadecimal digits, and bytes written so.
inline std::string HexOf(const std::string& column) {
  return "upper(encode(" + column + ", 'hex'))";
}
inline std::string BytesOfHex(const std::string& hex) {
  return "decode('" + hex + "', 'hex')";
}

// Flips one byte of a row's sealed value, in place.
inline void FlipSealedByte(const std::string& database, const char* table, std::int64_t key,
                           int offset) {
  const std::string at = std::to_string(offset);
  Sql(database, std::string("UPDATE ") + table + " SET sealed = set_byte(sealed, " + at +
                    ", get_byte(sealed, " + at + ") # 1) WHERE key = " + std::to_string(key));
}

}  // namespace records::test
