// One chair of the clinic, as a process of its own, for the tests and the load benchmark of the
// record on the server:
//
//   server_chair open SOCKET_FOLDER PORT DATABASE
//       opens the record (migrating the database under the advisory lock) and closes it.
//   server_chair store SOCKET_FOLDER PORT DATABASE PASSPHRASE PATIENT COUNT
//       opens and unlocks the record, prints "ready", waits for a line on its standard input (so
//       that all chairs start at once), then stores
//       COUNT visits for the patient, printing for each "<key> <microseconds>" once stored, or
//       "lost <microseconds>" when the store failed.
//
// Exits 0 when everything it was asked ran, 1 otherwise (the error on standard error).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include <QCoreApplication>

#include "model/Patient.h"
#include "records/Record.h"
#include "records/ServerRecord.h"
#include "records/Vault.h"

namespace {

records::ServerSettings SettingsFrom(char** argv) {
  records::ServerSettings server;
  server.host = argv[2];
  server.port = std::atoi(argv[3]);
  server.database = argv[4];
  server.user = "postgres";
  return server;
}

RiskModel::Visit NumberedVisit(int number) {
  RiskModel::Visit visit;
  for (std::string& text : visit.assessment.scores)
    text = std::string(1, static_cast<char>('0' + number % 2));
  visit.assessment.country = 1;
  visit.assessment.group = 2;
  visit.assessment.date = std::chrono::year_month_day{
      std::chrono::year{2025}, std::chrono::month{1 + static_cast<unsigned>(number % 12)},
      std::chrono::day{1 + static_cast<unsigned>(number % 28)}};
  visit.notes.examiner = "Cadeira de teste";
  visit.notes.comments = {"visita " + std::to_string(number)};
  return visit;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const std::string mode = argc > 1 ? argv[1] : "";
  try {
    if (mode == "open" && argc == 5) {
      records::OpenPostgresRecord(SettingsFrom(argv), "", records::Vault::kCheapestDerivation);
      return 0;
    }
    if (mode == "store" && argc == 8) {
      auto record =
          records::OpenPostgresRecord(SettingsFrom(argv), "", records::Vault::kCheapestDerivation);
      record->Unlock(argv[5]);
      const records::PatientKey patient = std::atoll(argv[6]);
      const int count = std::atoi(argv[7]);
      std::cout << "ready\n" << std::flush;
      std::string go;
      std::getline(std::cin, go);
      int failures = 0;
      for (int i = 0; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        std::string stored;
        try {
          stored = std::to_string(record->StoreVisit(patient, NumberedVisit(i)));
        } catch (const records::RecordError& error) {
          stored = "lost";
          ++failures;
          std::cerr << error.what() << '\n';
        }
        const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - start);
        std::cout << stored << ' ' << took.count() << '\n';
      }
      std::cout.flush();
      return failures == 0 ? 0 : 1;
    }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  std::cerr << "usage: server_chair open|store ...\n";
  return 2;
}
