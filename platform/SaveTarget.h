#pragma once

#include <QString>

namespace platform {

// Where a file saved under `path` goes: a symbolic link (also one to another link) is followed to
// the file it names, which is then written in place of the link, as the user expects; any other
// path is itself. Relative link targets are taken from the link's folder.
QString SaveTargetOf(const QString& path);

// Why the file cannot be written at `target` (as SaveTargetOf gives it), in Portuguese: a
// folder of that name, a file protected against writing (no write permission for its owner,
// even where the user could override it, or none for this user), a link that leads nowhere
// after many steps. Empty when nothing stands in the way known before writing.
QString SaveTargetRefusal(const QString& path, const QString& target);

}  // namespace platform
