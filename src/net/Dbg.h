#pragma once

#include "base/Reflection.h"

#include <QString>

#include <atomic>

namespace Veltor {

/// The network client's log: time-stamped lines, filtered by level. Safe to use from any thread.
class Dbg {
    Q_GADGET
    Q_PROPERTY(Veltor::Dbg::DEBUGLEVEL debugLevel MEMBER debugLevel)
    SCRIPT_STATIC(debugLevel)

public:
    /// Known to the meta-object system, so that a scene or a script can name a level.
    enum class DEBUGLEVEL { DEBUG, INFO, WARNING, ERROR, NOLOG };
    Q_ENUM(DEBUGLEVEL)

    /// Lines below this level are not printed.
    static inline std::atomic<DEBUGLEVEL> debugLevel = DEBUGLEVEL::DEBUG;

    Q_INVOKABLE static void DEBUG_MSG(const QString& text);
    Q_INVOKABLE static void INFO_MSG(const QString& text);
    Q_INVOKABLE static void WARNING_MSG(const QString& text);
    Q_INVOKABLE static void ERROR_MSG(const QString& text);

    /// "[yyyy-MM-dd HH:mm:ss fff] ", in the device's time zone.
    Q_INVOKABLE static QString getHead();

    /// Hooks for a patch that wants to time something; they do nothing by themselves.
    Q_INVOKABLE static void profileStart(const QString& name);
    Q_INVOKABLE static void profileEnd(const QString& name);
};

using DEBUGLEVEL = Dbg::DEBUGLEVEL;

} // namespace Veltor
