// A clinic's list of fictional patients for the record's benchmarks: Brazilian-sounding names made
// from syllables (accents, cedillas, tildes, particles such as "da" and "dos"), identifications,
// and CPF and CNS numbers for some of them. The same seed gives the same list.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "records/PatientIndex.h"

namespace bench {

class FictionalNames {
 public:
  explicit FictionalNames(std::uint32_t seed) : random_(seed) {}

  // A given name of two or three syllables, e.g. "Mariléia", "Joãoto", "Benedina".
  std::string GivenName() {
    std::string name;
    const int syllables = 2 + Pick(2);
    for (int i = 0; i < syllables; ++i)
      name += i + 1 == syllables ? Of(kLastSyllables) : Of(kSyllables);
    Capitalise(name);
    return name;
  }

  // A family name: syllables and one of the usual endings ("-eira", "-ção", "-ões"), e.g.
  // "Carvalheira", "Bentão".
  std::string FamilyName() {
    std::string name;
    const int syllables = 1 + Pick(2);
    for (int i = 0; i < syllables; ++i)
      name += Of(kSyllables);
    name += Of(kFamilyEndings);
    Capitalise(name);
    return name;
  }

  // Two given names at most, then one to three family names, some joined by a particle.
  std::string FullName() {
    std::string name = GivenName();
    if (Pick(2) == 0)
      name.append(" ").append(GivenName());
    const int families = 1 + Pick(3);
    for (int i = 0; i < families; ++i) {
      if (Pick(3) == 0)
        name.append(" ").append(Of(kParticles));
      name.append(" ").append(FamilyName());
    }
    return name;
  }

  std::string Digits(std::size_t count) {
    std::string digits;
    for (std::size_t i = 0; i < count; ++i)
      digits += static_cast<char>('0' + Pick(10));
    return digits;
  }

  int Pick(int below) { return static_cast<int>(random_() % static_cast<std::uint32_t>(below)); }

 private:
  template <std::size_t N>
  std::string_view Of(const std::array<std::string_view, N>& table) {
    return table[static_cast<std::size_t>(Pick(static_cast<int>(N)))];
  }

  // Upper case for the first letter, an ASCII one or one of Latin-1's two-byte letters.
  static void Capitalise(std::string& name) {
    if (name[0] >= 'a' && name[0] <= 'z')
      name[0] = static_cast<char>(name[0] - 'a' + 'A');
    else if (name.size() > 1 && static_cast<unsigned char>(name[0]) == 0xC3)
      name[1] = static_cast<char>(name[1] - 0x20);
  }

  static constexpr std::array<std::string_view, 40> kSyllables = {
      "ma", "ri", "jo",  "se",   "an", "to", "fran", "cis", "ca", "lu", "ci",   "be", "ne", "di",
      "ro", "sa", "gui", "lher", "ra", "fa", "el",   "ju",  "li", "vi", "tó",   "ré", "gi", "ne",
      "ân", "gé", "lo",  "co",   "da", "mi", "go",   "ta",  "ce", "cí", "quei", "ço"};
  static constexpr std::array<std::string_view, 24> kLastSyllables = {
      "a",    "o",   "na",  "no",   "ão",  "ne",  "la",  "lo",   "ce",   "ra",  "ro",  "sa",
      "léia", "iza", "ina", "ildo", "ete", "ane", "son", "ânia", "ênio", "ina", "ito", "úcia"};
  static constexpr std::array<std::string_view, 16> kFamilyEndings = {
      "eira", "ão",  "ção",  "ões",  "es",   "ares", "ato",  "ilva",
      "ino",  "ães", "inho", "ante", "úcio", "ério", "alho", "usa"};
  static constexpr std::array<std::string_view, 5> kParticles = {"da", "de", "do", "dos", "das"};

  std::mt19937 random_;
};

// `count` patients, keys 1..count; a third with a CPF, a quarter with a CNS, most with an
// identification.
inline std::vector<records::PatientLine> FictionalPatients(std::size_t count, std::uint32_t seed) {
  FictionalNames names(seed);
  std::vector<records::PatientLine> lines;
  lines.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    records::PatientLine line;
    line.key = static_cast<std::int64_t>(i) + 1;
    line.name = names.FullName();
    if (names.Pick(5) != 0)
      line.ident.append("P-").append(std::to_string(100000 + i));
    if (names.Pick(3) == 0)
      line.cpf = names.Digits(11);
    if (names.Pick(4) == 0)
      line.cns.append(1, "12789"[names.Pick(5)]).append(names.Digits(14));
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace bench
