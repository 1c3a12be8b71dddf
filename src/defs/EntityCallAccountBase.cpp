/*
 * Defines the player's request methods by expanding ACCOUNT_REQUESTS, the table that also declares
 * them in the header, so a row changes both together.
 */
#include "defs/EntityCallAccountBase.h"

#include "defs/RequestSending.h"

namespace Veltor {

SCRIPT_CLASS(EntityBaseEntityCall_AccountBase)

EntityBaseEntityCall_AccountBase::EntityBaseEntityCall_AccountBase(qint32 eid, const QString& ename)
    : EntityCall(eid, ename) {
    type = ENTITYCALL_TYPE_BASE;
}

#define DEFINE(utype, name, ...) DEFINE_REQUEST(EntityBaseEntityCall_AccountBase, name, __VA_ARGS__)
ACCOUNT_REQUESTS(DEFINE, WIRE_PAIR)

} // namespace Veltor

#include "moc_EntityCallAccountBase.cpp"
