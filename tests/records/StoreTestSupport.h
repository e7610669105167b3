#pragma once

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include <QString>
#include <QTemporaryDir>

#include "model/Patient.h"
#include "records/PatientData.h"
#include "records/Record.h"
#include "records/SqliteFiles.h"
#include "records/Vault.h"

// What the tests of the record's store share: a record in a temporary folder, fictional patients
// and visits, and the file's bytes and rows read behind the record's back.
namespace records::test {

inline constexpr std::string_view kPassphrase = "cavalo azul do consultório";

inline std::chrono::year_month_day Day(int year, unsigned month, unsigned day) {
  return std::chrono::year_month_day{std::chrono::year{year}, std::chrono::month{month},
                                     std::chrono::day{day}};
}

// A record at Argon2id's least cost, so that tests create and unlock quickly.
inline std::unique_ptr<Record> OpenCheap(const std::string& path) {
  return OpenSqliteRecord(path, Vault::kCheapestDerivation);
}

// A folder of its own with the path of a record in it.
struct RecordFolder {
  QTemporaryDir folder;
  std::string path = folder.filePath(QStringLiteral("prontuario.db")).toStdString();

  std::string File(const char* name) const {
    return folder.filePath(QString::fromUtf8(name)).toStdString();
  }
  // A new record, created and unlocked.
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

inline PatientData Patient(std::string name, std::string cpf = {}, std::string cns = {}) {
  PatientData data;
  data.name = std::move(name);
  data.cpf = std::move(cpf);
  data.cns = std::move(cns);
  return data;
}

// A visit whose scores are all `score` ('0', '1' or '2': digits every scale holds), both choices
// made.
inline RiskModel::Visit Visit(std::chrono::year_month_day day, char score = '1',
                              std::string examiner = "Dra. Examinadora Fictícia") {
  RiskModel::Visit visit;
  for (std::string& text : visit.assessment.scores)
    text = std::string(1, score);
  visit.assessment.country = 1;
  visit.assessment.group = 2;
  visit.assessment.date = day;
  visit.notes.examiner = std::move(examiner);
  return visit;
}

inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs statements on the file directly (making it when missing), as someone with the file but not
// the program would; the first column of the last row, or the error.
inline std::string Sql(const std::string& path, const std::string& statements) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  std::string last;
  char* error = nullptr;
  const int code = sqlite3_exec(
      db, statements.c_str(),
      [](void* out, int columns, char** values, char**) {
        if (columns > 0)
          *static_cast<std::string*>(out) = values[0] != nullptr ? values[0] : "NULL";
        return 0;
      },
      &last, &error);
  if (code != SQLITE_OK) {
    last = std::string("error: ") + (error != nullptr ? error : sqlite3_errstr(code));
    sqlite3_free(error);
  }
  sqlite3_close(db);
  return last;
}

// Flips one byte of a row's sealed value, in place.
inline void FlipSealedByte(const std::string& path, const char* table, std::int64_t key,
                           int offset) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_blob* blob = nullptr;
  if (sqlite3_blob_open(db, "main", table, "sealed", key, 1, &blob) == SQLITE_OK) {
    unsigned char byte = 0;
    sqlite3_blob_read(blob, &byte, 1, offset);
    byte ^= 0x01;
    sqlite3_blob_write(blob, &byte, 1, offset);
    sqlite3_blob_close(blob);
  }
  sqlite3_close(db);
}

}  // namespace records::test
