#pragma once

#include "defs/AccountRequests.h"
#include "net/entity/EntityCall.h"

namespace Veltor {

/// The player's request proxy: a method for each row of ACCOUNT_REQUESTS. A request has no result; the answer, if any,
/// is a later change of the player. One that cannot be sent is logged and dropped.
class EntityBaseEntityCall_AccountBase : public EntityCall {
    Q_OBJECT

public:
    EntityBaseEntityCall_AccountBase(qint32 eid, const QString& ename);

#define DECLARE_REQUEST(utype, name, ...) Q_INVOKABLE void name(__VA_ARGS__);
    ACCOUNT_REQUESTS(DECLARE_REQUEST, WIRE_PARAMETER)
#undef DECLARE_REQUEST
};

/// The proxy of the player's cell part, which has no requests.
class EntityCellEntityCall_AccountBase : public EntityCall {
    Q_OBJECT

public:
    using EntityCall::EntityCall;
};

} // namespace Veltor
