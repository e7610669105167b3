#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch/Csv.h"
#include "training/Answer.h"

// Training answers as a spreadsheet: one row per student and case, in the columns of the batch's
// input (the ten factor columns, pais_area, grupo) with `estudante` and `caso` (the format in
// cases/FORMATO.md). Read and written in the spreadsheets' dialects. Standard library only.
namespace batch {

inline constexpr std::string_view kStudentColumn = "estudante";
inline constexpr std::string_view kCaseColumn = "caso";

// A spreadsheet's bytes as text: its dialect (the encoding by the byte order mark, else UTF-8
// when the bytes are, else Windows-1252; the separator from the header line) and its UTF-8 text
// without the byte order mark. `error` (in Portuguese) when the bytes cannot be read as text.
struct SpreadsheetText {
  Dialect dialect;
  std::string text;
  std::string error;
};
SpreadsheetText DecodeSpreadsheet(std::string_view bytes);

struct AnswerSheetReading {
  std::vector<training::StudentAnswer> answers;  // the good rows, in file order
  // Each bad row, "linha 4, coluna mutans: ..." or "linha 4: ...", its values never repeated.
  std::vector<std::string> problems;
  std::string failure;  // when nothing could be read: why, in Portuguese
};
AnswerSheetReading ReadAnswerSheet(std::string_view bytes);

// The spreadsheet's bytes with the answer's row added: `existing` as it is followed by the row in
// its dialect and its header's column order, or, for an empty `existing`, a new spreadsheet in the
// default dialect (';', UTF-8 with a byte order mark, CRLF) with its header. `error` (in
// Portuguese) when `existing` is not a spreadsheet of answers; `bytes` is then empty.
struct AnswerSheetWriting {
  std::string bytes;
  std::string error;
};
AnswerSheetWriting AddAnswerRow(std::string_view existing, const training::StudentAnswer& answer);

}  // namespace batch
