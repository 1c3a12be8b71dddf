/*
 * Turns failures into text: messages enter std::runtime_error as UTF-8, and reports go to the log
 * under their entry's name.
 */
#include "base/Error.h"

#include "base/Log.h"
#include "base/Text.h"

namespace base {

Error::Error(const QString& message) : std::runtime_error(message.toStdString()) {}

void report(const char* entry, const std::exception& error) {
    log::error(format("{0}: {1}", entry, error.what()));
}

void throwOutOfRange(qint64 index, qint64 size) {
    throw Error(format("index {0} is outside a list of {1}", index, size));
}

} // namespace base
