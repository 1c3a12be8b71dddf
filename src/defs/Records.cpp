/*
 * Expands `SCRIPT_CLASS` for each record in `RECORD_TYPES`, ignoring the type id.
 */
#include "defs/Records.h"

#include "base/Reflection.h"

namespace Veltor {

#define REGISTER_RECORD(id, Record) SCRIPT_CLASS(Record)
RECORD_TYPES(REGISTER_RECORD)

} // namespace Veltor

#include "moc_Records.cpp"
