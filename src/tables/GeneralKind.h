#pragma once

#include <QString>

/// Whether a general is a scholar or a warrior. Some gear fits only one kind; `Any` is the requirement of all the rest.
enum class GeneralKind { Any, Civil, Martial };

/// "文" or "武".
inline QString nameOf(GeneralKind kind) {
    return kind > GeneralKind::Civil ? QStringLiteral("武") : QStringLiteral("文");
}
