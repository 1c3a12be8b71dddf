/*
 * Sorts properties by who receives them, comparing the flags as a whole value and not bit by bit:
 * 96, which is 32 and 64 combined, would match none of the tests.
 */
#include "net/entity/Property.h"

#include "base/Patch.h"

namespace Veltor {

bool Property::isBase() const {
    PATCHABLE_R(bool);
    return properFlags == ED_FLAG_BASE_AND_CLIENT || properFlags == ED_FLAG_BASE;
}

bool Property::isOwnerOnly() const {
    PATCHABLE_R(bool);
    return properFlags == ED_FLAG_CELL_PUBLIC_AND_OWN || properFlags == ED_FLAG_OWN_CLIENT;
}

bool Property::isOtherOnly() const {
    PATCHABLE_R(bool);
    return properFlags == ED_FLAG_OTHER_CLIENTS;
}

} // namespace Veltor

#include "moc_Property.cpp"
