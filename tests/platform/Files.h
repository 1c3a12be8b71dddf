#pragma once

#include "platform/DataFolder.h"

#include <QFile>

namespace test {

/// Writes a file into the data folder and returns its path.
inline QString writeFile(const QString& name, const QByteArray& content) {
    QFile file(platform::dataFolder() + u'/' + name);
    file.open(QIODevice::WriteOnly);
    file.write(content);
    return file.fileName();
}

inline QByteArray readFile(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

} // namespace test
