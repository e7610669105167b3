/*
 * Splits text fed in pieces into CSV records, and converts between Windows-1252 and UTF-8. Feed
 * appends to a buffer that NextSplit and Next consume from position_; when they return false,
 * either the text is used up or the next record is not whole yet and needs another Feed. NextSplit
 * cuts a line without quotes into views of the buffer and leaves the other lines to Next, whose
 * Parse copies the fields into the record's strings. The views hold only until the next Feed,
 * which moves the buffer's bytes.
 */
#include "batch/Csv.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "common/Text.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace batch {

namespace {

// The characters Windows-1252 puts at 0x80..0x9F; the undefined ones as the C1 control itself.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes at most, which is enough for the callers here: the largest character they pass is
// 0x2122. The euro sign, 0x20AC, becomes E2 82 AC.
void AppendUtf8(char32_t c, std::string& out) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

}  // namespace

std::optional<Encoding> EncodingNamed(std::string_view name) {
  const std::string lowered = AsciiLowered(name);
  if (lowered == "utf-8" || lowered == "utf8")
    return Encoding::Utf8;
  if (lowered == "windows-1252" || lowered == "cp1252")
    return Encoding::Windows1252;
  return std::nullopt;
}

// `tail` gets the number of bytes of a character cut off at the end, which still counts as UTF-8,
// so that a piece of a longer text can be checked; it is 0 whenever the result is false.
bool IsUtf8(std::string_view bytes, std::size_t& tail) {
  tail = 0;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    char32_t lowest = 0;
    // 0xC0 and 0xC1 could only start an overlong form of an ASCII character, and bytes above 0xF4
    // only a value past 0x10FFFF, so neither starts a sequence.
    if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
      lowest = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      lowest = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      lowest = 0x10000;
    } else {
      return false;
    }
    if (i + length > n) {
      // Only the form of the bytes present can be checked here: a final E2 82 gives a tail of 2,
      // and its value is judged once the whole character is there.
      for (std::size_t k = i + 1; k < n; ++k)
        if ((p[k] & 0xC0) != 0x80)
          return false;
      tail = n - i;
      return true;
    }
    // Keeps the payload bits of the first byte: for a length of 3 the mask is 0x0F, and E2 gives
    // 2.
    char32_t value = c & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      if ((p[i + k] & 0xC0) != 0x80)
        return false;
      value = (value << 6) | (p[i + k] & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 gives 0, below 0x800), surrogates and values past the end
    // of Unicode.
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
      return false;
    i += length;
  }
  return true;
}

void AppendWindows1252AsUtf8(std::string_view bytes, std::string& out) {
  // The extra eighth is only an estimate for the bytes that grow to two or three; the string still
  // grows when there are more.
  out.reserve(out.size() + bytes.size() + bytes.size() / 8);
  for (const char byte : bytes) {
    const auto c = static_cast<unsigned char>(byte);
    if (c < 0x80)
      out.push_back(byte);
    else if (c < 0xA0)
      AppendUtf8(kHighControls[c - 0x80], out);
    else
      AppendUtf8(c, out);
  }
}

// The inverse of AppendWindows1252AsUtf8. A character the code page lacks becomes '?', so one
// character gives one byte; the text is expected to be UTF-8 already.
void AppendUtf8AsWindows1252(std::string_view text, std::string& out) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++i;
      continue;
    }
    // A stray continuation byte counts as a character of length 1, whose value 0xFFFD below ends
    // as '?'.
    std::size_t length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if (i + length > n)
      length = n - i;
    char32_t value = length == 1 ? 0xFFFD : c & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
      value = (value << 6) | (p[i + k] & 0x3F);
    i += length;
    if (value >= 0xA0 && value <= 0xFF) {
      out.push_back(static_cast<char>(value));
      continue;
    }
    // The place in the table gives the byte: 0x20AC is at index 0 and becomes 0x80.
    const auto* found = std::find(kHighControls.begin(), kHighControls.end(), value);
    out.push_back(found == kHighControls.end()
                      ? '?'
                      : static_cast<char>(0x80 + (found - kHighControls.begin())));
  }
}

// A tie goes to the semicolon, as does a header with neither character. A doubled quote flips
// `quoted` twice and so changes nothing.
char DetectSeparator(std::string_view headerLine) {
  std::size_t semicolons = 0;
  std::size_t commas = 0;
  bool quoted = false;
  for (const char c : headerLine) {
    if (c == '"')
      quoted = !quoted;
    else if (!quoted && c == ';')
      ++semicolons;
    else if (!quoted && c == ',')
      ++commas;
  }
  return commas > semicolons ? ',' : ';';
}

bool Record::AllBlank() const {
  // A split record keeps its fields as views, and NextSplit has already worked out the answer from
  // the whole line.
  if (split)
    return blankLine;
  for (std::size_t i = 0; i < fieldCount; ++i)
    if (Field(i).find_first_not_of(" \t") != std::string_view::npos)
      return false;
  return true;
}

void RecordReader::Feed(std::string_view text, bool last) {
  // Drops the bytes already consumed, so the buffer holds no more than the unread rest and the new
  // text.
  if (position_ > 0) {
    buffer_.erase(0, position_);
    position_ = 0;
  }
  buffer_.append(text);
  last_ = last;
}

namespace {

// The bytes of `chunk` that end an unquoted field of a line without a quote (the separator), and
// those that end the line or make it one to parse (a line end or a quote), as bit masks of the
// chunk's bytes, bit i for byte i.
struct ChunkStops {
  unsigned separators = 0;
  unsigned others = 0;
};

#if defined(__SSE2__)
constexpr std::size_t kChunkBytes = 16;
ChunkStops StopsOf(const char* chunk, char separator) {
  // The load is the unaligned one, since a chunk starts wherever the line does; the masks below
  // then take one bit from each byte compared.
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(chunk));
  const __m128i others = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')),
                                                   _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))),
                                      _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"')));
  return {static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(separator)))),
          static_cast<unsigned>(_mm_movemask_epi8(others))};
}
#else
constexpr std::size_t kChunkBytes = 8;
ChunkStops StopsOf(const char* chunk, char separator) {
  ChunkStops stops;
  for (std::size_t i = 0; i < kChunkBytes; ++i) {
    const char c = chunk[i];
    stops.separators |= static_cast<unsigned>(c == separator) << i;
    stops.others |= static_cast<unsigned>(c == '\n' || c == '\r' || c == '"') << i;
  }
  return stops;
}
#endif

}  // namespace

// Stops at the first line end or quote, or at the end of the text. The last field is added even
// when empty, so the count is at least 1. `fields` only grows, and entries past the count are left
// over from earlier lines.
std::size_t SplitLine(std::string_view text, char separator,
                      std::vector<std::string_view>& fields) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  const char* at = begin;
  const char* fieldStart = begin;
  std::size_t count = 0;
  // Room for `more` fields and the last: made before a chunk's fields are added.
  const auto makeRoom = [&fields, &count](std::size_t more) {
    if (count + more + 1 > fields.size())
      fields.resize(std::max(2 * fields.size(), count + more + 1));
  };
  const auto addField = [&](const char* fieldEnd) {
    fields[count++] = std::string_view(fieldStart, static_cast<std::size_t>(fieldEnd - fieldStart));
    fieldStart = fieldEnd + 1;
  };
  // A chunk at a time while one fits, then byte by byte.
  for (; end - at >= static_cast<std::ptrdiff_t>(kChunkBytes); at += kChunkBytes) {
    // For the 8 bytes "a;b\nc;d\n" the separators are 0x22 and the others 0x88. The lowest bit of
    // the others is 0x08, less one 0x07, which leaves 0x02: just the separator of the first line.
    const ChunkStops stops = StopsOf(at, separator);
    // The separators before the first other stop, which ends the line.
    const unsigned before = stops.others == 0
                                ? stops.separators
                                : stops.separators & ((stops.others & -stops.others) - 1);
    makeRoom(kChunkBytes);  // a chunk ends at most as many fields as it has bytes
    // Clearing the lowest set bit each time adds the fields from left to right, as addField needs:
    // each field starts after the end of the one before.
    for (unsigned bits = before; bits != 0; bits &= bits - 1)
      addField(at + std::countr_zero(bits));
    if (stops.others != 0) {
      at += std::countr_zero(stops.others);
      addField(at);
      return count;
    }
  }
  // The rest is shorter than a chunk, and loading a whole one would read past the end of the text.
  for (; at < end; ++at) {
    if (*at == separator) {
      makeRoom(1);
      addField(at);
    } else if (*at == '\n' || *at == '\r' || *at == '"') {
      break;
    }
  }
  makeRoom(0);
  addField(at);
  return count;
}

bool RecordReader::NextSplit(Record& record) {
  // The line from the next record's start to its end, the first line feed or carriage return, as
  // Parse ends a record without a quote; Parse reads a line with a quote, and one whose end has
  // not been fed yet.
  const std::string_view rest = std::string_view(buffer_).substr(position_);
  const std::size_t fieldCount = SplitLine(rest, separator_, record.views);
  const std::string_view last = record.views[fieldCount - 1];
  const std::string_view line =
      rest.substr(0, static_cast<std::size_t>(last.data() + last.size() - rest.data()));
  const bool ended = line.size() < rest.size();
  // Next also settles the end of the text, and a final carriage return whose line feed may come
  // with the next Feed.
  if (rest.empty() || (ended && rest[line.size()] == '"') || (!ended && !last_) ||
      (!last_ && rest.substr(line.size()) == "\r")) {
    record.views.clear();
    return Next(record);
  }
  const bool crlf = rest.substr(line.size()).starts_with("\r\n");
  record.split = true;
  // Separators count as blank here, so a line of ";;;" is a blank row. Testing the first byte
  // first spares the scan for a line that starts with text.
  const auto blank = [this](char c) { return c == ' ' || c == '\t' || c == separator_; };
  record.blankLine =
      (line.empty() || blank(line.front())) && std::all_of(line.begin(), line.end(), blank);
  record.fault = Record::Fault::None;
  record.faultField = 0;
  record.fieldCount = fieldCount;
  record.text = line;
  record.crlf = crlf;
  record.line = line_++;
  // Steps over the line end too: two bytes for CRLF, one for a lone CR or LF, none where the text
  // just ends.
  position_ += line.size() + (ended ? (crlf ? 2 : 1) : 0);
  return true;
}

bool RecordReader::Next(Record& record) {
  record.split = false;
  record.views.clear();
  if (position_ == buffer_.size())
    return false;
  std::size_t consumed = 0;
  std::size_t lines = 0;
  // position_ and line_ are still untouched here, so the same record is parsed again from its
  // start after the next Feed.
  if (Parse(record, consumed, lines) == Step::NeedMore)
    return false;
  // The record gets the number of its first line; line_ moves on by more than one when a quoted
  // field spans lines.
  record.line = line_;
  line_ += lines;
  position_ = consumed;
  return true;
}

// Works from position_ without moving it. `consumed` is an index into the buffer, not a length,
// and is set only when the step is Done.
RecordReader::Step RecordReader::Parse(Record& record, std::size_t& consumed, std::size_t& lines) {
  const std::string& b = buffer_;
  const std::size_t size = b.size();
  std::size_t p = position_;
  std::size_t field = 0;
  lines = 0;
  record.fault = Record::Fault::None;
  record.faultField = 0;
  record.crlf = false;
  record.text = {};

  // Skips to just after the next line feed from `from` (counting that line), for a broken record.
  const auto skipLine = [&](std::size_t from, Record::Fault fault) {
    const std::size_t feed = b.find('\n', from);
    if (feed == std::string::npos && !last_)
      return Step::NeedMore;
    record.fault = fault;
    record.faultField = field;
    record.fieldCount = field + 1;
    consumed = feed == std::string::npos ? size : feed + 1;
    record.crlf = feed != std::string::npos && feed > 0 && b[feed - 1] == '\r';
    ++lines;
    return Step::Done;
  };

  for (;;) {
    // The list never shrinks, so its strings are used again by later records and fieldCount alone
    // tells how many are this record's. It has to grow before the reference below is taken, as
    // growing can move the strings.
    if (record.fields.size() <= field)
      record.fields.resize(field + 1);
    std::string& text = record.fields[field];
    text.clear();
    if (p < size && b[p] == '"') {
      ++p;
      std::size_t quoteLines = 0;
      for (;;) {
        const std::size_t quote = b.find('"', p);
        if (quote == std::string::npos) {
          if (!last_)
            return Step::NeedMore;
          lines = 0;
          return skipLine(position_, Record::Fault::UnclosedQuote);
        }
        quoteLines += static_cast<std::size_t>(
            std::count(b.begin() + static_cast<std::ptrdiff_t>(p),
                       b.begin() + static_cast<std::ptrdiff_t>(quote), '\n'));
        text.append(b, p, quote - p);
        // A quote at the very end of the fed text may be the first half of a doubled one, so it
        // cannot close the field yet.
        if (quote + 1 == size && !last_)
          return Step::NeedMore;
        if (quote + 1 < size && b[quote + 1] == '"') {
          text.push_back('"');
          p = quote + 2;
          continue;
        }
        p = quote + 1;
        break;
      }
      lines += quoteLines;
      if (p < size && b[p] != separator_ && b[p] != '\r' && b[p] != '\n')
        return skipLine(p, Record::Fault::TextAfterQuote);
    } else {
      std::size_t q = p;
      while (q < size && !ends_[static_cast<unsigned char>(b[q])])
        ++q;
      if (q == size && !last_)
        return Step::NeedMore;
      text.assign(b.data() + p, q - p);
      p = q;
    }
    // After a field: a separator, a line end or the end of the text.
    if (p == size) {
      // Only the last text gets here, since both kinds of field ask for more when they reach the
      // end of a piece.
      record.fieldCount = field + 1;
      record.text = std::string_view(b).substr(position_, p - position_);
      consumed = p;
      ++lines;
      return Step::Done;
    }
    // The loop then reads another field even at the end of the text, so a final "a;" has two
    // fields, the second empty.
    if (b[p] == separator_) {
      ++p;
      ++field;
      continue;
    }
    // Taken before the line end is stepped over, so the text excludes it.
    record.text = std::string_view(b).substr(position_, p - position_);
    if (b[p] == '\r') {
      // Ending the record at this carriage return would turn a line feed that comes with the next
      // Feed into an empty line of its own.
      if (p + 1 == size && !last_)
        return Step::NeedMore;
      if (p + 1 < size && b[p + 1] == '\n') {
        record.crlf = true;
        ++p;
      }
    }
    ++p;
    ++lines;
    record.fieldCount = field + 1;
    consumed = p;
    return Step::Done;
  }
}

// Quotes a field only when reading it back would otherwise split or misread it: a"b is written as
// "a""b", and an empty field as nothing.
void AppendField(std::string_view field, char separator, std::string& out) {
  bool quote = false;
  for (const char c : field)
    quote = quote || c == separator || c == '"' || c == '\n' || c == '\r';
  if (!quote) {
    out.append(field);
    return;
  }
  out.push_back('"');
  for (const char c : field) {
    if (c == '"')
      out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

}  // namespace batch
