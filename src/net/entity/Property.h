#pragma once

#include "base/Reflection.h"

namespace Veltor {

/// The definition of one property that the server keeps in step on an entity.
struct Property {
    Q_GADGET

public:
    /// Who gets the property. `properFlags` holds exactly one of these; they are never combined.
    enum EntityDataFlags : quint32 {
        ED_FLAG_UNKOWN = 0,
        ED_FLAG_CELL_PUBLIC = 1,
        ED_FLAG_CELL_PRIVATE = 2,
        ED_FLAG_ALL_CLIENTS = 4,
        ED_FLAG_CELL_PUBLIC_AND_OWN = 8,
        ED_FLAG_OWN_CLIENT = 16,
        ED_FLAG_BASE_AND_CLIENT = 32,
        ED_FLAG_BASE = 64,
        ED_FLAG_OTHER_CLIENTS = 128,
    };
    Q_ENUM(EntityDataFlags)

    static constexpr qint16 noAlias = -1;

    SCRIPT_FIELD(QString, name)
    SCRIPT_FIELD(quint16, properUtype)
    SCRIPT_FIELD(quint32, properFlags)
    SCRIPT_FIELD(qint16, aliasID, noAlias)
    SCRIPT_FIELD(QVariant, defaultVal)

    Q_INVOKABLE bool isBase() const;
    Q_INVOKABLE bool isOwnerOnly() const;
    Q_INVOKABLE bool isOtherOnly() const;
};

} // namespace Veltor
