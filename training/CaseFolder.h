#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "training/TrainingCase.h"

// The folders of training cases: the bank installed with the program and a teacher's own.
namespace training {

// Where the program's bank lies: share/odontorisco/casos beside the program's bin folder, in the
// installed program (/usr/bin/../share/...) as in the build tree (build/app/../share/..., where the
// build copies the cases).
std::filesystem::path InstalledCaseFolder(const std::filesystem::path& programFolder);

// What reading a folder gave: the valid cases consistent with their references, in the order of
// their names, and for each file that is not, a message (in Portuguese) naming the file and why.
struct CaseFolderReading {
  std::vector<TrainingCase> cases;
  std::vector<std::string> problems;
};

// Reads every file ending in ".caso" of the folder (not its sub-folders). A case is refused when
// its format is wrong, its reference contradicts its text, or a case of the same name was read
// before (`known` holds the names already in the list).
CaseFolderReading ReadCaseFolder(const std::filesystem::path& folder,
                                 const std::vector<std::string>& known = {});

}  // namespace training
