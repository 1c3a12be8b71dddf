/*
 * Keeps the path of the process's one data folder, which must be set before it is asked for.
 */
#include "platform/DataFolder.h"

#include "base/Error.h"
#include "base/Text.h"

#include <QDir>

namespace platform {
namespace {

QString currentFolder;

} // namespace

QString dataFolder() {
    if (currentFolder.isEmpty())
        throw base::Error("no data folder is set");
    return currentFolder;
}

void setDataFolder(const QString& path) {
    if (!path.isEmpty() && !(QDir().mkpath(path) && QFileInfo(path).isWritable()))
        throw base::Error(base::format("{0}: the data folder cannot be made or written", path));
    // Must follow mkpath: the canonical path of a folder that does not exist is empty, which here
    // means "unset".
    currentFolder = QFileInfo(path).canonicalFilePath();
}

} // namespace platform
