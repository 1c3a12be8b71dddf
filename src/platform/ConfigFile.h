#pragma once

#include "platform/Config.h"

namespace platform {

/// The defaults, overlaid with the INI file at `path` (none when empty) and then with the secrets in the environment.
/// Throws an error that names the missing file, the unknown key or the bad value.
Config readConfig(const QString& path);

/// Sets one key ("server/port") from its text. Throws like `readConfig`.
void setConfigValue(Config& config, const QString& key, const QString& value);

/// Every key there is.
QStringList configKeys();

} // namespace platform
