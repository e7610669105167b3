#include "training/Answer.h"

#include <cstddef>
#include <initializer_list>

#include "model/RiskModel.h"
#include "model/ScoreText.h"
#include "training/Numbers.h"

namespace training {
namespace {

constexpr std::string_view kStudent = "Estudante";
constexpr std::string_view kCase = "Caso";
constexpr std::string_view kScores = "Escores";
constexpr std::string_view kCountry = "País/Área";
constexpr std::string_view kGroup = "Grupo";
constexpr std::string_view kNone = "-";

std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\n' || c == '\r' || c == '\t')
      c = ' ';
  return std::string(Trimmed(text));
}

std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (const std::string_view part : parts)
    out.append(part);
  return out;
}

std::string_view ChoiceText(std::uint8_t choice) {
  const std::string_view caption = Trimmed(RiskModel::ChoiceCaption(choice));
  return caption.empty() ? kNone : caption;
}

std::optional<std::uint8_t> ChoiceOf(std::string_view text) {
  if (text == kNone)
    return std::uint8_t{0};
  return ChoiceCaptioned(text);
}

}  // namespace

StudentAnswer AnswerOf(std::string student, std::string caseId, const RiskModel::ScoreTexts& scores,
                       std::uint8_t country, std::uint8_t group) {
  StudentAnswer answer;
  answer.student = OneLine(std::move(student));
  answer.caseId = OneLine(std::move(caseId));
  for (int number = 1; number <= kFactorCount; ++number) {
    const auto index = static_cast<std::size_t>(number - 1);
    const std::optional<int> score = RiskModel::ReadWholeNumber(scores[index]);
    if (score && *score >= 0 && *score <= FactsOf(FactorNumbered(number)).maximum)
      answer.scores[index] = score;
  }
  answer.country = country <= 3 ? country : 0;
  answer.group = group <= 3 ? group : 0;
  return answer;
}

std::string AnswerFileText(const StudentAnswer& answer) {
  std::string scores;
  for (const std::optional<int>& score : answer.scores) {
    if (!scores.empty())
      scores += ' ';
    scores += score ? std::to_string(*score) : std::string(kNone);
  }
  return Joined({kAnswerHeader,
                 "\n",
                 kStudent,
                 ": ",
                 OneLine(answer.student),
                 "\n",
                 kCase,
                 ": ",
                 OneLine(answer.caseId),
                 "\n",
                 kScores,
                 ": ",
                 scores,
                 "\n",
                 kCountry,
                 ": ",
                 ChoiceText(answer.country),
                 "\n",
                 kGroup,
                 ": ",
                 ChoiceText(answer.group),
                 "\n"});
}

AnswerReading ReadAnswer(std::string_view fileText) {
  std::vector<std::string_view> lines;  // the lines that are not blank
  std::vector<std::size_t> numbers;     // and their numbers in the file
  for (std::size_t number = 1; !fileText.empty(); ++number) {
    const std::size_t end = fileText.find('\n');
    const std::string_view line = Trimmed(fileText.substr(0, end));
    if (!line.empty()) {
      lines.push_back(line);
      numbers.push_back(number);
    }
    if (end == std::string_view::npos)
      break;
    fileText.remove_prefix(end + 1);
  }
  AnswerReading reading;
  const auto fail = [&](std::size_t line, std::string_view why) {
    const std::size_t number =
        line < numbers.size() ? numbers[line] : (numbers.empty() ? 1 : numbers.back() + 1);
    reading.error = Joined({"linha ", std::to_string(number), ": ", why});
    return reading;
  };
  if (lines.empty() || lines[0] != kAnswerHeader)
    return fail(0, "não é um arquivo de resposta de treino do Odontorisco.");
  const std::string_view keys[] = {kStudent, kCase, kScores, kCountry, kGroup};
  std::array<std::string_view, 5> values{};
  for (std::size_t k = 0; k < values.size(); ++k) {
    const std::size_t at = k + 1;
    if (at >= lines.size())
      return fail(at, Joined({"falta \"", keys[k], "\"."}));
    const std::string_view line = lines[at];
    if (line.substr(0, keys[k].size()) != keys[k] || line.substr(keys[k].size(), 1) != ":")
      return fail(at, Joined({"esperava \"", keys[k], ": ...\"."}));
    values[k] = Trimmed(line.substr(keys[k].size() + 1));
  }
  if (lines.size() > values.size() + 1)
    return fail(values.size() + 1, "linha a mais depois de \"Grupo\".");
  StudentAnswer answer;
  answer.student = std::string(values[0]);
  answer.caseId = std::string(values[1]);
  if (answer.student.empty())
    return fail(1, "falta o nome ou número do estudante.");
  if (answer.caseId.empty())
    return fail(2, "falta o nome do caso.");
  std::string_view scores = values[2];
  for (int number = 1; number <= kFactorCount; ++number) {
    const std::size_t blank = scores.find(' ');
    const std::string_view word = scores.substr(0, blank);
    const auto index = static_cast<std::size_t>(number - 1);
    const std::optional<int> score = ReadSmallWhole(word);
    if (word.empty() ||
        (word != kNone && (!score || *score > FactsOf(FactorNumbered(number)).maximum)))
      return fail(3, "os escores são dez, cada um dentro da escala do fator ou \"-\".");
    if (word != kNone)
      answer.scores[index] = score;
    scores = blank == std::string_view::npos ? std::string_view() : Trimmed(scores.substr(blank));
  }
  if (!scores.empty())
    return fail(3, "os escores são dez, cada um dentro da escala do fator ou \"-\".");
  const std::optional<std::uint8_t> country = ChoiceOf(values[3]);
  const std::optional<std::uint8_t> group = ChoiceOf(values[4]);
  if (!country)
    return fail(4, "a escolha é \"Amostra padrão\", \"Baixo risco\", \"Alto risco\" ou \"-\".");
  if (!group)
    return fail(5, "a escolha é \"Amostra padrão\", \"Baixo risco\", \"Alto risco\" ou \"-\".");
  answer.country = *country;
  answer.group = *group;
  reading.answer = answer;
  return reading;
}

}  // namespace training
