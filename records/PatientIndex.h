#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The patients as the Pacientes list shows and searches them, in memory only (the record's
// database holds them sealed). Standard library only.
namespace records {

// One patient's line of the list.
struct PatientLine {
  std::int64_t key = 0;
  std::string name;
  std::string ident;
  std::string cpf;  // 11 digits or empty
  std::string cns;  // 15 digits or empty
  std::optional<std::chrono::year_month_day> birth;
  std::optional<std::chrono::year_month_day> lastVisit;  // the day of the latest visit
  std::optional<double> lastChance;  // that visit's chance to avoid new cavities, in percent

  friend bool operator==(const PatientLine&, const PatientLine&) = default;
};

// A text folded for searching: lower case, accents and cedillas taken off ("João" -> "joao", the
// letters of Latin-1 and Latin Extended-A; "ß" -> "ss"), runs of blanks made one blank and blanks
// at either end taken off; UTF-8 in and out (a byte that is no UTF-8 becomes U+FFFD).
std::string FoldedForSearch(std::string_view text);

class PatientIndex {
 public:
  // Adds a patient, or replaces the line with the same key.
  void Put(PatientLine line);
  // The same for many lines at once, as when the record is unlocked: one pass over the index
  // instead of one per line.
  void PutAll(std::vector<PatientLine> lines);
  void Clear();
  std::size_t Size() const;
  const PatientLine& Line(std::size_t position) const;
  // The position of the patient's line, when the index holds it.
  std::optional<std::size_t> PositionOf(std::int64_t key) const;

  // The positions of the lines the typed text finds, ordered by name (folded), as the list shows
  // them: a part of the name ignoring case and accents; the identification; or CPF or CNS digits
  // typed with or without punctuation. An empty text finds every line.
  std::vector<std::size_t> Find(std::string_view typed) const;

 private:
  struct Entry {
    PatientLine line;
    std::string foldedName;
    std::string foldedIdent;
    std::string identDigits;  // the identification's digits when it is a number, else empty
  };
  static Entry EntryOf(PatientLine line);
  bool Before(std::size_t slot, std::size_t otherSlot) const;
  std::size_t PositionOfSlot(std::size_t slot) const;
  // The order and what a search reads, made anew from every entry.
  void Rebuild();
  // One line taken out of the order and what a search reads, or put in at its place.
  void Remove(std::size_t position);
  void Insert(std::size_t slot);

  std::vector<Entry> entries_;                            // in the order they came
  std::unordered_map<std::int64_t, std::size_t> slotOf_;  // each key's entry
  std::vector<std::size_t> order_;  // the entry at each position: by folded name, name, key
  // What a search reads, every position's part one after another: its folded name and folded
  // identification, and its identification's digits, CPF and CNS, each ended by a line feed
  // (which no folded text holds, so no match spans two fields); and where each position's part
  // starts, with the end last.
  std::string texts_;
  std::string numbers_;
  std::vector<std::size_t> textStarts_{0};
  std::vector<std::size_t> numberStarts_{0};
};

}  // namespace records
