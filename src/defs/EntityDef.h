#pragma once

#include "defs/DataType.h"
#include "net/entity/ScriptModule.h"

#include <QObject>

#include <map>
#include <memory>

namespace Veltor {

/// The client's registry of the server's entity model: every data type, and the one module, "Account".
class EntityDef {
    Q_GADGET

public:
    static inline std::map<QString, quint16> datatype2id;
    static inline std::map<QString, std::shared_ptr<DATATYPE_BASE>> datatypes;
    static inline std::map<quint16, std::shared_ptr<DATATYPE_BASE>> id2datatypes;
    static inline std::map<QString, qint32> entityclass;
    static inline std::map<QString, std::shared_ptr<ScriptModule>> moduledefs;
    static inline std::map<quint16, std::shared_ptr<ScriptModule>> idmoduledefs;

    Q_INVOKABLE static bool init();
    /// Builds the tables afresh.
    Q_INVOKABLE static bool reset();
    Q_INVOKABLE static void clear();

    /// The steps of `init`, in order.
    Q_INVOKABLE static void initDataTypes();
    Q_INVOKABLE static void initDefTypes();
    Q_INVOKABLE static void initScriptModules();
};

} // namespace Veltor
