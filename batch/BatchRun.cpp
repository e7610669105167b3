#include "batch/BatchRun.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <unistd.h>

#include "batch/Columns.h"
#include "batch/Fhir.h"
#include "batch/RowAssessment.h"

namespace batch {

namespace {

constexpr qint64 kChunk = 1 << 20;

// Syncs a file to disk on a thread of its own whenever asked, while the writer goes on writing:
// the sync of the commit then finds little left to wait for. The thread spends its time waiting
// for the disk, so it costs the run no processor time to speak of.
class BackgroundSync {
 public:
  explicit BackgroundSync(int descriptor) : descriptor_(descriptor) {
    if (descriptor_ >= 0)
      thread_ = std::thread([this] { Run(); });
  }
  ~BackgroundSync() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
      thread_.join();
  }
  BackgroundSync(const BackgroundSync&) = delete;
  BackgroundSync& operator=(const BackgroundSync&) = delete;

  // Asks for a sync of what has been written, unless one is under way.
  void Request() {
    {
      const std::lock_guard lock(mutex_);
      requested_ = true;
    }
    wake_.notify_one();
  }

 private:
  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return stop_ || requested_; });
      if (stop_)
        return;
      requested_ = false;
      lock.unlock();
#if defined(_POSIX_SYNCHRONIZED_IO) && _POSIX_SYNCHRONIZED_IO > 0
      ::fdatasync(descriptor_);
#else
      ::fsync(descriptor_);
#endif
      lock.lock();
    }
  }

  int descriptor_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool requested_ = false;
  bool stop_ = false;
  std::thread thread_;
};

// Writes text in the dialect's encoding through a buffer, whole or not at all.
class Output {
 public:
  Output(const QString& path, const Dialect& dialect) : file_(path), dialect_(dialect) {}

  bool Open() {
    if (!file_.open(QIODevice::WriteOnly))
      return false;
    sync_.emplace(file_.handle());
    return true;
  }
  void Append(std::string_view utf8) {
    if (dialect_.encoding == Encoding::Windows1252) {
      AppendUtf8AsWindows1252(utf8, buffer_);
    } else if (buffer_.size() + utf8.size() >= static_cast<std::size_t>(kChunk)) {
      // A large piece (a block's rows) is written as it is, after what is buffered, rather than
      // copied into the buffer first.
      Flush();
      Write(utf8);
      return;
    } else {
      buffer_.append(utf8);
    }
    if (buffer_.size() >= static_cast<std::size_t>(kChunk))
      Flush();
  }
  void AppendRaw(std::string_view bytes) { buffer_.append(bytes); }
  bool Commit() {
    Flush();
    sync_.reset();  // the last background sync done
    return ok_ && file_.commit();
  }
  void Cancel() {
    sync_.reset();
    file_.cancelWriting();
  }
  QString ErrorString() const { return file_.errorString(); }

 private:
  // Every so many bytes the file is synced in the background.
  static constexpr qint64 kSyncEvery = 8 * kChunk;

  void Flush() {
    Write(buffer_);
    buffer_.clear();
  }
  void Write(std::string_view bytes) {
    if (!bytes.empty() && file_.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                              static_cast<qint64>(bytes.size()))
      ok_ = false;
    if (ok_ && sync_ && file_.pos() - syncedAt_ >= kSyncEvery && file_.flush()) {
      syncedAt_ = file_.pos();
      sync_->Request();
    }
  }

  QSaveFile file_;
  Dialect dialect_;
  std::string buffer_;
  bool ok_ = true;
  std::optional<BackgroundSync> sync_;
  qint64 syncedAt_ = 0;  // the size of the file when a sync was last asked for
};

QString Failure(RunReport& report, const QString& message) {
  report.status = RunReport::Status::NothingRead;
  report.message = message;
  return message;
}

QString ColumnList(const std::vector<Column>& columns) {
  QString list;
  for (const Column column : columns) {
    if (!list.isEmpty())
      list += QStringLiteral(", ");
    list += QString::fromUtf8(ColumnName(column).data(),
                              static_cast<qsizetype>(ColumnName(column).size()));
  }
  return list;
}

// Whether the whole file is UTF-8, read in pieces from its start.
bool FileIsUtf8(QFile& file) {
  std::string piece;
  std::size_t tail = 0;
  QByteArray chunk;
  while (!(chunk = file.read(kChunk)).isEmpty()) {
    piece.erase(0, piece.size() - tail);
    piece.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
    if (!IsUtf8(piece, tail))
      return false;
  }
  return tail == 0;
}

// What the rows of one block add to the run's report and files, in the order of the rows.
struct BlockOutput {
  std::string lines;  // the output's lines, UTF-8
  std::string json;   // the FHIR file's lines
  std::size_t failed = 0;
  std::array<std::size_t, 5> byBracket{};
  std::vector<double> chances;
  std::vector<RowError> errors;

  void Clear() {
    lines.clear();
    json.clear();
    failed = 0;
    byBracket = {};
    chances.clear();
    errors.clear();
  }
};

// Writes the rows as the output has them: the input's fields (less the result columns of an
// earlier run), then the result columns.
class RowWriter {
 public:
  RowWriter(const HeaderMap& map, std::size_t columns, const Dialect& dialect, bool fhir,
            std::chrono::year_month_day today)
      : map_(map),
        columns_(columns),
        separator_(dialect.separator),
        mark_(dialect.DecimalMark()),
        lineEnd_(dialect.crlf ? "\r\n" : "\n"),
        fhir_(fhir),
        today_(today),
        dropsNone_(std::find(map.dropped.begin(), map.dropped.end(), true) == map.dropped.end()) {}

  // The input's fields, each as AppendField writes it; true when there are none. A record read
  // whole from a line without a quote, with as many fields as the header, is written as that
  // line: none of its fields holds a separator, a quote or a line break, so none is quoted.
  bool AppendInputFields(const Record& record, std::string& line) const {
    if (dropsNone_ && record.fault == Record::Fault::None && record.fieldCount == columns_ &&
        (record.split || record.text.find('"') == std::string_view::npos)) {
      line.append(record.text);
      return false;
    }
    bool first = true;
    for (std::size_t i = 0; i < columns_; ++i) {
      if (map_.dropped[i])
        continue;
      if (!first)
        line.push_back(separator_);
      first = false;
      AppendField(record.Field(i), separator_, line);
    }
    return first;
  }

  // The header's line: its fields, then the names of the result columns.
  void AppendHeader(const Record& record, std::string& line) const {
    const bool noInputColumns = AppendInputFields(record, line);
    for (std::size_t i = 0; i < kResultColumns.size(); ++i) {
      if (i > 0 || !noInputColumns)
        line.push_back(separator_);
      line.append(kResultColumns[i]);
    }
    line.append(lineEnd_);
  }

  // A data row, the `row`th: its line with the results (and its FHIR line) or with its problems,
  // which are also added as errors.
  // `quantities` is the model's storage, kept by the thread from row to row.
  void AppendRow(const Record& record, std::size_t row, BlockOutput& out,
                 RiskModel::SectorQuantities& quantities) const {
    RowOutcome outcome = AssessRow(record, map_, today_, quantities);
    if (record.fault == Record::Fault::None && record.fieldCount > columns_) {
      std::string reason = "a linha tem ";
      reason.append(std::to_string(record.fieldCount));
      reason.append(" campos e o cabeçalho, ");
      reason.append(std::to_string(columns_));
      outcome.problems.push_back({std::nullopt, std::move(reason)});
    }
    std::string& line = out.lines;
    AppendInputFields(record, line);
    if (outcome.Ok() && outcome.result) {  // a row without a problem has its result
      // The result columns, written in place and appended at once.
      const RiskModel::SectorResult& r = *outcome.result;
      std::array<char, kResultCellsSize> cells;
      line.append(cells.data(), WriteResultCells(outcome, separator_, mark_, cells.data()));
      ++out.byBracket[static_cast<std::size_t>(outcome.bracket)];
      out.chances.push_back(r.Chance);
      if (fhir_) {
        const std::optional<std::size_t> identification = map_.Of(Column::Identification);
        AppendFhirRiskAssessment(
            outcome, identification ? record.Field(*identification) : std::string_view(), row,
            out.json);
        out.json.push_back('\n');
      }
    } else {
      ++out.failed;
      for (std::size_t i = 0; i < kResultColumns.size(); ++i)
        line.push_back(separator_);
      AppendField(ProblemsText(outcome.problems), separator_, line);
      for (const RowProblem& problem : outcome.problems) {
        RowError error{record.line, {}, problem.column.has_value()};
        if (problem.column) {
          error.text = "coluna ";
          error.text += ColumnName(*problem.column);
          error.text += ": ";
        }
        error.text += problem.reason;
        out.errors.push_back(std::move(error));
      }
    }
    line.append(lineEnd_);
  }

 private:
  const HeaderMap& map_;
  std::size_t columns_;
  char separator_;
  char mark_;
  std::string_view lineEnd_;
  bool fhir_;
  std::chrono::year_month_day today_;
  bool dropsNone_;
};

// Data rows read by the reading thread, numbered from firstRow among the data rows, and what
// their assessment gives. The records are held packed, their texts one after the other, which the
// reading thread writes in order and a worker reads in order, rather than as records whose
// strings would pass between the threads' caches. A record read split (a line without a quote,
// RecordReader::NextSplit) is held as its text alone, and split again by the worker, which
// costs the reading thread nothing and the block no room for the fields' places.
class Block {
 public:
  explicit Block(char separator) : separator_(separator) {}

  std::size_t Count() const { return facts_.size(); }
  std::size_t firstRow = 0;
  BlockOutput output;

  void Clear() {
    facts_.clear();
    chars_.clear();
    spans_.clear();
  }
  void Add(const Record& record) {
    facts_.push_back({record.line, record.faultField, record.fieldCount, spans_.size(),
                      record.fault, record.crlf, record.split});
    if (!record.split)
      for (std::size_t i = 0; i < record.fieldCount; ++i)
        Append(record.Field(i));
    Append(record.text);
  }
  // The i-th record as it was read, its fields as views of the block's texts.
  void Read(std::size_t i, Record& record) const {
    const Facts& facts = facts_[i];
    record.line = facts.line;
    record.faultField = facts.faultField;
    record.fieldCount = facts.fieldCount;
    record.fault = facts.fault;
    record.crlf = facts.crlf;
    record.split = facts.split;
    if (facts.split) {
      record.text = Text(facts.firstSpan);
      SplitLine(record.text, separator_, record.views);  // the fieldCount fields it was read with
      return;
    }
    record.views.resize(std::max<std::size_t>(facts.fieldCount, 1));
    for (std::size_t k = 0; k < facts.fieldCount; ++k)
      record.views[k] = Text(facts.firstSpan + k);
    record.text = Text(facts.firstSpan + facts.fieldCount);
  }

 private:
  struct Facts {
    std::size_t line, faultField, fieldCount, firstSpan;
    Record::Fault fault;
    bool crlf;
    bool split;
  };
  struct Span {
    std::size_t begin, size;
  };
  void Append(std::string_view text) {
    spans_.push_back({chars_.size(), text.size()});
    chars_.append(text);
  }
  std::string_view Text(std::size_t k) const {
    return std::string_view(chars_).substr(spans_[k].begin, spans_[k].size);
  }

  char separator_;
  std::vector<Facts> facts_;
  std::string chars_;        // the records' fields and texts, one after the other
  std::vector<Span> spans_;  // where each field and text lies in chars_
};

// Assesses blocks of rows on worker threads while the reading thread reads the next ones, and
// hands them back assessed in the order they were read. Rows are independent, so a block's
// output is the same whichever thread writes it.
class BlockPipeline {
 public:
  BlockPipeline(const RowWriter& writer, char separator, std::size_t workers)
      : writer_(writer), ring_(2 * workers, Block(separator)), done_(ring_.size(), false) {
    for (std::size_t i = 0; i < workers; ++i)
      threads_.emplace_back([this] { Work(); });
  }
  ~BlockPipeline() {
    {
      const std::lock_guard lock(mutex_);
      stop_ = true;
    }
    work_.notify_all();
    for (std::thread& thread : threads_)
      thread.join();
  }
  BlockPipeline(const BlockPipeline&) = delete;
  BlockPipeline& operator=(const BlockPipeline&) = delete;

  // The block to fill next, once the block read before it in its place (if any) has been
  // assessed and handed to `join`.
  template <typename Join>
  Block& Free(Join&& join) {
    if (submitted_ - joined_ == ring_.size())
      JoinOldest(join);
    return ring_[submitted_ % ring_.size()];
  }
  // The block Free returned, filled.
  void Submit() {
    {
      const std::lock_guard lock(mutex_);
      ++submitted_;
    }
    work_.notify_one();
  }
  // Hands every block submitted to `join`, in order.
  template <typename Join>
  void Finish(Join&& join) {
    while (joined_ < submitted_)
      JoinOldest(join);
  }

 private:
  template <typename Join>
  void JoinOldest(Join&& join) {
    const std::size_t place = joined_ % ring_.size();
    {
      std::unique_lock lock(mutex_);
      joinable_.wait(lock, [&] { return done_[place]; });
      done_[place] = false;
    }
    join(ring_[place]);
    ++joined_;
  }

  void Work() {
    Record record;
    RiskModel::SectorQuantities quantities;
    for (;;) {
      std::size_t place = 0;
      {
        std::unique_lock lock(mutex_);
        work_.wait(lock, [this] { return stop_ || taken_ < submitted_; });
        if (stop_)
          return;
        place = taken_++ % ring_.size();
      }
      Block& block = ring_[place];
      block.output.Clear();
      for (std::size_t i = 0; i < block.Count(); ++i) {
        block.Read(i, record);
        writer_.AppendRow(record, block.firstRow + i, block.output, quantities);
      }
      {
        const std::lock_guard lock(mutex_);
        done_[place] = true;
      }
      joinable_.notify_one();
    }
  }

  const RowWriter& writer_;
  std::vector<Block> ring_;
  std::vector<bool> done_;  // by place: assessed and not yet joined
  std::size_t submitted_ = 0;
  std::size_t taken_ = 0;
  std::size_t joined_ = 0;  // read by the reading thread alone
  bool stop_ = false;
  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable joinable_;
  std::vector<std::thread> threads_;
};

// The rows of a block: enough that handing it over costs little beside assessing it, few enough
// that the blocks in flight hold little memory.
constexpr std::size_t kBlockRows = 4096;
// The worker threads, one for each processor up to this (with a single processor, none: the
// reading thread assesses the rows itself): beyond it the reading thread, which
// reads, delimits and writes the rows alone, bounds the speed, and each more adds blocks in flight.
constexpr std::size_t kMostWorkers = 4;

}  // namespace

std::string RowError::Report() const {
  std::string report = "linha ";
  report.append(std::to_string(line));
  report.append(ofColumn ? ", " : ": ");
  report.append(text);
  return report;
}

int RunReport::ExitCode() const {
  switch (status) {
    case Status::AllRowsFine:
      return 0;
    case Status::SomeRowsFailed:
      return 1;
    case Status::NothingRead:
    case Status::Cancelled:
      break;
  }
  return 2;
}

RunReport RunBatch(const RunOptions& options, const std::function<void(const RowError&)>& onError) {
  RunReport report;
  QFile input(options.input);
  if (!input.open(QIODevice::ReadOnly)) {
    Failure(report, QStringLiteral("Não foi possível abrir a planilha %1: %2")
                        .arg(options.input, input.errorString()));
    return report;
  }
  const long long total = input.size();

  // The encoding: chosen, else by the byte order mark, else UTF-8 when the whole file is.
  const QByteArray start = input.peek(4);
  Dialect& dialect = report.dialect;
  const bool byteOrderMark = start.startsWith(QByteArray(kUtf8Bom.data(), 3));
  dialect.byteOrderMark = byteOrderMark;
  if (StartsAsUtf16(std::string_view(start.constData(), static_cast<std::size_t>(start.size())))) {
    Failure(report, QStringLiteral("A planilha %1 está em UTF-16, uma codificação que o programa "
                                   "não lê: salve-a como CSV UTF-8 ou Windows-1252.")
                        .arg(options.input));
    return report;
  }
  if (options.encoding) {
    dialect.encoding = *options.encoding;
    if (dialect.encoding != Encoding::Utf8)
      dialect.byteOrderMark = false;
  } else {
    dialect.encoding = FoundEncoding(dialect.byteOrderMark, [&input] {
      const bool utf8 = FileIsUtf8(input);
      input.seek(0);
      return utf8;
    });
  }
  if (byteOrderMark)
    input.read(3);

  // The next piece of the file as UTF-8, read into buffers that are kept for the next piece.
  std::string chunk(static_cast<std::size_t>(kChunk), '\0');
  std::string converted;
  std::string_view text;
  const auto readChunk = [&]() {
    const qint64 read = input.read(chunk.data(), kChunk);
    const std::string_view bytes(chunk.data(), static_cast<std::size_t>(std::max<qint64>(read, 0)));
    text = bytes;
    if (dialect.encoding == Encoding::Windows1252) {
      converted.clear();
      AppendWindows1252AsUtf8(bytes, converted);
      text = converted;
    }
    return !bytes.empty();
  };

  readChunk();
  bool atEnd = input.atEnd();
  if (options.separator) {
    dialect.separator = *options.separator;
  } else {
    const std::size_t feed = text.find('\n');
    dialect.separator = DetectSeparator(std::string_view(text).substr(0, feed));
  }
  RecordReader reader(dialect.separator);
  reader.Feed(text, atEnd);

  Record record;
  bool stopped = false;
  // The next record; a data row without a quote only delimited (RecordReader::NextSplit).
  const auto nextRecord = [&](Record& next, bool dataRow) {
    for (;;) {
      if (dataRow ? reader.NextSplit(next) : reader.Next(next))
        return true;
      if (atEnd)
        return false;
      readChunk();
      atEnd = input.atEnd();
      reader.Feed(text, atEnd);
      if (options.progress && !options.progress(input.pos(), total)) {
        stopped = true;
        return false;
      }
    }
  };
  const auto cancelled = [&report]() {
    report.status = RunReport::Status::Cancelled;
    report.message = QStringLiteral("Avaliação interrompida: nada foi gravado.");
  };

  if (!nextRecord(record, false) || record.AllBlank()) {
    if (stopped)
      cancelled();
    else
      Failure(report, QStringLiteral("A planilha %1 não tem cabeçalho: a primeira linha deve "
                                     "nomear as colunas.")
                          .arg(options.input));
    return report;
  }
  dialect.crlf = record.crlf;
  const HeaderCheck header = ReadHeader(record.fields, record.fieldCount);
  if (!header.missing.empty()) {
    Failure(report, QStringLiteral("Faltam à planilha %1 as colunas obrigatórias: %2.")
                        .arg(options.input, ColumnList(header.missing)));
    return report;
  }
  if (!header.repeated.empty()) {
    Failure(report, QStringLiteral("A planilha %1 repete as colunas: %2.")
                        .arg(options.input, ColumnList(header.repeated)));
    return report;
  }
  const std::size_t columns = record.fieldCount;

  Output output(options.output, dialect);
  if (!output.Open()) {
    Failure(
        report,
        QStringLiteral("Não foi possível gravar %1: %2").arg(options.output, output.ErrorString()));
    return report;
  }
  std::optional<Output> fhir;
  if (!options.fhir.isEmpty()) {
    fhir.emplace(options.fhir, Dialect{',', Encoding::Utf8, false, false});
    if (!fhir->Open()) {
      output.Cancel();
      Failure(
          report,
          QStringLiteral("Não foi possível gravar %1: %2").arg(options.fhir, fhir->ErrorString()));
      return report;
    }
  }
  const RowWriter writer(header.map, columns, dialect, fhir.has_value(), options.today);
  if (dialect.byteOrderMark)
    output.AppendRaw(kUtf8Bom);
  std::string line;
  writer.AppendHeader(record, line);
  output.Append(line);

  const auto join = [&](const BlockOutput& out) {
    output.Append(out.lines);
    if (fhir)
      fhir->Append(out.json);
    report.failed += out.failed;
    for (std::size_t i = 0; i < out.byBracket.size(); ++i)
      report.byBracket[i] += out.byBracket[i];
    report.chances.insert(report.chances.end(), out.chances.begin(), out.chances.end());
    for (const RowError& error : out.errors) {
      ++report.errorCount;
      if (onError)
        onError(error);
      if (report.errors.size() < RunReport::kKeptErrors)
        report.errors.push_back(error);
    }
  };
  // The next data row, false at the end (or when stopped); blank rows are passed over.
  const auto nextDataRow = [&]() {
    while (nextRecord(record, true)) {
      if (record.fault == Record::Fault::None && record.AllBlank())
        continue;
      ++report.rows;
      return true;
    }
    return false;
  };
  const std::size_t processors =
      options.processors > 0 ? options.processors
                             : static_cast<std::size_t>(std::max(QThread::idealThreadCount(), 1));
  if (processors == 1) {
    // One processor: the reading thread assesses each row as it reads it, which spares handing
    // the rows over.
    BlockOutput out;
    RiskModel::SectorQuantities quantities;
    while (nextDataRow()) {
      writer.AppendRow(record, report.rows, out, quantities);
      if (report.rows % kBlockRows == 0) {
        join(out);
        out.Clear();
      }
    }
    if (!stopped)
      join(out);
  } else {
    const auto joinBlock = [&](const Block& block) { join(block.output); };
    BlockPipeline pipeline(writer, dialect.separator, std::min(processors, kMostWorkers));
    for (bool more = true; more;) {
      Block& block = pipeline.Free(joinBlock);
      block.Clear();
      block.firstRow = report.rows + 1;
      while (block.Count() < kBlockRows) {
        if (!nextDataRow()) {
          more = false;
          break;
        }
        block.Add(record);
      }
      if (block.Count() > 0 && !stopped)
        pipeline.Submit();
    }
    if (!stopped)
      pipeline.Finish(joinBlock);
  }
  if (stopped || (options.progress && !options.progress(total, total))) {
    output.Cancel();
    if (fhir)
      fhir->Cancel();
    cancelled();
    return report;
  }
  if (!output.Commit()) {
    if (fhir)
      fhir->Cancel();
    Failure(
        report,
        QStringLiteral("Não foi possível gravar %1: %2").arg(options.output, output.ErrorString()));
    return report;
  }
  if (fhir && !fhir->Commit()) {
    Failure(
        report,
        QStringLiteral("Não foi possível gravar %1: %2").arg(options.fhir, fhir->ErrorString()));
    return report;
  }
  report.status =
      report.failed == 0 ? RunReport::Status::AllRowsFine : RunReport::Status::SomeRowsFailed;
  return report;
}

}  // namespace batch
