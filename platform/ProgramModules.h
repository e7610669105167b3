#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QString>

namespace platform {

// The path, without its ending, of one of the program's modules, which it loads on first use
// (the PDF reader, the drawing of the glyphs at unusual sizes): they lie in lib/odontorisco
// beside the program's bin folder, in the build folder as where it is installed, never in a
// folder found at run time. The build puts them there (odontorisco_add_module).
inline QString ProgramModulePath(const QString& name) {
  return QDir(QCoreApplication::applicationDirPath())
      .filePath(QStringLiteral("../lib/odontorisco/") + name);
}

// The entries of a module that gives them through one function, `entryName`: those of the code
// linked into this program where it is (`linked`, the address of a weak declaration of that
// function, null where nothing defines it: the tests link the code in), else those of the module
// `name`, loaded; nothing when the module or its function is missing. The caller keeps them.
template <class Entries>
const Entries* ModuleEntries(const Entries* (*linked)(), const QString& name,
                             const char* entryName) {
  if (linked != nullptr)
    return linked();
  QLibrary module(ProgramModulePath(name));
  using Entry = const Entries* (*)();
  const auto entry = module.load() ? reinterpret_cast<Entry>(module.resolve(entryName)) : nullptr;
  return entry != nullptr ? entry() : nullptr;
}

}  // namespace platform
