/*
 * Turns a patient or a visit into a compact run of bytes and back. Each payload opens with a kind
 * and a format byte; its fields follow without names or tags, so the reading functions must take
 * them in the very order the writing ones put them. A Reader that fails stays failed and gives
 * empty or zero values from then on, so callers can read several fields and test once afterwards.
 */
#include "records/Payloads.h"

#include <cstdint>
#include <cstring>

namespace records {
namespace {

constexpr char kPatientKind = 'P';
constexpr char kVisitKind = 'V';
// Reader takes this value alone, so raising it shuts out payloads written with the old one unless
// Reader learns both.
constexpr char kFormat = 1;
// No value of ours is this long; a longer length is a damaged field.
constexpr std::uint64_t kLongestText = 1 << 24;
// Days from 1970 beyond which no stored day lies (some 8,000 years).
constexpr std::int64_t kFarthestDays = 3'000'000;

class Writer {
 public:
  explicit Writer(char kind) {
    bytes_.push_back(kind);
    bytes_.push_back(kFormat);
  }
  void Number(std::uint64_t value) {  // LEB128
    do {
      // Seven bits a byte, lowest first, with the top bit set while more follow: 300 goes out as
      // AC 02.
      const auto low = static_cast<char>(value & 0x7f);
      value >>= 7;
      bytes_.push_back(value != 0 ? static_cast<char>(low | 0x80) : low);
    } while (value != 0);
  }
  // A negative value, such as a day before 1970, becomes a very large unsigned one and takes ten
  // bytes; the cast in Reader::Signed brings it back.
  void Signed(std::int64_t value) { Number(static_cast<std::uint64_t>(value)); }
  void Text(std::string_view text) {
    Number(text.size());
    bytes_.append(text);
  }
  void Day(const std::optional<std::chrono::year_month_day>& day) {
    Number(day ? 1 : 0);
    if (day)
      Signed(std::chrono::sys_days(*day).time_since_epoch().count());
  }
  std::string Bytes() && { return std::move(bytes_); }

 private:
  std::string bytes_;
};

class Reader {
 public:
  Reader(std::string_view bytes, char kind) : rest_(bytes) {
    ok_ = rest_.size() >= 2 && rest_[0] == kind && rest_[1] == kFormat;
    if (ok_)
      rest_.remove_prefix(2);
  }
  std::uint64_t Number() {
    std::uint64_t value = 0;
    for (int shift = 0; ok_; shift += 7) {
      // Ten bytes carry 64 bits; an eleventh would shift by 70, which a 64-bit type does not
      // allow.
      if (rest_.empty() || shift > 63) {
        ok_ = false;
        break;
      }
      const auto byte = static_cast<std::uint8_t>(rest_.front());
      rest_.remove_prefix(1);
      value |= std::uint64_t{byte & 0x7fu} << shift;
      if ((byte & 0x80) == 0)
        return value;
    }
    return 0;
  }
  std::int64_t Signed() { return static_cast<std::int64_t>(Number()); }
  std::string Text() {
    const std::uint64_t size = Number();
    // The length is held against what is left before anything is copied, so a damaged one cannot
    // claim more than the bytes at hand.
    if (!ok_ || size > kLongestText || size > rest_.size()) {
      ok_ = false;
      return {};
    }
    std::string text(rest_.substr(0, size));
    rest_.remove_prefix(size);
    return text;
  }
  std::optional<std::chrono::year_month_day> Day() {
    if (Number() == 0)
      return std::nullopt;
    const std::int64_t days = Signed();
    // The bound keeps the conversion below within the years std::chrono::year can hold.
    if (days < -kFarthestDays || days > kFarthestDays) {
      ok_ = false;
      return std::nullopt;
    }
    return std::chrono::year_month_day{std::chrono::sys_days(std::chrono::days(days))};
  }
  std::uint8_t Small() {
    const std::uint64_t value = Number();
    if (value > 0xff)
      ok_ = false;
    return static_cast<std::uint8_t>(value);
  }
  // Whether every field so far was read whole.
  bool Ok() const { return ok_; }
  // Whether every field was read whole and nothing is left over.
  bool Whole() const { return ok_ && rest_.empty(); }

 private:
  std::string_view rest_;
  bool ok_ = false;
};

}  // namespace

std::string PatientPayload(const PatientData& data) {
  Writer out(kPatientKind);
  out.Text(data.name);
  out.Text(data.ident);
  out.Text(data.cpf);
  out.Text(data.cns);
  out.Day(data.birth);
  return std::move(out).Bytes();
}

std::optional<PatientData> ReadPatientPayload(std::string_view bytes) {
  Reader in(bytes, kPatientKind);
  PatientData data;
  data.name = in.Text();
  data.ident = in.Text();
  data.cpf = in.Text();
  data.cns = in.Text();
  data.birth = in.Day();
  if (!in.Whole())
    return std::nullopt;
  return data;
}

std::string VisitPayload(const VisitContents& contents) {
  const RiskModel::Assessment& assessment = contents.visit.assessment;
  const RiskModel::VisitNotes& notes = contents.visit.notes;
  Writer out(kVisitKind);
  out.Day(assessment.date);
  out.Number(contents.corrects ? 1 : 0);
  // Written as 0 even when nothing is corrected, so the layout stays the same and the reader can
  // always take the field.
  out.Signed(contents.corrects.value_or(0));
  out.Number(assessment.country);
  out.Number(assessment.group);
  // No count goes with the scores: the reader takes as many as a fresh Assessment holds.
  for (const std::string& score : assessment.scores)
    out.Text(score);
  out.Text(notes.patient.name);
  out.Text(notes.patient.ident);
  out.Text(notes.dateText);
  out.Text(notes.examiner);
  out.Number(notes.comments.size());
  for (const std::string& line : notes.comments)
    out.Text(line);
  return std::move(out).Bytes();
}

std::optional<VisitContents> ReadVisitPayload(std::string_view bytes, VisitPart part) {
  Reader in(bytes, kVisitKind);
  VisitContents contents;
  RiskModel::Assessment& assessment = contents.visit.assessment;
  RiskModel::VisitNotes& notes = contents.visit.notes;
  const auto date = in.Day();
  const bool corrects = in.Number() != 0;
  const VisitKey corrected = in.Signed();
  if (corrects)
    contents.corrects = corrected;
  assessment.country = in.Small();
  assessment.group = in.Small();
  for (std::string& score : assessment.scores)
    score = in.Text();
  // The notes come last, so reading can stop here; the test is Ok and not Whole, since the notes
  // are still left over.
  if (part == VisitPart::AssessmentOnly) {
    if (!in.Ok() || !date)
      return std::nullopt;
    assessment.date = *date;
    return contents;
  }
  notes.patient.name = in.Text();
  notes.patient.ident = in.Text();
  notes.dateText = in.Text();
  notes.examiner = in.Text();
  const std::uint64_t lines = in.Number();
  if (lines > kLongestText)
    return std::nullopt;
  // A damaged count ends at the first text that cannot be read, not after millions of turns.
  for (std::uint64_t line = 0; line < lines && in.Ok(); ++line)
    notes.comments.push_back(in.Text());
  if (!in.Whole() || !date)
    return std::nullopt;
  assessment.date = *date;
  return contents;
}

}  // namespace records
