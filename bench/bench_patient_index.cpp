// The Pacientes list's search over 100,000 fictional patients: each keystroke of a six-letter
// search (the whole Find, from the typed text to the ordered positions the list shows), typed as
// a name without its accents and as CPF digits; building the index from the whole list, as when
// the record is unlocked; and one patient added to it.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "FictionalPatients.h"
#include "records/PatientIndex.h"

namespace {

constexpr std::size_t kPatients = 100000;

const records::PatientIndex& Index() {
  static const records::PatientIndex index = [] {
    records::PatientIndex made;
    made.PutAll(bench::FictionalPatients(kPatients, 2027));
    return made;
  }();
  return index;
}

// The search typed so far: the first `range(0)` characters (not bytes) of the text.
void Keystroke(benchmark::State& state, std::string_view typed) {
  const records::PatientIndex& index = Index();
  std::size_t end = 0;
  for (auto characters = state.range(0); characters > 0 && end < typed.size(); --characters)
    do
      ++end;
    while (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0U) == 0x80U);
  const std::string sofar(typed.substr(0, end));
  std::size_t found = 0;
  for (auto _ : state) {
    const auto positions = index.Find(sofar);
    found = positions.size();
    benchmark::DoNotOptimize(positions.data());
  }
  state.counters["found"] = static_cast<double>(found);
}

void BM_KeystrokeName(benchmark::State& state) {
  Keystroke(state, "marile");
}
BENCHMARK(BM_KeystrokeName)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

void BM_KeystrokeNameAccented(benchmark::State& state) {
  Keystroke(state, "Marilé");
}
BENCHMARK(BM_KeystrokeNameAccented)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

void BM_KeystrokeCpfDigits(benchmark::State& state) {
  Keystroke(state, "529.98");
}
BENCHMARK(BM_KeystrokeCpfDigits)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);

void BM_EmptySearch(benchmark::State& state) {
  Keystroke(state, "");
}
BENCHMARK(BM_EmptySearch)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_BuildIndex(benchmark::State& state) {
  const auto lines = bench::FictionalPatients(kPatients, 2027);
  for (auto _ : state) {
    state.PauseTiming();
    auto copy = lines;
    records::PatientIndex index;
    state.ResumeTiming();
    index.PutAll(std::move(copy));
    benchmark::DoNotOptimize(index.Size());
  }
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PutOnePatient(benchmark::State& state) {
  records::PatientIndex index;
  index.PutAll(bench::FictionalPatients(kPatients, 2027));
  records::PatientLine line;
  line.name = "Maria Nova Inventada";
  line.key = 1'000'000;
  for (auto _ : state) {
    ++line.key;
    index.Put(line);
  }
  state.counters["patients"] = static_cast<double>(index.Size());
}
BENCHMARK(BM_PutOnePatient)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
