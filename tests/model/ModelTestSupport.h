#pragma once

#include <cstdint>
#include <string>

#include "model/RiskModel.h"

namespace model_test {

// A small, fast pseudo-random sequence (xorshift64) for the tests that sweep many made-up values:
// the same seed gives the same values on every machine.
class XorShift {
 public:
  explicit XorShift(std::uint64_t seed) : state_(seed) {}
  std::uint64_t operator()() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }

 private:
  std::uint64_t state_;
};

// Puts the store in its start-up state with the given choices and enters the ten scores in
// entry order; '_' in the pattern leaves a factor blank. Returns the last count not given.
inline std::uint8_t EnterScores(RiskModel::FactorStore& store, const std::string& pattern,
                                std::uint8_t country, std::uint8_t group) {
  store.Reset();
  store.SetCountryChoice(country);
  store.SetGroupChoice(group);
  std::uint8_t missing = 0;
  for (std::uint8_t factor = 1; factor <= 10; ++factor) {
    const char c = pattern.at(factor - 1);
    missing = store.SetScore(factor, c == '_' ? std::string(" ") : std::string(1, c));
  }
  return missing;
}

}  // namespace model_test
