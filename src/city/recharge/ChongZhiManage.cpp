/*
 * Forwards the panel's start, its VIP changes and its header button to the header routines
 * inherited from `VipPage`.
 */
#include "city/recharge/ChongZhiManage.h"

namespace HX {

void ChongZhiManage::start() {
    PATCHABLE();
    startHeader();
}

void ChongZhiManage::onVip_huangjinChanged() {
    PATCHABLE();
    drawHeader();
}

void ChongZhiManage::onvip_btnHandle() {
    PATCHABLE();
    toggleDescription();
}

} // namespace HX

#include "moc_ChongZhiManage.cpp"
