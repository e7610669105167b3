// The programs the record's tests run as child processes, through the record's module as the
// program opens it (RecordFiles.h): storing visits while the test kills it or another program
// stores into the same file, and opening a record without the right to write.
//
//   record_sessions store PATH PASSPHRASE PATIENT COUNT   prints "ready", then each visit's key
//                                                         once StoreVisit returned
//   record_sessions unwritable PATH PASSPHRASE PATIENT    as a user whom the folder's and the
//                                                         file's permissions bind (root without
//                                                         its capabilities), opens, unlocks and
//                                                         stores one visit
//   record_sessions fixture PATH                          makes the fixture of the first version
//
// Errors of the record are printed as "refused KIND MESSAGE" (KIND the RecordError::Kind's
// number), with status 3.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <QCoreApplication>

#include "StoreTestSupport.h"
#include "records/Record.h"
#include "records/RecordFiles.h"

namespace {

using records::test::Day;

void Print(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

// Gives up every capability, so that a process of root is bound by permissions as any user is.
bool DropCapabilities() {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  return syscall(SYS_capset, &header, data) == 0;
}

// The visit number `n` of a run: days and scores that vary.
RiskModel::Visit NthVisit(long n) {
  const auto day = std::chrono::sys_days(std::chrono::year_month_day(Day(2020, 1, 1))) +
                   std::chrono::days(n % 2000);
  return records::test::Visit(std::chrono::year_month_day(day), static_cast<char>('0' + n % 3));
}

int Store(const std::string& path, const std::string& passphrase, records::PatientKey patient,
          long count) {
  std::unique_ptr<records::Record> record = records::OpenLocalRecord(path);
  record->Unlock(passphrase);
  Print("ready");
  for (long n = 0; n < count; ++n)
    Print(std::to_string(record->StoreVisit(patient, NthVisit(n))));
  return 0;
}

int Unwritable(const std::string& path, const std::string& passphrase,
               records::PatientKey patient) {
  if (!DropCapabilities()) {
    Print("capabilities kept");
    return 2;
  }
  std::unique_ptr<records::Record> record = records::OpenLocalRecord(path);
  record->Unlock(passphrase);
  record->StoreVisit(patient, NthVisit(0));
  Print("stored");
  return 0;
}

// The record as the first version of its tables wrote it, kept in tests/records/fixtures and
// never made anew: later versions must go on reading it.
int Fixture(const std::string& path) {
  std::unique_ptr<records::Record> record = records::OpenLocalRecord(path);
  Print("recovery key " + record->Create(records::test::kPassphrase));
  records::PatientData rosalina =
      records::test::Patient("Rosalina Fictícia de Exemplo", "52998224725", "898001073005358");
  rosalina.ident = "FX-1";
  rosalina.birth = Day(2016, 2, 29);
  const records::PatientKey first = record->CreatePatient(rosalina);
  const records::PatientKey second = record->CreatePatient(records::test::Patient("Teodoro Ficto"));
  RiskModel::Visit visit = records::test::Visit(Day(2024, 5, 20), '1');
  visit.notes.patient = {"Rosalina Fictícia de Exemplo", "FX-1"};
  visit.notes.dateText = "20/05/2024";
  visit.notes.comments = {"Escova duas vezes ao dia."};
  const records::VisitKey stored = record->StoreVisit(first, visit);
  visit.assessment.scores[0] = "2";
  visit.notes.comments.push_back("Corrigida: experiência de cárie.");
  record->CorrectVisit(stored, visit);
  record->StoreVisit(first, records::test::Visit(Day(2025, 5, 21), '0'));
  record->StoreVisit(second, records::test::Visit(Day(2025, 1, 2), '2', "Dr. Ficto"));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const std::string mode = argc > 1 ? argv[1] : "";
  try {
    if (mode == "store" && argc == 6)
      return Store(argv[2], argv[3], std::atoll(argv[4]), std::atol(argv[5]));
    if (mode == "unwritable" && argc == 5)
      return Unwritable(argv[2], argv[3], std::atoll(argv[4]));
    if (mode == "fixture" && argc == 3)
      return Fixture(argv[2]);
  } catch (const records::RecordError& error) {
    Print("refused " + std::to_string(static_cast<int>(error.kind())) + " " + error.what());
    return 3;
  }
  std::fputs("usage: record_sessions store|unwritable|fixture ...\n", stderr);
  return 2;
}
