/*
 * Offers items that are opened in one of three ways: a single one, several in one request, or
 * several in separate requests a second apart. The item's id decides the way and the limit. The
 * two ways with a quantity share `offerBoxes` and differ only in what they do with the number.
 */
#include "items/detail/DetailBagitemManage.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/SetTimeOut.h"

namespace HX {
namespace {

constexpr int mostBoxes = 10;
constexpr int mostResources = 5;
constexpr float secondsBetweenSends = 1;

} // namespace

void DetailBagitemManage::zbs_show_253_261() {
    PATCHABLE();
    box_opens(mostBoxes);
}

void DetailBagitemManage::zbs_show_262_268() {
    PATCHABLE();
    // Lucky boxes go up to ten in one request; the others of this group up to five, one by one.
    if (ItemId::LuckyBoxes.contains(data.index))
        box_opens(mostBoxes);
    else
        box_opens_delay(mostResources);
}

void DetailBagitemManage::zbs_show_310_314() {
    PATCHABLE();
    if (ItemId::GoldBoxes.contains(data.index))
        box_opens_delay(mostBoxes);
    else
        box_open();
}

void DetailBagitemManage::box_open() {
    PATCHABLE();
    showNameAndText();
    offer(use_btn, [this] {
        use(data, 1);
        object().hide();
    });
}

void DetailBagitemManage::box_opens(int max) {
    PATCHABLE(max);
    offerBoxes(max, [this](int number) { use(data, number); });
}

void DetailBagitemManage::box_opens_delay(int max) {
    PATCHABLE(max);
    offerBoxes(max, [this](int number) {
        // The hub sends them, so that they go on while the detail is hidden or shows another stack.
        hub()->startTask(RW::SetTimeOut::CallWithDelayTimes(secondsBetweenSends, number, [stack = data](int) mutable {
            if (!account())
                return; // a re-login costs this one send, not those after it
            // Earlier sends may have used some up: once one of 8 is gone, the next request carries
            // 7.
            stack.num = account()->bag_numOf(stack.index, stack.index_2, stack.index_3);
            use(stack, 1);
        }));
    });
}

void DetailBagitemManage::offerBoxes(int most, Use open) {
    showNameAndText();
    offer(use_btn, [this, most, open] {
        const auto title = [this](int number) { return base::format("打开 {0} X {1}", row().name(), number); };
        // The stack's size bounds the choice too: 3 boxes under a limit of 10 allow 3.
        askQuantity(std::min(most, data.num), 0, title, open);
        object().hide();
    });
}

} // namespace HX
