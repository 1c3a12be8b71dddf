#pragma once

#include "defs/HallRequests.h"
#include "net/entity/EntityCall.h"

namespace Veltor {

/// The hall's request proxy: a method for each row of HALL_REQUESTS.
class EntityBaseEntityCall_HallBase : public EntityCall {
    Q_OBJECT

public:
    EntityBaseEntityCall_HallBase(qint32 eid, const QString& ename);

#define DECLARE_REQUEST(utype, name, ...) Q_INVOKABLE void name(__VA_ARGS__);
    HALL_REQUESTS(DECLARE_REQUEST, WIRE_PARAMETER)
#undef DECLARE_REQUEST
};

/// The proxy of the hall's cell part, which has no requests.
class EntityCellEntityCall_HallBase : public EntityCall {
    Q_OBJECT

public:
    using EntityCall::EntityCall;
};

} // namespace Veltor
