/*
 * Lists the rare prizes with their winners, at the start and again on the lottery events. `ts` is
 * renewed even while the object is inactive; just the refill is skipped then.
 */
#include "city/lottery/LotteryManage_jp.h"

#include "city/lottery/LotteryLines.h"
#include "shell/Screen.h"

namespace HX {

void LotteryManage_jp::init_ts() {
    PATCHABLE();
    ts = lottery::rarePrizes(account()->lottery_jingongdians);
    if (object().isActive())
        scrollPlane->refill(ts.size());
}

void LotteryManage_jp::start() {
    PATCHABLE();
    for (const char* event : lottery::changeEvents)
        Veltor::Event::registerOut(event, this, "init_ts");
    // Without an account there are no records to read, and the list is left to the events.
    if (account())
        init_ts();
}

} // namespace HX

#include "moc_LotteryManage_jp.cpp"
