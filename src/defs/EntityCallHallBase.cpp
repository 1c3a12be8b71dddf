/*
 * Defines the hall's request methods by expanding HALL_REQUESTS, the table that also declares them
 * in the header, keeping both in step.
 */
#include "defs/EntityCallHallBase.h"

#include "defs/RequestSending.h"

namespace Veltor {

SCRIPT_CLASS(EntityBaseEntityCall_HallBase)

EntityBaseEntityCall_HallBase::EntityBaseEntityCall_HallBase(qint32 eid, const QString& ename)
    : EntityCall(eid, ename) {
    type = ENTITYCALL_TYPE_BASE;
}

#define DEFINE(utype, name, ...) DEFINE_REQUEST(EntityBaseEntityCall_HallBase, name, __VA_ARGS__)
HALL_REQUESTS(DEFINE, WIRE_PAIR)

} // namespace Veltor

#include "moc_EntityCallHallBase.cpp"
