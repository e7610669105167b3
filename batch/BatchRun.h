#pragma once

#include <QString>

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "batch/Csv.h"

// A spreadsheet of assessments read row by row and written out with each row's result: the run
// the command line program and the main window's "Avaliar planilha..." share.
namespace batch {

struct RunOptions {
  QString input;
  QString output;
  QString fhir;                      // the FHIR NDJSON file, or empty for none
  std::optional<char> separator;     // chosen; else detected from the header
  std::optional<Encoding> encoding;  // chosen; else a BOM, else UTF-8 when the file is, else 1252
  std::chrono::year_month_day today{};  // the date of a row without one
  // The processors to assess the rows on; 0 for those the machine has. With one, the rows are
  // assessed as they are read; with more, in blocks on worker threads.
  std::size_t processors = 0;
  // Called now and then with the bytes read and the file's size; returning false stops the run,
  // which then writes nothing.
  std::function<bool(long long done, long long total)> progress;
};

// A problem of one row, as it is reported: its line and the text "coluna mutans: ..." or, for
// the row as a whole, the reason alone (no value of the row's is repeated in it).
struct RowError {
  std::size_t line = 0;
  std::string text;
  bool ofColumn = false;

  // "linha 5, coluna mutans: ..." or "linha 5: ...".
  std::string Report() const;
};

struct RunReport {
  enum class Status { AllRowsFine, SomeRowsFailed, NothingRead, Cancelled };
  Status status = Status::NothingRead;
  QString message;  // when nothing could be read or written: why, in Portuguese

  Dialect dialect;
  std::size_t rows = 0;                    // data rows read (blank rows not counted)
  std::size_t failed = 0;                  // rows with an error
  std::array<std::size_t, 5> byBracket{};  // rows assessed, by ChanceBracket
  std::vector<double> chances;             // the chance of every row assessed, in file order
  std::vector<RowError> errors;            // the first kKeptErrors problems
  std::size_t errorCount = 0;              // every problem

  static constexpr std::size_t kKeptErrors = 1000;

  // 0 when every row was fine, 1 when some rows failed, 2 when nothing could be read or written.
  int ExitCode() const;
};

// Reads options.input and writes options.output (and the FHIR file) whole or not at all; every
// problem of a row is passed to `onError`, in the order of the rows. The rows are read on the
// calling thread and, with several processors, assessed in blocks on worker threads (with one, on
// the calling thread as they are read); `progress` and `onError` are called on the calling
// thread.
RunReport RunBatch(const RunOptions& options,
                   const std::function<void(const RowError&)>& onError = {});

}  // namespace batch
