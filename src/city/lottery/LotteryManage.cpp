#include "city/lottery/LotteryManage.h"

#include "city/lottery/LotteryLines.h"
#include "shell/Price.h"
#include "shell/Screen.h"

namespace HX {
namespace {

constexpr Price drawPrice{&Account::jingongdian, 100, "需要进贡点100"};
/// The only kind of draw that the panel offers.
constexpr int drawKind = 2;

/// The question has the same words as the refusal.
void askToDraw() {
    confirm(drawPrice.shortage, drawPrice.guard([] { requests().lottery_jingongdian(drawKind); }));
}

} // namespace

void LotteryManage::init_ts() {
    PATCHABLE();
    ts = lottery::winnersByDay(account()->lottery_jingongdians);
    scrollPlane->refill(ts.size());
}

void LotteryManage::start() {
    PATCHABLE();
    whenPanelOpens(this, &LotteryManage::init_ts);
    for (const char* event : lottery::changeEvents)
        Veltor::Event::registerOut(event, this, "init_ts");
    lottery_btn_1->onClick.add(askToDraw);
}

} // namespace HX

#include "moc_LotteryManage.cpp"
