/*
 * Raises a popup that lasts one second and has the `BagItem` among its children draw the given
 * record.
 */
#include "items/icons/BagitemShow.h"

#include "items/icons/BagItem.h"
#include "shell/rw/MSGManage.h"

namespace HX {

void BagitemShow::show(const Veltor::bagitem& data) {
    PATCHABLE(data);
    constexpr float lifetime = 1;
    bagItem = RW::raiseToast(*this, *preMSG, *parentTra, lifetime).inChildren<BagItem>();
    bagItem->init(data);
}

} // namespace HX

#include "moc_BagitemShow.cpp"
