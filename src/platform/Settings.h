#pragma once

#include <QString>

/// The device's key-value settings store, a file in the data folder. Main thread only.
///
/// Reads come from memory. A write that changes a value is on disk, atomically, when it returns (or when the batch that
/// it falls in ends); one that changes nothing costs a lookup. A failure to save is logged, and the value is saved with
/// the next write.
namespace platform::settings {

QString text(const QString& key, const QString& fallback = {});
void setText(const QString& key, const QString& value);

/// `fallback` also stands in for a value that is no integer.
int integer(const QString& key, int fallback = 0);
void setInteger(const QString& key, int value);

bool contains(const QString& key);

/// Deletes every key.
void clear();

/// Forgets what is in memory, so that the next use reads the file as a new run would.
void reload();

/// While one lives, writes change what is read at once and reach the disk together, when the last one ends. Each save
/// rewrites and flushes the whole file, and the start of a scene on a new device writes a key for each of its slots.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

} // namespace platform::settings
