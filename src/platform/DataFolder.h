#pragma once

#include <QString>

namespace platform {

/// The absolute path of the folder that holds what the client keeps between runs. Throws when none is set: a test
/// makes a `Sandbox` first.
QString dataFolder();

/// Makes the folder if need be, and throws when it cannot be written. An empty path unsets it.
void setDataFolder(const QString& path);

} // namespace platform
