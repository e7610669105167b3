#include "training/TrainingCase.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <set>

#include "model/RiskModel.h"
#include "training/Numbers.h"

namespace training {
namespace {

// The keys of a case file; all but kRepeated are written once.
constexpr std::string_view kTitle = "Caso";
constexpr std::string_view kAge = "Idade";
constexpr std::string_view kSex = "Sexo";
constexpr std::string_view kHistory = "História";
constexpr std::string_view kConditions = "Condições médicas";
constexpr std::string_view kMedicines = "Medicamentos";
constexpr std::string_view kDiet = "Dieta";
constexpr std::string_view kHygiene = "Higiene";
constexpr std::string_view kPlaque = "Índice de placa";
constexpr std::string_view kMutans = "Strip mutans";
constexpr std::string_view kSaliva = "Saliva estimulada";
constexpr std::string_view kBuffer = "Teste tampão";
constexpr std::string_view kFluoride = "Flúor";
constexpr std::string_view kExam = "Exame";
constexpr std::string_view kNewLesions = "Lesões novas no último ano";
constexpr std::string_view kRoots = "Raízes expostas";
constexpr std::string_view kImpression = "Impressão do examinador";
constexpr std::string_view kCountry = "Referência País/Área";
constexpr std::string_view kGroup = "Referência Grupo";
constexpr std::string_view kReferencePrefix = "Referência ";

constexpr std::array<std::string_view, 13> kRequired = {
    kTitle,   kAge,      kSex,  kHistory,    kConditions, kMedicines, kDiet,
    kHygiene, kFluoride, kExam, kNewLesions, kImpression, kCountry};

// The texts one after the other (a message put together without operator+ on a literal, which
// g++ 12 misreads at -O3).
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (const std::string_view part : parts)
    out.append(part);
  return out;
}

std::string LineLabel(std::size_t number) {
  return "linha " + std::to_string(number) + ": ";
}

bool IsReferenceKey(std::string_view key, int& factor) {
  if (key.substr(0, kReferencePrefix.size()) != kReferencePrefix)
    return false;
  const std::optional<int> number = ReadSmallWhole(key.substr(kReferencePrefix.size()));
  if (!number || *number < 1 || *number > kFactorCount)
    return false;
  factor = *number;
  return true;
}

bool IsKnownKey(std::string_view key) {
  static const std::set<std::string_view> known = {
      kTitle,      kAge,    kSex,        kHistory, kConditions, kMedicines, kDiet,
      kHygiene,    kPlaque, kMutans,     kSaliva,  kBuffer,     kFluoride,  kExam,
      kNewLesions, kRoots,  kImpression, kCountry, kGroup};
  int factor = 0;
  return known.count(key) > 0 || IsReferenceKey(key, factor);
}

bool IsTimeOfDay(std::string_view text) {
  if (text.size() < 5 || text[2] != ':')
    return false;
  const std::optional<int> hours = ReadSmallWhole(text.substr(0, 2));
  const std::optional<int> minutes = ReadSmallWhole(text.substr(3, 2));
  return hours && minutes && *hours < 24 && *minutes < 60;
}

class Reader {
 public:
  explicit Reader(std::string_view id) { result_.id = std::string(id); }

  void Line(std::size_t number, std::string_view line) {
    line = Trimmed(line);
    if (line.empty() || line.front() == '#')
      return;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) {
      Error(number, "esperava \"Chave: valor\".");
      return;
    }
    const std::string_view key = Trimmed(line.substr(0, colon));
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (!IsKnownKey(key)) {
      Error(number, Joined({"chave desconhecida \"", key, "\"."}));
      return;
    }
    if (key != kDiet && !seen_.insert(std::string(key)).second) {
      Error(number, Joined({"\"", key, "\" aparece mais de uma vez."}));
      return;
    }
    if (key == kDiet)
      seen_.insert(std::string(key));
    if (value.empty()) {
      Error(number, Joined({"\"", key, "\" sem valor."}));
      return;
    }
    Value(number, key, value);
  }

  CaseReading Finish() {
    for (const std::string_view key : kRequired)
      if (seen_.count(std::string(key)) == 0)
        errors_.push_back(Joined({"falta \"", key, "\"."}));
    if (seen_.count(std::string(kGroup)) == 0)
      errors_.push_back(Joined({"falta \"", kGroup, "\"."}));
    for (int factor = 1; factor <= kFactorCount; ++factor)
      if (seen_.count(std::string(kReferencePrefix) + std::to_string(factor)) == 0)
        errors_.push_back(Joined({"falta \"", kReferencePrefix, std::to_string(factor), "\"."}));
    CaseReading reading;
    reading.errors = errors_;
    if (errors_.empty())
      reading.trainingCase = result_;
    return reading;
  }

 private:
  void Error(std::size_t number, const std::string& message) {
    errors_.push_back(LineLabel(number) + message);
  }

  void Value(std::size_t number, std::string_view key, std::string_view value) {
    CaseText& text = result_.text;
    const std::string copy(value);
    int factor = 0;
    if (key == kTitle) {
      text.title = copy;
    } else if (key == kAge) {
      const std::optional<int> age = ReadSmallWhole(value);
      if (!age || *age > 120)
        Error(number, "a idade deve ser um número inteiro de anos, de 0 a 120.");
      else
        text.age = *age;
    } else if (key == kSex) {
      if (value != "feminino" && value != "masculino")
        Error(number, "o sexo deve ser \"feminino\" ou \"masculino\".");
      text.sex = copy;
    } else if (key == kHistory) {
      text.history = copy;
    } else if (key == kConditions) {
      text.conditions = copy;
    } else if (key == kMedicines) {
      text.medicines = copy;
    } else if (key == kDiet) {
      if (!IsTimeOfDay(value))
        Error(number, "cada linha da dieta começa com a hora, no formato HH:MM.");
      else if (!text.diet.empty() && text.diet.back().substr(0, 5) >= copy.substr(0, 5))
        Error(number, "as refeições da dieta vêm em ordem de horário, uma por hora distinta.");
      text.diet.push_back(copy);
    } else if (key == kHygiene) {
      text.hygiene = copy;
    } else if (key == kPlaque) {
      const std::optional<double> index = ReadDecimal(value);
      if (!index || *index > 3)
        Error(number, "o índice de placa é um número de 0 a 3, como \"1,2\".");
      else
        text.plaqueIndex = index;
      text.plaqueWritten = copy;
    } else if (key == kMutans) {
      constexpr std::string_view prefix = "classe ";
      const std::optional<int> mutans = value.substr(0, prefix.size()) == prefix
                                            ? ReadSmallWhole(value.substr(prefix.size()))
                                            : std::nullopt;
      if (!mutans || *mutans > 3)
        Error(number, "o Strip mutans se escreve \"classe 0\" a \"classe 3\".");
      else
        text.mutansClass = mutans;
    } else if (key == kSaliva) {
      constexpr std::string_view unit = " ml/min";
      const std::optional<double> saliva =
          value.size() > unit.size() && value.substr(value.size() - unit.size()) == unit
              ? ReadDecimal(value.substr(0, value.size() - unit.size()))
              : std::nullopt;
      if (!saliva || *saliva > 10)
        Error(number, "a saliva estimulada se escreve em ml/min, como \"1,4 ml/min\".");
      else
        text.saliva = saliva;
      text.salivaWritten = copy;
    } else if (key == kBuffer) {
      if (value != "azul" && value != "verde" && value != "amarela")
        Error(number, "o teste tampão dá \"azul\", \"verde\" ou \"amarela\".");
      text.bufferColour = copy;
    } else if (key == kFluoride) {
      text.fluoride = copy;
    } else if (key == kExam) {
      text.exam = copy;
    } else if (key == kNewLesions) {
      const std::optional<int> lesions = ReadSmallWhole(value);
      if (!lesions || *lesions > 32)
        Error(number, "as lesões novas são um número inteiro de 0 a 32.");
      else
        text.newLesions = *lesions;
    } else if (key == kRoots) {
      if (value != "sim" && value != "não")
        Error(number, "\"Raízes expostas\" é \"sim\" ou \"não\".");
      text.exposedRoots = value == "sim";
    } else if (key == kImpression) {
      text.impression = copy;
    } else if (key == kCountry || key == kGroup) {
      const std::optional<std::uint8_t> choice = ChoiceCaptioned(value);
      if (!choice)
        Error(number, "a escolha é \"Amostra padrão\", \"Baixo risco\" ou \"Alto risco\".");
      else
        (key == kCountry ? result_.reference.country : result_.reference.group) = *choice;
    } else if (IsReferenceKey(key, factor)) {
      Reference(number, factor, value);
    }
  }

  void Reference(std::size_t number, int factor, std::string_view value) {
    const std::size_t bar = value.find('|');
    const std::optional<int> score = bar == std::string_view::npos
                                         ? std::nullopt
                                         : ReadSmallWhole(Trimmed(value.substr(0, bar)));
    const int maximum = FactsOf(FactorNumbered(factor)).maximum;
    if (!score || *score > maximum) {
      Error(number, Joined({"a referência se escreve \"escore | justificativa\", o escore de 0 a ",
                            std::to_string(maximum), "."}));
      return;
    }
    const std::string_view rationale = Trimmed(value.substr(bar + 1));
    if (rationale.empty()) {
      Error(number, "falta a justificativa da referência.");
      return;
    }
    const auto index = static_cast<std::size_t>(factor - 1);
    result_.reference.scores[index] = *score;
    result_.reference.rationale[index] = std::string(rationale);
  }

  TrainingCase result_;
  std::set<std::string> seen_;
  std::vector<std::string> errors_;
};

}  // namespace

CaseReading ReadCase(std::string_view id, std::string_view fileText) {
  Reader reader(id);
  std::size_t number = 0;
  while (!fileText.empty()) {
    ++number;
    const std::size_t end = fileText.find('\n');
    reader.Line(number, fileText.substr(0, end));
    if (end == std::string_view::npos)
      break;
    fileText.remove_prefix(end + 1);
  }
  return reader.Finish();
}

std::string CaseTextForReading(const CaseText& text) {
  std::string out;
  const auto paragraph = [&out](std::string_view label, const std::string& value) {
    if (value.empty())
      return;
    out += label;
    out += ": ";
    out += value;
    out += "\n\n";
  };
  out += text.title + "\n\n";
  out += "Paciente: " + text.sex + ", " + std::to_string(text.age) +
         (text.age == 1 ? " ano" : " anos") + ".\n\n";
  paragraph(kHistory, text.history);
  paragraph(kConditions, text.conditions);
  paragraph(kMedicines, text.medicines);
  out += "Diário alimentar de um dia:\n";
  for (const std::string& meal : text.diet)
    out += "  " + meal + "\n";
  out += "\n";
  paragraph(kHygiene, text.hygiene);
  std::string tests;
  if (text.plaqueIndex)
    tests += "  Índice de placa (Silness-Löe): " + text.plaqueWritten + "\n";
  if (text.mutansClass)
    tests += "  Strip mutans: classe " + std::to_string(*text.mutansClass) + "\n";
  if (text.saliva)
    tests += "  Saliva estimulada: " + text.salivaWritten + "\n";
  if (!text.bufferColour.empty())
    tests += "  Teste tampão: " + text.bufferColour + "\n";
  if (!tests.empty())
    out += "Exames e testes:\n" + tests + "\n";
  paragraph(kFluoride, text.fluoride);
  paragraph(kExam, text.exam);
  out += "Lesões novas no último ano: " + std::to_string(text.newLesions) + ".\n\n";
  if (text.exposedRoots)
    out += "Raízes expostas: sim.\n\n";
  paragraph(kImpression, text.impression);
  while (!out.empty() && out.back() == '\n')
    out.pop_back();
  return out;
}

}  // namespace training
