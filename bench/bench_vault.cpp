// The record's keys: one unlock with the passphrase (one Argon2id derivation at the cost the
// record is created with, Vault::kDerivationCost, meant to take about half a second) and with
// the recovery key; sealing and opening one patient's data; and what the search needs after an
// unlock: 100,000 patients' sealed data opened and put in the index.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "FictionalPatients.h"
#include "records/PatientIndex.h"
#include "records/Vault.h"

namespace {

constexpr std::string_view kPassphrase = "o sorriso da Ana Fictícia";

struct Made {
  records::Vault vault;
  records::WrappedKeys keys;
  std::string recoveryKey = vault.Create(kPassphrase, keys);
};

Made& Record() {
  static Made made;
  return made;
}

void BM_UnlockWithPassphrase(benchmark::State& state) {
  Made& made = Record();
  for (auto _ : state)
    benchmark::DoNotOptimize(made.vault.Unlock(kPassphrase, made.keys));
  state.counters["MiB"] = static_cast<double>(made.keys.memLimit >> 20);
  state.counters["passes"] = static_cast<double>(made.keys.opsLimit);
}
BENCHMARK(BM_UnlockWithPassphrase)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

void BM_UnlockWithRecoveryKey(benchmark::State& state) {
  Made& made = Record();
  for (auto _ : state)
    benchmark::DoNotOptimize(made.vault.UnlockWithRecoveryKey(made.recoveryKey, made.keys));
}
BENCHMARK(BM_UnlockWithRecoveryKey)->Unit(benchmark::kMicrosecond);

// A patient's data as the record might seal it: about 120 bytes.
std::string PatientText(const records::PatientLine& line) {
  std::string text = line.name;
  text.append("\x1f").append(line.ident).append("\x1f").append(line.cpf).append("\x1f");
  text.append(line.cns).append("\x1f").append("2015-03-14");
  return text;
}

void BM_SealPatient(benchmark::State& state) {
  Made& made = Record();
  made.vault.Unlock(kPassphrase, made.keys);
  const auto lines = bench::FictionalPatients(1, 7);
  const std::string text = PatientText(lines[0]);
  for (auto _ : state)
    benchmark::DoNotOptimize(made.vault.Seal(text, "patient:1"));
}
BENCHMARK(BM_SealPatient)->Unit(benchmark::kMicrosecond);

void BM_OpenAndIndex100000Patients(benchmark::State& state) {
  constexpr std::size_t kPatients = 100000;
  Made& made = Record();
  made.vault.Unlock(kPassphrase, made.keys);
  std::vector<records::Bytes> sealed;
  std::vector<std::string> identities;
  std::vector<records::PatientLine> lines = bench::FictionalPatients(kPatients, 2027);
  for (const records::PatientLine& line : lines) {
    identities.push_back(std::string("patient:").append(std::to_string(line.key)));
    sealed.push_back(made.vault.Seal(PatientText(line), identities.back()));
  }
  for (auto _ : state) {
    std::vector<records::PatientLine> opened;
    opened.reserve(kPatients);
    for (std::size_t i = 0; i < kPatients; ++i) {
      const std::string text = made.vault.Open(sealed[i], identities[i]).value_or("");
      records::PatientLine line;
      line.key = lines[i].key;
      line.name = text.substr(0, text.find('\x1f'));
      line.ident = lines[i].ident;
      line.cpf = lines[i].cpf;
      line.cns = lines[i].cns;
      opened.push_back(std::move(line));
    }
    records::PatientIndex index;
    index.PutAll(std::move(opened));
    benchmark::DoNotOptimize(index.Size());
  }
}
BENCHMARK(BM_OpenAndIndex100000Patients)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
