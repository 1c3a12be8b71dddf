/*
 * Keeps the buy buttons of the gift packs in step with the account, and passes the header's events
 * on to the base page.
 */
#include "city/vip/VipgifManage.h"

#include "city/vip/VipgiftItem.h"
#include "shell/Screen.h"

namespace HX {

void VipgifManage::start() {
    PATCHABLE();
    Veltor::Event::registerOut("onVIP_giftChanged", this, "onVIP_giftChanged");
    onVIP_giftChanged();
    startHeader();
}

void VipgifManage::onVIP_giftChanged() {
    PATCHABLE();
    for (const auto& pack : object().allInChildren<VipgiftItem>()) {
        // A hidden pack is skipped, since it sets its own button when its panel opens.
        if (pack->object().isActiveInHierarchy())
            pack->enableUnlessBought();
    }
}

void VipgifManage::onVip_huangjinChanged() {
    PATCHABLE();
    drawHeader();
}

void VipgifManage::onvip_btnHandle() {
    PATCHABLE();
    toggleDescription();
}

} // namespace HX

#include "moc_VipgifManage.cpp"
