#include "training/CaseFolder.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <system_error>

#include "training/Consistency.h"

namespace training {
namespace {

// A case file is a page of text; anything much larger is no case.
constexpr std::uintmax_t kLargestCaseFile = 64 * 1024;

}  // namespace

std::filesystem::path InstalledCaseFolder(const std::filesystem::path& programFolder) {
  return programFolder / ".." / "share" / "odontorisco" / "casos";
}

CaseFolderReading ReadCaseFolder(const std::filesystem::path& folder,
                                 const std::vector<std::string>& known) {
  CaseFolderReading reading;
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::filesystem::path& path = entry->path();
    if (path.extension() == kCaseFileEnding && entry->is_regular_file(error))
      files.push_back(path);
  }
  if (error) {
    reading.problems.push_back("A pasta de casos não pôde ser lida.");
    return reading;
  }
  std::sort(files.begin(), files.end());
  std::set<std::string> names(known.begin(), known.end());
  for (const std::filesystem::path& path : files) {
    const std::string name = path.filename().string();
    const std::string id = path.stem().string();
    const auto refuse = [&](const std::string& why) {
      reading.problems.push_back(name + ": " + why);
    };
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kLargestCaseFile) {
      refuse(error ? "o arquivo não pôde ser lido." : "o arquivo é grande demais para um caso.");
      continue;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.good() && !in.eof()) {
      refuse("o arquivo não pôde ser lido.");
      continue;
    }
    const CaseReading read = ReadCase(id, text);
    if (!read.trainingCase) {
      for (const std::string& message : read.errors)
        refuse(message);
      continue;
    }
    const std::vector<std::string> contradictions = ContradictionsOf(*read.trainingCase);
    if (!contradictions.empty()) {
      for (const std::string& message : contradictions)
        refuse("a referência contradiz o texto. " + message);
      continue;
    }
    if (!names.insert(id).second) {
      refuse("já há um caso com o nome \"" + id + "\" na lista.");
      continue;
    }
    reading.cases.push_back(*read.trainingCase);
  }
  return reading;
}

}  // namespace training
