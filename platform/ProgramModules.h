#pragma once

#include <QCoreApplication>
#include <QDir>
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

}  // namespace platform
