#pragma once

#include "base/Reflection.h"

#include <map>

namespace Veltor {

/// One error code of the servers, with its symbolic name and its description.
struct ServerErr {
    Q_GADGET
    SCRIPT_FIELD(QString, name)
    SCRIPT_FIELD(QString, descr)
    SCRIPT_FIELD(quint16, id)
};

/// Spells out the servers' error codes for the log. All instances share one table.
class ServerErrorDescrs {
    Q_GADGET

public:
    /// Fills the table. Throws when it is filled already.
    ServerErrorDescrs();

    Q_INVOKABLE static void Clear();
    /// "NAME[description]", or the empty text for an unknown code.
    Q_INVOKABLE static QString serverErrStr(quint16 id);
    /// An empty record for an unknown code.
    Q_INVOKABLE static Veltor::ServerErr serverErr(quint16 id);

    static inline std::map<quint16, ServerErr> serverErrs;
};

} // namespace Veltor
