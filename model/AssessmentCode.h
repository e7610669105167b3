#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Assessment.h"

// The assessment code: a short text that holds one assessment (the scores, the two adjustment
// choices and the day, nothing about the patient) and is printed on every document, so that a
// later visit can type it back from the paper. The format is described in
// model/AssessmentCode.md.
namespace RiskModel {

// The format version this program writes; the code's first symbol.
inline constexpr int kAssessmentCodeVersion = 1;
// Symbols of a version 1 code, the check symbol included, and of any code of a later version at
// most.
inline constexpr std::size_t kAssessmentCodeSymbols = 12;
inline constexpr std::size_t kAssessmentCodeMaxSymbols = 16;

// The days a code can hold: 2000-01-01 and the 65535 days after it.
inline constexpr std::chrono::year_month_day kFirstCodeDay{
    std::chrono::year{2000}, std::chrono::month{1}, std::chrono::day{1}};
inline constexpr std::chrono::year_month_day kLastCodeDay{
    std::chrono::year{2179}, std::chrono::month{6}, std::chrono::day{6}};

// The grouped code ("1ABC-DEFG-HJKM"), or nothing when the assessment has a value no code holds:
// an adjustment choice outside 1..3 (documents are only made with both chosen), a day outside
// kFirstCodeDay..kLastCodeDay or not a calendar day, or a score text that is neither the blank
// nor a whole number within its factor's scale.
std::optional<std::string> EncodeAssessment(const Assessment& assessment);
// The same for an assessment whose score texts are already read as numbers (NumbersOf), each
// then nothing (not given) or a number within its factor's scale.
std::optional<std::string> EncodeAssessment(const ScoreNumbers& scores, std::uint8_t country,
                                            std::uint8_t group, std::chrono::year_month_day date);

// A grouped code held in place, for a caller that writes many.
struct CodeText {
  // Only the first `size` are the code's; the others are left unset, as a text made per row
  // need not clear them first.
  std::array<char, kAssessmentCodeMaxSymbols + kAssessmentCodeMaxSymbols / 4> chars;
  std::size_t size = 0;
  std::string_view View() const { return {chars.data(), size}; }
};
// Writes the code EncodeAssessment gives for the scores read as numbers into `code`; false, with
// `code` as it was, when there is none.
bool WriteCode(const ScoreNumbers& scores, std::uint8_t country, std::uint8_t group,
               std::chrono::year_month_day date, CodeText& code);

enum class CodeStatus {
  Valid,
  Empty,         // nothing but blanks and hyphens
  BadSymbol,     // a character outside the alphabet
  WrongLength,   // too few or too many symbols
  CheckFailed,   // a symbol is wrong or two are swapped
  LaterVersion,  // a sound code of a format this program does not know
  OutOfRange,    // the check holds but a field has a value no assessment has
};

struct DecodeResult {
  CodeStatus status = CodeStatus::Empty;
  Assessment assessment;    // when Valid; the scores then a digit or kBlankScore each
  int version = 0;          // the code's version, when Valid or LaterVersion
  std::size_t symbols = 0;  // the symbols read (for WrongLength: how many there were)
  std::size_t badAt = 0;    // for BadSymbol: the byte offset of the first character that is not one
};

// Reads a typed code: letters in either case, blanks and hyphens anywhere ignored, O read as 0,
// I and L as 1.
DecodeResult DecodeAssessment(std::string_view typed);

// The code that follows the first kAssessmentCodeLabel with one in a document's text (UTF-8; the
// label's blanks may be any run of white space, line ends included, or none): its symbols and
// hyphens up to the next blank or other character, as printed, for DecodeAssessment. Nothing
// when no label is followed by a symbol.
std::optional<std::string> FindAssessmentCode(std::string_view text);
// Every code that follows a label in the text, as FindAssessmentCode reads the first, in the
// order they stand, each printed code once: a file that joins several documents holds several.
std::vector<std::string> FindAssessmentCodes(std::string_view text);

// What the notes' date says: nothing (blank), a calendar day dd/mm/aaaa within the code's days
// (blanks around it allowed, day and month of one or two digits), no calendar day ("31/02/2027",
// "ontem"), or a day outside the code's days.
enum class NotesDateCheck { Blank, Valid, NotADay, OutOfRange };
NotesDateCheck CheckNotesDate(std::string_view notesDate);

// The calendar day a text writes as dd/mm/aaaa (blanks around it allowed, day and month of one or
// two digits), whatever its year; nothing when it writes no calendar day.
std::optional<std::chrono::year_month_day> WrittenDay(std::string_view text);
// What the notes' date says, and the day it holds when Valid.
struct NotesDate {
  NotesDateCheck check = NotesDateCheck::Blank;
  std::chrono::year_month_day day{};
};
NotesDate ReadNotesDate(std::string_view notesDate);

// The day an assessment's code takes: the notes' date when it holds a calendar day written
// dd/mm/aaaa (blanks around it allowed, day and month of one or two digits) within the code's
// days, else today.
std::chrono::year_month_day AssessmentDateFrom(std::string_view notesDate,
                                               std::chrono::year_month_day today);

}  // namespace RiskModel
