#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Spreadsheet files as Brazilian spreadsheets save them: the fields of a record separated by ';'
// (or ','), quoted fields holding separators, quotes ("" for one) and line breaks (RFC 4180),
// records ending in CRLF or LF, the text UTF-8 (with or without a byte order mark) or
// Windows-1252. Standard library only.
namespace batch {

enum class Encoding { Utf8, Windows1252 };

// How a file is written: what the output copies of its input.
struct Dialect {
  char separator = ';';
  Encoding encoding = Encoding::Utf8;
  bool byteOrderMark = true;  // UTF-8 only
  bool crlf = true;
  // The decimal mark of the numbers written: ',' beside ';', '.' beside ','.
  char DecimalMark() const { return separator == ';' ? ',' : '.'; }
};

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Whether the bytes begin with a UTF-16 byte order mark, of either byte order: an encoding the
// program does not read.
constexpr bool StartsAsUtf16(std::string_view bytes) {
  return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

// The encoding of a spreadsheet the user chose none for: UTF-8 after its byte order mark, else
// UTF-8 when the whole of it is (wholeIsUtf8() is asked only then), else Windows-1252.
template <typename WholeIsUtf8>
Encoding FoundEncoding(bool byteOrderMark, WholeIsUtf8 wholeIsUtf8) {
  return byteOrderMark || wholeIsUtf8() ? Encoding::Utf8 : Encoding::Windows1252;
}

// The encoding a name chooses ("utf-8", "windows-1252", "cp1252", in any case); nothing for a name
// the program does not know.
std::optional<Encoding> EncodingNamed(std::string_view name);

// Whether the bytes are well-formed UTF-8. `tail` receives how many bytes at the end begin a
// sequence that the bytes end before completing (0 when none), so that a file can be checked in
// pieces; those bytes are not judged.
bool IsUtf8(std::string_view bytes, std::size_t& tail);

// Windows-1252 bytes as UTF-8 (the five bytes the code page leaves undefined as the C1 controls of
// the same number), appended to `out`.
void AppendWindows1252AsUtf8(std::string_view bytes, std::string& out);
// UTF-8 as Windows-1252, appended to `out`; a character the code page lacks becomes '?'.
void AppendUtf8AsWindows1252(std::string_view text, std::string& out);

// The separator a header line uses: the more frequent of ';' and ',' outside quotes, ';' when
// neither is more frequent.
char DetectSeparator(std::string_view headerLine);

// One record: its fields (unquoted, UTF-8), the line it starts on and what went wrong reading it.
struct Record {
  std::vector<std::string> fields;
  std::size_t fieldCount = 0;  // fields[0..fieldCount) are this record's
  std::size_t line = 0;        // 1-based line of the file the record starts on
  bool crlf = false;           // whether its last line ended in CRLF
  enum class Fault { None, TextAfterQuote, UnclosedQuote } fault = Fault::None;
  std::size_t faultField = 0;  // for a fault: the field it is in (0-based)
  // The record's text as the reader read it, without its line end, for a record without a
  // fault; valid until the reader is fed again.
  std::string_view text;
  // Read by RecordReader::NextSplit from a line without a quote: its fields are views of its text
  // split at the separators, and `fields` is left as it was.
  bool split = false;
  bool blankLine = false;  // when split: every field is blank
  // The fields as views of text held elsewhere, in place of `fields` when there are any: a record
  // read split, or one handed on by the reader's user, as the batch run hands a row to its worker.
  std::vector<std::string_view> views;

  std::string_view Field(std::size_t i) const {
    if (i >= fieldCount)
      return {};
    return views.empty() ? std::string_view(fields[i]) : views[i];
  }
  bool AllBlank() const;  // every field blank (spaces and tabs)
};

// Reads records from text handed in pieces. A broken record (text after a closing quote, or a
// quote never closed) is reported by its fault, and reading goes on at the next line after the
// one the fault was found on (after an unclosed quote: after the record's first line).
class RecordReader {
 public:
  explicit RecordReader(char separator) : separator_(separator) {
    ends_[static_cast<unsigned char>(separator)] = true;
    ends_['\n'] = true;
    ends_['\r'] = true;
  }

  // Adds text to read; `last` says that no more text follows.
  void Feed(std::string_view text, bool last);
  // The next record, false when the text fed so far holds no complete one.
  bool Next(Record& record);
  // The same, but a record on a line without a quote is only split, not copied: its fields are
  // views of its text split at the separators (record.split), which a line without a quote holds
  // as they are, none of them holding a separator or a line break; they are valid until the
  // reader is fed again.
  bool NextSplit(Record& record);
  // The bytes of text fed but not yet read.
  std::size_t Pending() const { return buffer_.size() - position_; }

 private:
  enum class Step { Done, NeedMore };
  Step Parse(Record& record, std::size_t& consumed, std::size_t& lines);

  char separator_;
  std::array<bool, 256> ends_{};  // by byte: whether it ends an unquoted field
  std::string buffer_;
  std::size_t position_ = 0;
  std::size_t line_ = 1;
  bool last_ = false;
};

// Splits text at the separator up to its first line feed, carriage return or quote (or its end):
// fields[0..count) receive the fields as views of the text, and the count is returned. The last
// field ends where the line does; the vector keeps any room it has beyond them.
std::size_t SplitLine(std::string_view text, char separator, std::vector<std::string_view>& fields);

// Appends one field, quoted when it holds the separator, a quote or a line break.
void AppendField(std::string_view field, char separator, std::string& out);

}  // namespace batch
