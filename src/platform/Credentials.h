#pragma once

#include <QString>

/// The protected credential store. Entries are held in memory and, once `attachKeychain` has found the desktop's
/// keychain service, kept there between runs. They never reach a file of ours. Main thread only.
namespace platform::credentials {

/// The empty text when there is no such entry.
QString read(const QString& entry);
void write(const QString& entry, const QString& secret);
void remove(const QString& entry);

/// Loads the entries that belong to the data folder, and saves every later change. It waits for the service in an
/// event loop of its own, so call it once the application object exists and before the first scene does.
void attachKeychain();

/// Drops the entries from memory and leaves the keychain alone from now on.
void reset();

} // namespace platform::credentials
