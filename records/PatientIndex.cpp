/*
 * Keeps the patient list sorted by folded name and answers searches by scanning two long strings
 * instead of going entry by entry. Lines live in entries_, where a key keeps its slot until Clear;
 * order_ maps a list position to a slot. The search texts and their start offsets run parallel to
 * order_, so Insert, Remove and Rebuild change all of them together. Stored names and typed text
 * pass through the same folding, which makes them comparable. Find returns positions, which hold
 * only until the index next changes.
 */
#include "records/PatientIndex.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "records/Identifiers.h"

namespace records {

namespace {

// The base letters of Latin-1's letters U+00C0..U+00FF, lower case; "" for the two signs there
// (× and ÷), which are kept.
constexpr std::array<std::string_view, 64> kLatin1 = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",   // À..Ï
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",  // Ð..ß
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",   // à..ï
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y",   // ð..ÿ
};

// The base letters of Latin Extended-A, U+0100..U+017F, lower case.
constexpr std::array<std::string_view, 128> kLatinExtendedA = {
    "a", "a", "a",  "a",  "a", "a", "c", "c", "c", "c", "c", "c", "c", "c", "d", "d",  // Ā..ď
    "d", "d", "e",  "e",  "e", "e", "e", "e", "e", "e", "e", "e", "g", "g", "g", "g",  // Đ..ğ
    "g", "g", "g",  "g",  "h", "h", "h", "h", "i", "i", "i", "i", "i", "i", "i", "i",  // Ġ..į
    "i", "i", "ij", "ij", "j", "j", "k", "k", "k", "l", "l", "l", "l", "l", "l", "l",  // İ..Ŀ
    "l", "l", "l",  "n",  "n", "n", "n", "n", "n", "n", "n", "n", "o", "o", "o", "o",  // ŀ..ŏ
    "o", "o", "oe", "oe", "r", "r", "r", "r", "r", "r", "s", "s", "s", "s", "s", "s",  // Ő..ş
    "s", "s", "t",  "t",  "t", "t", "t", "t", "u", "u", "u", "u", "u", "u", "u", "u",  // Š..ů
    "u", "u", "u",  "u",  "w", "w", "y", "y", "y", "z", "z", "z", "z", "z", "z", "s",  // Ű..ſ
};

constexpr char32_t kReplacement = 0xFFFD;

// The next code point of UTF-8 text from `at`, which it moves past it; a byte that starts no
// well-formed sequence (a stray continuation, an overlong or cut sequence, a surrogate) is
// U+FFFD and one byte long.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  // Needs `at` inside the text. Each path moves it on by at least one byte, which is what ends the
  // loop in FoldedForSearch.
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  char32_t point = 0;
  char32_t least = 0;
  if (lead < 0x80U) {
    ++at;
    return lead;
  }
  if ((lead & 0xE0U) == 0xC0U) {
    length = 2;
    point = lead & 0x1FU;
    // The lowest point that needs this length; anything under it is an overlong form, such as C0
    // 80 for 0.
    least = 0x80;
  } else if ((lead & 0xF0U) == 0xE0U) {
    length = 3;
    point = lead & 0x0FU;
    least = 0x800;
  } else if ((lead & 0xF8U) == 0xF0U) {
    length = 4;
    point = lead & 0x07U;
    least = 0x10000;
  } else {
    ++at;
    return kReplacement;
  }
  if (at + length > text.size()) {
    ++at;
    return kReplacement;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0U) != 0x80U) {
      ++at;
      return kReplacement;
    }
    // Six more bits for each continuation byte: "ã" is C3 A3, so 3 becomes 3 * 64 + 35 = 227,
    // which is U+00E3.
    point = (point << 6) | (next & 0x3FU);
  }
  // Four bytes can spell points up to 0x1FFFFF, hence the upper bound. On failure only the first
  // byte is given up and the ones after it are read afresh, so C0 80 yields U+FFFD twice.
  if (point < least || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
    ++at;
    return kReplacement;
  }
  at += length;
  return point;
}

void AppendUtf8(std::string& out, char32_t point) {
  if (point < 0x80) {
    out += static_cast<char>(point);
  } else if (point < 0x800) {
    out += static_cast<char>(0xC0 | (point >> 6));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    out += static_cast<char>(0xE0 | (point >> 12));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (point >> 18));
    out += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (point & 0x3F));
  }
}

// Control characters, the space and the no-break space all separate words alike.
bool IsBlank(char32_t point) {
  // The line feed counts as a blank, so folding leaves none in a name or in the typed text; the
  // search texts rely on that to end their fields.
  return point <= 0x20 || point == 0x7F || point == 0xA0;
}

// The identification's digits when it is a number (with or without punctuation).
std::string IdentDigits(std::string_view ident) {
  // "12.345" gives "12345"; "A-12" gives an empty string, which no typed digits can match.
  std::optional<std::string> digits = DigitsOf(ident);
  return digits ? *std::move(digits) : std::string();
}

// The positions of the lines whose part of `haystack` holds `needle`, in order: a match at an
// offset belongs to the line whose part starts last before it, and the search goes on at the
// next line's part.
void Scan(std::string_view haystack, const std::vector<std::size_t>& starts,
          std::string_view needle, std::vector<std::size_t>& found) {
  // The needle must not be empty: it would match at the very end, where no later start exists.
  // With starts 0, 10, 25 and a match at 12, the first start past it is 25, so the position is 1
  // and the search resumes at 25. Each line is thus reported at most once and in rising order, as
  // the set_union in Find needs.
  std::size_t from = 0;
  while (true) {
    const std::size_t at = haystack.find(needle, from);
    if (at == std::string_view::npos)
      return;
    const auto next = std::upper_bound(starts.begin(), starts.end(), at);
    const auto position = static_cast<std::size_t>(next - starts.begin()) - 1;
    found.push_back(position);
    from = *next;
  }
}

}  // namespace

std::string FoldedForSearch(std::string_view text) {
  std::string folded;
  folded.reserve(text.size());
  bool blankPending = false;
  std::size_t at = 0;
  while (at < text.size()) {
    const char32_t point = NextCodePoint(text, at);
    if (IsBlank(point)) {
      // Blanks before the first word are dropped, and a pending one is written only when another
      // word follows, so neither end keeps one.
      blankPending = !folded.empty();
      continue;
    }
    if (blankPending) {
      folded += ' ';
      blankPending = false;
    }
    if (point >= 'A' && point <= 'Z')
      folded += static_cast<char>(point - 'A' + 'a');
    else if (point < 0x80)
      folded += static_cast<char>(point);
    else if (point >= 0xC0 && point <= 0xFF && !kLatin1[point - 0xC0].empty())
      folded += kLatin1[point - 0xC0];
    else if (point >= 0x100 && point <= 0x17F)
      folded += kLatinExtendedA[point - 0x100];
    else
      AppendUtf8(folded, point);
  }
  return folded;
}

// How many lines PutAll puts one by one; for more, it orders the whole index once.
constexpr std::size_t kFewLines = 32;

PatientIndex::Entry PatientIndex::EntryOf(PatientLine line) {
  Entry entry;
  entry.foldedName = FoldedForSearch(line.name);
  entry.foldedIdent = FoldedForSearch(line.ident);
  entry.identDigits = IdentDigits(line.ident);
  // Moved last, because the folds above still read from the line.
  entry.line = std::move(line);
  return entry;
}

bool PatientIndex::Before(std::size_t slot, std::size_t otherSlot) const {
  const Entry& a = entries_[slot];
  const Entry& b = entries_[otherSlot];
  if (a.foldedName != b.foldedName)
    return a.foldedName < b.foldedName;
  // Names that fold alike, such as "Joao" and "João", are ordered by their own bytes, then by key.
  // Keys are unique in the index, so no two entries tie, and the order is the same whether Insert
  // or Rebuild made it.
  if (a.line.name != b.line.name)
    return a.line.name < b.line.name;
  return a.line.key < b.line.key;
}

void PatientIndex::Put(PatientLine line) {
  const auto known = slotOf_.find(line.key);
  if (known == slotOf_.end()) {
    const std::size_t slot = entries_.size();
    slotOf_.emplace(line.key, slot);
    entries_.push_back(EntryOf(std::move(line)));
    Insert(slot);
    return;
  }
  // The slot leaves order_ before its entry changes: the binary search in Insert needs every entry
  // that order_ lists to be in its sorted place.
  Remove(PositionOfSlot(known->second));
  entries_[known->second] = EntryOf(std::move(line));
  Insert(known->second);
}

void PatientIndex::PutAll(std::vector<PatientLine> lines) {
  if (lines.size() <= kFewLines) {
    for (PatientLine& line : lines)
      Put(std::move(line));
    return;
  }
  entries_.reserve(entries_.size() + lines.size());
  for (PatientLine& line : lines) {
    // entries_.size() is the slot the next push_back fills. A key met twice in `lines` keeps its
    // slot, and the later line wins.
    const auto [known, added] = slotOf_.try_emplace(line.key, entries_.size());
    if (added)
      entries_.push_back(EntryOf(std::move(line)));
    else
      entries_[known->second] = EntryOf(std::move(line));
  }
  // Until this runs, order_ and the search texts do not reflect the new entries.
  Rebuild();
}

namespace {

void AppendText(std::string& texts, const std::string& foldedName, const std::string& foldedIdent) {
  // Both line feeds are written even for empty fields, so no part is empty and the starts strictly
  // rise.
  texts.append(foldedName).append(1, '\n').append(foldedIdent).append(1, '\n');
}

void AppendNumbers(std::string& numbers, const std::string& identDigits, const PatientLine& line) {
  numbers.append(identDigits).append(1, '\n').append(line.cpf).append(1, '\n');
  numbers.append(line.cns).append(1, '\n');
}

// Takes a part out of one of the search's texts, or puts one in, with the starts after it moved.
void CutPart(std::string& text, std::vector<std::size_t>& starts, std::size_t position) {
  // With starts 0, 10, 25, 30 and position 1, 15 bytes go, the 25 is dropped and the 30 becomes
  // 15, leaving 0, 10, 15.
  const std::size_t length = starts[position + 1] - starts[position];
  text.erase(starts[position], length);
  starts.erase(starts.begin() + static_cast<std::ptrdiff_t>(position) + 1);
  for (std::size_t i = position + 1; i < starts.size(); ++i)
    starts[i] -= length;
}

void InsertPart(std::string& text, std::vector<std::size_t>& starts, std::size_t position,
                const std::string& part) {
  // The reverse of CutPart: a 15-byte part at position 1 of 0, 10, 15 goes in at 10 and gives 0,
  // 10, 25, 30. For a position past the last line, the start is the text's end and the part is
  // appended.
  text.insert(starts[position], part);
  starts.insert(starts.begin() + static_cast<std::ptrdiff_t>(position) + 1,
                starts[position] + part.size());
  for (std::size_t i = position + 2; i < starts.size(); ++i)
    starts[i] += part.size();
}

}  // namespace

void PatientIndex::Rebuild() {
  order_.resize(entries_.size());
  std::iota(order_.begin(), order_.end(), std::size_t{0});
  std::sort(order_.begin(), order_.end(),
            [this](std::size_t a, std::size_t b) { return Before(a, b); });
  texts_.clear();
  numbers_.clear();
  // The leading 0 and one end per line make one start more than there are lines; an empty index
  // keeps just the 0.
  textStarts_.assign(1, 0);
  numberStarts_.assign(1, 0);
  textStarts_.reserve(entries_.size() + 1);
  numberStarts_.reserve(entries_.size() + 1);
  for (const std::size_t slot : order_) {
    const Entry& entry = entries_[slot];
    AppendText(texts_, entry.foldedName, entry.foldedIdent);
    textStarts_.push_back(texts_.size());
    AppendNumbers(numbers_, entry.identDigits, entry.line);
    numberStarts_.push_back(numbers_.size());
  }
}

void PatientIndex::Remove(std::size_t position) {
  CutPart(texts_, textStarts_, position);
  CutPart(numbers_, numberStarts_, position);
  order_.erase(order_.begin() + static_cast<std::ptrdiff_t>(position));
}

void PatientIndex::Insert(std::size_t slot) {
  // The slot's entry must already be filled in, and the slot itself not yet in order_.
  const auto place =
      std::upper_bound(order_.begin(), order_.end(), slot,
                       [this](std::size_t a, std::size_t b) { return Before(a, b); });
  // Worked out before the insertion, which invalidates `place`.
  const auto position = static_cast<std::size_t>(place - order_.begin());
  order_.insert(place, slot);
  const Entry& entry = entries_[slot];
  std::string part;
  AppendText(part, entry.foldedName, entry.foldedIdent);
  InsertPart(texts_, textStarts_, position, part);
  part.clear();
  AppendNumbers(part, entry.identDigits, entry.line);
  InsertPart(numbers_, numberStarts_, position, part);
}

void PatientIndex::Clear() {
  entries_.clear();
  slotOf_.clear();
  Rebuild();
}

std::size_t PatientIndex::Size() const {
  return entries_.size();
}

const PatientLine& PatientIndex::Line(std::size_t position) const {
  // A position out of range throws std::out_of_range.
  return entries_[order_.at(position)].line;
}

std::optional<std::size_t> PatientIndex::PositionOf(std::int64_t key) const {
  const auto known = slotOf_.find(key);
  if (known == slotOf_.end())
    return std::nullopt;
  return PositionOfSlot(known->second);
}

std::size_t PatientIndex::PositionOfSlot(std::size_t slot) const {
  return static_cast<std::size_t>(std::find(order_.begin(), order_.end(), slot) - order_.begin());
}

std::vector<std::size_t> PatientIndex::Find(std::string_view typed) const {
  const std::string needle = FoldedForSearch(typed);
  std::vector<std::size_t> found;
  // Blanks alone fold to nothing as well, and Scan cannot take an empty needle.
  if (needle.empty()) {
    found.resize(entries_.size());
    std::iota(found.begin(), found.end(), std::size_t{0});
    return found;
  }
  Scan(texts_, textStarts_, needle, found);
  const std::optional<std::string> digits = DigitsOf(typed);
  // Punctuation alone, such as "-", leaves no digits and is searched as text only.
  if (!digits || digits->empty())
    return found;
  std::vector<std::size_t> byNumber;
  Scan(numbers_, numberStarts_, *digits, byNumber);
  std::vector<std::size_t> both;
  both.reserve(found.size() + byNumber.size());
  // A line found both ways is listed once: positions 1, 4 and 4, 6 give 1, 4, 6.
  std::set_union(found.begin(), found.end(), byNumber.begin(), byNumber.end(),
                 std::back_inserter(both));
  return both;
}

}  // namespace records
