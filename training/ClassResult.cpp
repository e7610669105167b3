#include "training/ClassResult.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <system_error>
#include <utility>

#include "training/CaseCheck.h"

namespace training {
namespace {

// An answer file is a few lines; anything much larger is none.
constexpr std::uintmax_t kLargestAnswerFile = 4 * 1024;

}  // namespace

ClassResult ResultOfClass(const std::vector<StudentAnswer>& answers,
                          const std::vector<TrainingCase>& bank, double passMark) {
  ClassResult result;
  result.passMark = passMark;
  std::map<std::string, const TrainingCase*> cases;
  for (const TrainingCase& c : bank)
    cases[c.id] = &c;
  // The answers that count: per student and case, the last one.
  std::map<std::string, std::map<std::string, const StudentAnswer*>> counted;
  for (const StudentAnswer& answer : answers) {
    if (cases.count(answer.caseId) == 0) {
      result.problems.push_back(answer.student + ": o caso \"" + answer.caseId +
                                "\" não está na lista de casos; a resposta não conta.");
      continue;
    }
    const StudentAnswer*& slot = counted[answer.student][answer.caseId];
    if (slot != nullptr)
      result.problems.push_back(answer.student + ": mais de uma resposta ao caso \"" +
                                answer.caseId + "\"; conta a última.");
    slot = &answer;
  }
  for (const auto& [student, byCase] : counted) {
    StudentResult row;
    row.student = student;
    std::vector<ScorePair> pairs;
    for (const auto& [caseId, answer] : byCase) {
      const ReferenceAnswer& reference = cases[caseId]->reference;
      const CaseCheck check = CheckAnswer(*answer, reference);
      ++row.cases;
      row.factors += kFactorCount;
      row.exact += check.exact;
      row.withinOne += check.withinOne;
      for (std::size_t i = 0; i < check.factors.size(); ++i) {
        const FactorCheck& factor = check.factors[i];
        FactorResult& total = result.factors[i];
        ++total.answers;
        if (!factor.student.has_value()) {
          ++row.notGiven;
          ++total.notGiven;
          ++total.missed;
          continue;
        }
        const int given = factor.student.value();
        total.confusion[static_cast<std::size_t>(factor.reference)]
                       [static_cast<std::size_t>(given)]++;
        if (given != factor.reference)
          ++total.missed;
      }
      const std::vector<ScorePair> givenPairs = GivenPairs(check);
      pairs.insert(pairs.end(), givenPairs.begin(), givenPairs.end());
    }
    row.kappa = LinearWeightedKappa(pairs);
    row.passed = row.kappa.has_value() && row.kappa.value() >= passMark;
    result.students.push_back(row);
  }
  for (int number = 1; number <= kFactorCount; ++number)
    if (result.factors[static_cast<std::size_t>(number - 1)].missed > 0)
      result.mostMissed.push_back(number);
  std::stable_sort(result.mostMissed.begin(), result.mostMissed.end(), [&](int a, int b) {
    return result.factors[static_cast<std::size_t>(a - 1)].missed >
           result.factors[static_cast<std::size_t>(b - 1)].missed;
  });
  return result;
}

AnswerFolderReading ReadAnswerFolder(const std::filesystem::path& folder) {
  AnswerFolderReading reading;
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().extension() == kAnswerFileEnding && entry->is_regular_file(error))
      files.push_back(entry->path());
  }
  if (error) {
    reading.problems.push_back("A pasta de respostas não pôde ser lida.");
    return reading;
  }
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& path : files) {
    const std::string name = path.filename().string();
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kLargestAnswerFile) {
      reading.problems.push_back(name + (error ? ": o arquivo não pôde ser lido."
                                               : ": o arquivo é grande demais para uma resposta."));
      continue;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const AnswerReading read = ReadAnswer(text);
    if (!read.answer) {
      reading.problems.push_back(name + ": " + read.error);
      continue;
    }
    reading.answers.push_back(*read.answer);
  }
  return reading;
}

}  // namespace training
