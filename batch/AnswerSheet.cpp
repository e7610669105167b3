#include "batch/AnswerSheet.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "batch/Columns.h"
#include "batch/RowAssessment.h"
#include "common/Factors.h"
#include "common/Text.h"
#include "model/RiskModel.h"

namespace batch {

namespace {

// Where the header puts each column of an answer: the batch's columns, the student and the case.
struct AnswerColumns {
  HeaderMap map;
  std::optional<std::size_t> student;
  std::optional<std::size_t> caseId;
  std::size_t count = 0;
  std::string error;  // when the header is not one of answers
};

std::string ColumnsListed(const std::vector<std::string_view>& names) {
  std::string list;
  for (const std::string_view name : names) {
    if (!list.empty())
      list += ", ";
    list += name;
  }
  return list;
}

AnswerColumns ReadAnswerHeader(const Record& header) {
  AnswerColumns columns;
  columns.count = header.fieldCount;
  const HeaderCheck check = ReadHeader(header.fields, header.fieldCount);
  columns.map = check.map;
  std::vector<std::string_view> repeated;
  repeated.reserve(check.repeated.size() + 2);
  for (const Column column : check.repeated)
    repeated.push_back(ColumnName(column));
  for (std::size_t i = 0; i < header.fieldCount; ++i) {
    const std::string name = FoldedName(header.fields[i]);
    for (const auto& [wanted, slot] :
         {std::pair{kStudentColumn, &columns.student}, std::pair{kCaseColumn, &columns.caseId}}) {
      if (name != wanted)
        continue;
      if (*slot)
        repeated.push_back(wanted);
      else
        *slot = i;
    }
  }
  std::vector<std::string_view> missing;
  missing.reserve(check.missing.size() + 2);
  if (!columns.student)
    missing.push_back(kStudentColumn);
  if (!columns.caseId)
    missing.push_back(kCaseColumn);
  for (const Column column : check.missing)
    missing.push_back(ColumnName(column));
  if (!missing.empty())
    columns.error = "a planilha não é de respostas de treino: faltam as colunas " +
                    ColumnsListed(missing) + ".";
  else if (!repeated.empty())
    columns.error = "a planilha repete as colunas " + ColumnsListed(repeated) + ".";
  return columns;
}

std::string LineReport(std::size_t line, std::optional<std::string_view> column,
                       std::string_view reason) {
  std::string report = "linha " + std::to_string(line);
  if (column) {
    report += ", coluna ";
    report += *column;
  }
  report += ": ";
  report += reason;
  report += '.';
  return report;
}

// The header record of a decoded spreadsheet, with the reader left after it; false when the text
// has no header.
bool ReadFirstRecord(RecordReader& reader, const SpreadsheetText& sheet, Record& header) {
  reader.Feed(sheet.text, true);
  return reader.Next(header) && !header.AllBlank() && header.fault == Record::Fault::None;
}

}  // namespace

SpreadsheetText DecodeSpreadsheet(std::string_view bytes) {
  SpreadsheetText sheet;
  if (StartsAsUtf16(bytes)) {
    sheet.error = "a planilha está em UTF-16: salve-a como CSV UTF-8 ou Windows-1252.";
    return sheet;
  }
  sheet.dialect.byteOrderMark = bytes.starts_with(kUtf8Bom);
  if (sheet.dialect.byteOrderMark)
    bytes.remove_prefix(kUtf8Bom.size());
  sheet.dialect.encoding = FoundEncoding(sheet.dialect.byteOrderMark, [bytes] {
    std::size_t tail = 0;
    return IsUtf8(bytes, tail) && tail == 0;
  });
  if (sheet.dialect.encoding == Encoding::Utf8)
    sheet.text.assign(bytes);
  else
    AppendWindows1252AsUtf8(bytes, sheet.text);
  const std::string_view text(sheet.text);
  sheet.dialect.separator = DetectSeparator(text.substr(0, text.find('\n')));
  const std::size_t feed = text.find('\n');
  sheet.dialect.crlf = feed == std::string_view::npos || (feed > 0 && text[feed - 1] == '\r');
  return sheet;
}

AnswerSheetReading ReadAnswerSheet(std::string_view bytes) {
  AnswerSheetReading reading;
  const SpreadsheetText sheet = DecodeSpreadsheet(bytes);
  if (!sheet.error.empty()) {
    reading.failure = sheet.error;
    return reading;
  }
  RecordReader reader(sheet.dialect.separator);
  Record record;
  if (!ReadFirstRecord(reader, sheet, record)) {
    reading.failure = "a planilha não tem cabeçalho: a primeira linha deve nomear as colunas.";
    return reading;
  }
  const AnswerColumns columns = ReadAnswerHeader(record);
  if (!columns.error.empty()) {
    reading.failure = columns.error;
    return reading;
  }
  while (reader.Next(record)) {
    if (record.AllBlank())
      continue;
    if (record.fault != Record::Fault::None) {
      reading.problems.push_back(LineReport(record.line, std::nullopt, FaultReason(record.fault)));
      continue;
    }
    training::StudentAnswer answer;
    answer.student = std::string(TrimmedOf(record.Field(columns.student.value_or(0)), kCellBlanks));
    answer.caseId = std::string(TrimmedOf(record.Field(columns.caseId.value_or(0)), kCellBlanks));
    const std::size_t before = reading.problems.size();
    if (answer.student.empty())
      reading.problems.push_back(
          LineReport(record.line, kStudentColumn, "falta o nome ou número do estudante"));
    if (answer.caseId.empty())
      reading.problems.push_back(LineReport(record.line, kCaseColumn, "falta o nome do caso"));
    for (const FactorFacts& facts : kFactors) {
      const Column column = ScoreColumn(facts.factor);
      const std::optional<std::size_t> at = columns.map.Of(column);
      const std::string_view text =
          at ? TrimmedOf(record.Field(*at), kCellBlanks) : std::string_view();
      if (const std::optional<std::string> problem = ScoreProblem(text, facts.maximum)) {
        reading.problems.push_back(LineReport(record.line, ColumnName(column), *problem));
        continue;
      }
      if (!text.empty())
        answer.scores[static_cast<std::size_t>(NumberOf(facts.factor) - 1)] = text[0] - '0';
    }
    for (const auto& [column, choice] :
         {std::pair{Column::Country, &answer.country}, std::pair{Column::Group, &answer.group}}) {
      const std::optional<std::size_t> at = columns.map.Of(column);
      const std::optional<std::uint8_t> read =
          ReadChoice(at ? record.Field(*at) : std::string_view());
      if (read)
        *choice = *read;
      else
        reading.problems.push_back(LineReport(record.line, ColumnName(column), kChoiceReason));
    }
    if (reading.problems.size() == before)
      reading.answers.push_back(std::move(answer));
  }
  return reading;
}

AnswerSheetWriting AddAnswerRow(std::string_view existing, const training::StudentAnswer& answer) {
  AnswerSheetWriting writing;
  // The values by column name, in the order a new spreadsheet's header gives them.
  std::vector<std::pair<std::string, std::string>> values;
  values.emplace_back(kStudentColumn, answer.student);
  values.emplace_back(kCaseColumn, answer.caseId);
  for (const FactorFacts& facts : kFactors) {
    const std::optional<int> score =
        answer.scores[static_cast<std::size_t>(NumberOf(facts.factor) - 1)];
    values.emplace_back(ColumnName(ScoreColumn(facts.factor)),
                        score ? std::to_string(*score) : std::string());
  }
  for (const auto& [column, choice] :
       {std::pair{Column::Country, answer.country}, std::pair{Column::Group, answer.group}})
    values.emplace_back(
        ColumnName(column),
        choice == 0 ? std::string()
                    : std::string(TrimmedOf(RiskModel::ChoiceCaption(choice), kCellBlanks)));

  Dialect dialect;
  std::vector<std::string> header;  // the header's names, folded
  std::string line;
  if (TrimmedOf(existing, kCellBlanks).empty()) {
    for (const auto& [name, value] : values) {
      if (!line.empty())
        line.push_back(dialect.separator);
      line += name;
      header.push_back(name);
    }
    line += "\r\n";
  } else {
    const SpreadsheetText sheet = DecodeSpreadsheet(existing);
    if (!sheet.error.empty()) {
      writing.error = sheet.error;
      return writing;
    }
    dialect = sheet.dialect;
    RecordReader reader(dialect.separator);
    Record record;
    if (!ReadFirstRecord(reader, sheet, record)) {
      writing.error = "a planilha não tem cabeçalho: a primeira linha deve nomear as colunas.";
      return writing;
    }
    const AnswerColumns columns = ReadAnswerHeader(record);
    if (!columns.error.empty()) {
      writing.error = columns.error;
      return writing;
    }
    for (std::size_t i = 0; i < record.fieldCount; ++i)
      header.push_back(FoldedName(record.fields[i]));
    if (!existing.ends_with('\n'))
      line += dialect.crlf ? "\r\n" : "\n";
  }
  for (std::size_t i = 0; i < header.size(); ++i) {
    if (i > 0)
      line.push_back(dialect.separator);
    for (const auto& [name, value] : values)
      if (name == header[i])
        AppendField(value, dialect.separator, line);
  }
  line += dialect.crlf ? "\r\n" : "\n";

  if (TrimmedOf(existing, kCellBlanks).empty())
    writing.bytes = kUtf8Bom;
  else
    writing.bytes.assign(existing);
  if (dialect.encoding == Encoding::Windows1252)
    AppendUtf8AsWindows1252(line, writing.bytes);
  else
    writing.bytes += line;
  return writing;
}

}  // namespace batch
