#include "city/lottery/LotteryManage.h"

#include "city/lottery/LotteryLines.h"
#include "shell/Screen.h"

namespace HX {
namespace {

constexpr int drawPrice = 100;
constexpr char priceText[] = "需要进贡点100";
/// The only kind of draw that the panel offers.
constexpr int drawKind = 2;

void draw() {
    if (account()->jingongdian < drawPrice)
        return toast(priceText);
    requests().lottery_jingongdian(drawKind);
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
    lottery_btn_1->onClick.add([] { confirm(priceText, draw); });
}

} // namespace HX

#include "moc_LotteryManage.cpp"
