#include "platform/SaveTarget.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>

#include "platform/FileNames.h"

namespace platform {
namespace {

// More links in a row than this are taken for a loop.
constexpr int kMostLinks = 40;

}  // namespace

QString SaveTargetOf(const QString& path) {
  QFileInfo file(path);
  for (int step = 0; step < kMostLinks && file.isSymLink(); ++step)
    file.setFile(file.symLinkTarget());  // an absolute path, made from the link's folder
  return file.isSymLink() ? path : file.absoluteFilePath();
}

QString SaveTargetRefusal(const QString& path, const QString& target) {
  const QFileInfo file(target);
  const QString name = Quoted(QFileInfo(path).fileName());
  if (file.isSymLink()) {
    return QStringLiteral("O atalho %1 não leva a nenhum arquivo. Escolha outro nome.").arg(name);
  }
  if (file.isDir())
    return QStringLiteral("Já existe uma pasta chamada %1. Escolha outro nome.").arg(name);
  if (!file.exists())
    return QString();
  // Checked on the permission itself: a user who may override it (the administrator) would
  // otherwise replace a file that was protected on purpose.
  const bool ownerMayWrite = file.permission(QFileDevice::WriteOwner);
  if (!ownerMayWrite || ::access(QFile::encodeName(target).constData(), W_OK) != 0) {
    return QStringLiteral(
               "O arquivo %1 está protegido contra gravação e não foi substituído. Escolha "
               "outro nome ou retire a proteção do arquivo.")
        .arg(name);
  }
  return QString();
}

}  // namespace platform
