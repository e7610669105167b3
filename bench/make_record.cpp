// Makes the record the record's benchmarks read (bench_records): 100,000 fictional patients and
// 500,000 visits by default, through the record itself, so that every row is sealed and logged as
// the program stores it; only the syncing of each write to the disk is left out, to make the
// file in minutes instead of an hour. Beside the file, PATH.chave holds its recovery key, which
// the benchmarks use to unlock without the passphrase's derivation.
//
//   make_record PATH [PATIENTS VISITS]
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FictionalPatients.h"
#include "common/Factors.h"
#include "records/Identifiers.h"
#include "records/SqlRecord.h"
#include "records/SqliteFiles.h"
#include "records/Vault.h"

namespace {

// The last day of a visit: 2026-12-30, in days since 2000-01-01.
constexpr int kLastDay = 9860;

// The passphrase of the benchmarks' record.
constexpr const char* kPassphrase = "senha do prontuário de exemplo";

// A valid CPF: nine digits and their two check digits.
std::string Cpf(bench::FictionalNames& names) {
  std::string digits = names.Digits(9);
  for (int check = 0; check < 2; ++check) {
    int sum = 0;
    const int weight = static_cast<int>(digits.size()) + 1;
    for (std::size_t i = 0; i < digits.size(); ++i)
      sum += (digits[i] - '0') * (weight - static_cast<int>(i));
    const int rest = sum * 10 % 11;
    digits += static_cast<char>('0' + (rest == 10 ? 0 : rest));
  }
  return digits;
}

// A valid provisional CNS (starting with 8): random digits until the check holds.
std::string Cns(bench::FictionalNames& names) {
  for (;;) {
    std::string digits(1, '8');
    digits += names.Digits(14);
    if (records::IsValidCns(digits))
      return digits;
  }
}

std::chrono::year_month_day DayFrom(int daysSince2000) {
  return std::chrono::year_month_day{
      std::chrono::sys_days(std::chrono::year_month_day{
          std::chrono::year{2000}, std::chrono::month{1}, std::chrono::day{1}}) +
      std::chrono::days(daysSince2000)};
}

RiskModel::Visit AVisit(bench::FictionalNames& names, const std::string& patient,
                        std::chrono::year_month_day day) {
  RiskModel::Visit visit;
  for (std::size_t k = 0; k < kFactorCount; ++k)
    visit.assessment.scores[k] =
        std::string(1, static_cast<char>('0' + names.Pick(kFactors[k].maximum + 1)));
  visit.assessment.country = static_cast<std::uint8_t>(1 + names.Pick(3));
  visit.assessment.group = static_cast<std::uint8_t>(1 + names.Pick(3));
  visit.assessment.date = day;
  visit.notes.patient.name = patient;
  visit.notes.examiner = names.Pick(2) == 0 ? "Dra. Examinadora Exemplo" : "Dr. Examinador Exemplo";
  if (names.Pick(3) == 0)
    visit.notes.comments = {"Orientação de higiene e dieta.", "Retorno em seis meses."};
  return visit;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  if (argc != 2 && argc != 4) {
    std::fputs("usage: make_record PATH [PATIENTS VISITS]\n", stderr);
    return 2;
  }
  const std::string path = argv[1];
  const long patients = argc == 4 ? std::atol(argv[2]) : 100000;
  const long visits = argc == 4 ? std::atol(argv[3]) : 500000;
  for (const char* ending : {"", "-wal", "-shm", ".chave"})
    std::filesystem::remove(path + ending);

  try {
    auto record = records::OpenSqliteRecord(path, records::Vault::kDerivationCost);
    auto& sql = dynamic_cast<records::SqlRecord&>(*record);
    QSqlQuery(QSqlDatabase::database(sql.ConnectionName()))
        .exec(QStringLiteral("PRAGMA synchronous = OFF"));
    std::ofstream(path + ".chave") << record->Create(kPassphrase) << "\n";

    bench::FictionalNames names(2027);
    std::vector<records::PatientKey> keys;
    std::vector<std::string> fullNames;
    std::vector<std::chrono::year_month_day> births;
    long leftOut = 0;
    keys.reserve(static_cast<std::size_t>(patients));
    for (long n = 0; static_cast<long>(keys.size()) < patients; ++n) {
      records::PatientData data;
      data.name = names.FullName();
      if (names.Pick(5) != 0)
        data.ident.append("P-").append(std::to_string(100000 + n));
      if (names.Pick(3) == 0)
        data.cpf = Cpf(names);
      if (names.Pick(4) == 0)
        data.cns = Cns(names);
      const std::chrono::year_month_day birth = DayFrom(1800 + names.Pick(5500));  // 2004-2019
      data.birth = birth;
      try {
        keys.push_back(record->CreatePatient(data));
        fullNames.push_back(data.name);
        births.push_back(birth);
      } catch (const records::RecordError&) {
        ++leftOut;  // a CPF or CNS drawn twice: another patient is drawn instead
      }
    }
    for (long n = 0; n < visits; ++n) {
      const std::size_t who = static_cast<std::size_t>(names.Pick(static_cast<int>(keys.size())));
      const int born = static_cast<int>(
          (std::chrono::sys_days(births[who]) - std::chrono::sys_days(DayFrom(0))).count());
      // From the first birthday to the end of 2026.
      const int day = born + 365 + names.Pick(std::max(1, kLastDay - born - 365));
      record->StoreVisit(keys[who], AVisit(names, fullNames[who], DayFrom(day)));
      if (n % 50000 == 0)
        std::printf("%ld visits\n", n), std::fflush(stdout);
    }
    std::printf(
        "%s: %zu patients (%ld drawn again: a number drawn twice), %ld visits; passphrase \"%s\", "
        "recovery key in %s.chave\n",
        path.c_str(), keys.size(), leftOut, visits, kPassphrase, path.c_str());
  } catch (const records::RecordError& error) {
    std::fprintf(stderr, "make_record: %s\n", error.what());
    return 1;
  }
  return 0;
}
