#include "batch/BatchRun.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

#include "batch/Columns.h"
#include "batch/Fhir.h"
#include "batch/RowAssessment.h"

namespace batch {

namespace {

constexpr qint64 kChunk = 1 << 20;

// Writes text in the dialect's encoding through a buffer.
class Output {
 public:
  Output(const QString& path, const Dialect& dialect) : file_(path), dialect_(dialect) {}

  bool Open() { return file_.open(QIODevice::WriteOnly); }
  void Append(std::string_view utf8) {
    if (dialect_.encoding == Encoding::Windows1252)
      AppendUtf8AsWindows1252(utf8, buffer_);
    else
      buffer_.append(utf8);
    if (buffer_.size() >= static_cast<std::size_t>(kChunk))
      Flush();
  }
  void AppendRaw(std::string_view bytes) { buffer_.append(bytes); }
  bool Commit() {
    Flush();
    return ok_ && file_.commit();
  }
  void Cancel() { file_.cancelWriting(); }
  QString ErrorString() const { return file_.errorString(); }

 private:
  void Flush() {
    if (!buffer_.empty() && file_.write(buffer_.data(), static_cast<qint64>(buffer_.size())) !=
                                static_cast<qint64>(buffer_.size()))
      ok_ = false;
    buffer_.clear();
  }

  QSaveFile file_;
  Dialect dialect_;
  std::string buffer_;
  bool ok_ = true;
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

  std::string text;
  const auto readChunk = [&]() {
    const QByteArray chunk = input.read(kChunk);
    text.clear();
    const std::string_view bytes(chunk.constData(), static_cast<std::size_t>(chunk.size()));
    if (dialect.encoding == Encoding::Windows1252)
      AppendWindows1252AsUtf8(bytes, text);
    else
      text.assign(bytes);
    return !chunk.isEmpty();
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
  const auto nextRecord = [&]() {
    for (;;) {
      if (reader.Next(record))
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

  if (!nextRecord() || record.AllBlank()) {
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
  const std::string_view lineEnd = dialect.crlf ? "\r\n" : "\n";
  const char separator = dialect.separator;

  if (dialect.byteOrderMark)
    output.AppendRaw(kUtf8Bom);
  std::string line;
  const bool dropsNone = std::find(header.map.dropped.begin(), header.map.dropped.end(), true) ==
                         header.map.dropped.end();
  // The input's fields, each as AppendField writes it; true when there are none. A record read
  // whole from a line without a quote, with as many fields as the header, is written as that
  // line: none of its fields holds a separator, a quote or a line break, so none is quoted.
  const auto appendInputFields = [&](const Record& r) {
    if (dropsNone && r.fault == Record::Fault::None && r.fieldCount == columns &&
        r.text.find('"') == std::string_view::npos) {
      line.append(r.text);
      return false;
    }
    bool first = true;
    for (std::size_t i = 0; i < columns; ++i) {
      if (header.map.dropped[i])
        continue;
      if (!first)
        line.push_back(separator);
      first = false;
      AppendField(r.Field(i), separator, line);
    }
    return first;
  };
  line.clear();
  const bool noInputColumns = appendInputFields(record);
  for (std::size_t i = 0; i < kResultColumns.size(); ++i) {
    if (i > 0 || !noInputColumns)
      line.push_back(separator);
    line.append(kResultColumns[i]);
  }
  line.append(lineEnd);
  output.Append(line);

  std::string json;
  const char mark = dialect.DecimalMark();
  while (nextRecord()) {
    if (record.fault == Record::Fault::None && record.AllBlank())
      continue;
    ++report.rows;
    RowOutcome outcome = AssessRow(record, header.map, options.today);
    if (record.fault == Record::Fault::None && record.fieldCount > columns) {
      std::string reason = "a linha tem ";
      reason.append(std::to_string(record.fieldCount));
      reason.append(" campos e o cabeçalho, ");
      reason.append(std::to_string(columns));
      outcome.problems.push_back({std::nullopt, std::move(reason)});
    }
    line.clear();
    appendInputFields(record);
    if (outcome.Ok()) {
      const RiskModel::SectorResult& r = *outcome.result;
      for (const double percent :
           {r.Chance, r.Diet, r.Bacteria, r.Susceptibility, r.Circumstances}) {
        line.push_back(separator);
        AppendPercent(percent, mark, line);
      }
      line.push_back(separator);
      line.append(BracketName(outcome.bracket));
      line.push_back(separator);
      line.append(std::to_string(outcome.scoresGiven));
      line.push_back(separator);
      line.append(outcome.code);
      line.push_back(separator);
      ++report.byBracket[static_cast<std::size_t>(outcome.bracket)];
      report.chances.push_back(r.Chance);
      if (fhir) {
        json.clear();
        AppendFhirRiskAssessment(outcome,
                                 header.map.Of(Column::Identification)
                                     ? record.Field(*header.map.Of(Column::Identification))
                                     : std::string_view(),
                                 report.rows, json);
        json.push_back('\n');
        fhir->Append(json);
      }
    } else {
      ++report.failed;
      for (std::size_t i = 0; i < kResultColumns.size(); ++i)
        line.push_back(separator);
      AppendField(ProblemsText(outcome.problems), separator, line);
      for (const RowProblem& problem : outcome.problems) {
        RowError error{record.line, {}, problem.column.has_value()};
        if (problem.column) {
          error.text = "coluna ";
          error.text += ColumnName(*problem.column);
          error.text += ": ";
        }
        error.text += problem.reason;
        ++report.errorCount;
        if (onError)
          onError(error);
        if (report.errors.size() < RunReport::kKeptErrors)
          report.errors.push_back(std::move(error));
      }
    }
    line.append(lineEnd);
    output.Append(line);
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
