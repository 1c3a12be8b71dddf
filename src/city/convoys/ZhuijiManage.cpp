/*
 * Runs `refesh` at the start and on `onZhuijisChanged`; its body holds just the patch hook.
 */
#include "city/convoys/ZhuijiManage.h"

#include "net/events/Event.h"

namespace HX {

void ZhuijiManage::start() {
    PATCHABLE();
    Veltor::Event::registerOut("onZhuijisChanged", this, "refesh");
    refesh();
}

void ZhuijiManage::refesh() {
    PATCHABLE();
}

} // namespace HX

#include "moc_ZhuijiManage.cpp"
