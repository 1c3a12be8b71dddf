/*
 * Packs a general's record and his attribute list into one answer, taking the index from the
 * record.
 */
#include "army/detail/BDdetail.h"

#include "base/Patch.h"

namespace HX {

SCRIPT_CLASS(BDdetail)

BDdetail BDdetail::init(const Veltor::bd& bd, const std::vector<int>& pros) {
    PATCHABLE_STATIC_R(BDdetail, bd, pros);
    return {bd.index, bd, pros};
}

} // namespace HX

#include "moc_BDdetail.cpp"
