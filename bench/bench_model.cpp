// ComputeSectors in the six-byte format side by side with the same computation in double.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "model/ComputeSectors.h"
#include "model/Simulation.h"

namespace {

using namespace RiskModel;

// Reads index as a mixed-radix number with position 0 as the lowest digit, so every index from 0
// to kScoreSets - 1 gives a different score set. The round callable turns each int digit into
// Real.
template <class Real, class Round>
BasicNormalisedScores<Real> ScoresFromIndex(int index, Round round) {
  // Runs through every complete score set: 0-3 for most positions, 0-2 for two of them.
  BasicNormalisedScores<Real> scores{};
  for (int p = 0; p < 10; ++p) {
    // The factor constants count from 1 and p from 0, hence p + 1. With range 4 at two successive
    // positions, a remaining index of 6 gives 2, then 1.
    const int range = (p + 1 == kRelatedDiseases || p + 1 == kBufferCapacity) ? 3 : 4;
    scores[p] = round(index % range);
    index /= range;
  }
  return scores;
}

// Eight positions with four values and two with three: 65536 * 9 = 589824.
constexpr int kScoreSets = 589824;

void BM_ComputeSectorsSixByte(benchmark::State& state) {
  SectorQuantities q{};
  int index = 0;
  for (auto _ : state) {
    const auto scores = ScoresFromIndex<SixByteReal>(index, SixByteReal::Exact);
    benchmark::DoNotOptimize(ComputeSectors(scores, SixByteReal::Round(10), q));
    // 7919 shares no factor with kScoreSets, so the stride visits every set before repeating one.
    index = (index + 7919) % kScoreSets;
  }
}
BENCHMARK(BM_ComputeSectorsSixByte);

void BM_ComputeSectorsDouble(benchmark::State& state) {
  BasicSectorQuantities<double> q{};
  int index = 0;
  for (auto _ : state) {
    const auto scores = ScoresFromIndex<double>(index, [](int v) { return double(v); });
    benchmark::DoNotOptimize(ComputeSectorsInDouble(scores, 10.0, q));
    // The same stride as in the six-byte benchmark, so both time the same sequence of sets,
    // decoding included.
    index = (index + 7919) % kScoreSets;
  }
}
BENCHMARK(BM_ComputeSectorsDouble);

// The exhaustive sweep: all complete score sets under all nine adjustment pairs.
constexpr int kSums[9] = {10, 15, 7, 15, 20, 12, 8, 13, 5};

void BM_ExhaustiveSweepSixByte(benchmark::State& state) {
  SectorQuantities q{};
  for (auto _ : state) {
    double checksum = 0;
    for (int sum : kSums) {
      const SixByteReal adjustment = SixByteReal::Exact(sum);
      for (int index = 0; index < kScoreSets; ++index) {
        const auto scores = ScoresFromIndex<SixByteReal>(index, SixByteReal::Exact);
        checksum += ComputeSectors(scores, adjustment, q).Chance;
      }
    }
    // Summing every Chance into a used value keeps the compiler from dropping the calls.
    benchmark::DoNotOptimize(checksum);
  }
}
// One iteration already makes 9 * 589824 = 5308416 calls, so the count is fixed.
BENCHMARK(BM_ExhaustiveSweepSixByte)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ExhaustiveSweepDouble(benchmark::State& state) {
  BasicSectorQuantities<double> q{};
  for (auto _ : state) {
    double checksum = 0;
    for (int sum : kSums) {
      for (int index = 0; index < kScoreSets; ++index) {
        const auto scores = ScoresFromIndex<double>(index, [](int v) { return double(v); });
        checksum += ComputeSectorsInDouble(scores, sum, q).Chance;
      }
    }
    benchmark::DoNotOptimize(checksum);
  }
}
BENCHMARK(BM_ExhaustiveSweepDouble)->Unit(benchmark::kMillisecond)->Iterations(3);

// Rows as a spreadsheet of children gives them: every score drawn from its scale, one in forty
// not given, the choices drawn from 1..3; each row through ResultFor, as the batch run takes it.
void BM_ResultForRandomRows(benchmark::State& state) {
  struct Row {
    ScoreNumbers scores;
    std::uint8_t country, group;
  };
  std::mt19937 random(2026);
  std::vector<Row> rows(1 << 16);
  for (Row& row : rows) {
    for (std::size_t entry = 0; entry < row.scores.size(); ++entry)
      if (random() % 40 != 0)
        row.scores[entry] =
            static_cast<int>(random() % static_cast<unsigned>(kFactors[entry].maximum + 1));
    row.country = static_cast<std::uint8_t>(random() % 3 + 1);
    row.group = static_cast<std::uint8_t>(random() % 3 + 1);
  }
  std::size_t i = 0;
  for (auto _ : state) {
    const Row& row = rows[i++ % rows.size()];
    benchmark::DoNotOptimize(ResultFor(row.scores, row.country, row.group));
  }
}
BENCHMARK(BM_ResultForRandomRows);

}  // namespace

BENCHMARK_MAIN();
