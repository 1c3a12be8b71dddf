#include "shell/reroll/RefeshNZJS.h"

#include "items/bag/BagManage.h"
#include "shell/Screen.h"
#include "shell/rw/AutoScale.h"
#include "tables/ItemId.h"

namespace HX {
namespace {

constexpr int lowRoll = 1;
constexpr int stonesForHighRoll = 10;

base::Ref<BagManage> bag() {
    return BagManage::of(BagManage::bagPanel);
}

void openStoneShop() {
    openPanel("FuliManage");
}

} // namespace

void RefeshNZJS::start() {
    PATCHABLE();
    buy_btn->onClick.add(this, [this] {
        openStoneShop();
        object().hide();
    });
    continue_btn->setInteractable(bag()->numOf(ItemId::MendingStone) > 0);
    Veltor::Event::registerOut("onBagitemsChanged", this, "onBagitemsChanged");
}

void RefeshNZJS::init(int neizheng, int junshi, int type) {
    PATCHABLE(neizheng, junshi, type);
    object().show();
    cureent_txt->setText(base::format("当前：\n内政 {0}\n军事 {1}", account()->neizheng, account()->junshi));
    new_txt->setText(base::format("新属性：\n内政 {0}\n军事 {1}", neizheng, junshi));
    continue_btn->onClick.set(this, [this, type] { rollAgain(type); });
    refesh_btn->onClick.set(this, [this, neizheng, junshi] {
        requests().refeshNZJS(neizheng, junshi);
        object().hide();
    });
}

void RefeshNZJS::onBagitemsChanged() {
    PATCHABLE();
    continue_btn->setInteractable(true);
    buy_btn->setActive(!continue_btn->isActive());
}

void RefeshNZJS::rollAgain(int type) {
    if (bag()->numOf(ItemId::MendingStone) < (type == lowRoll ? 1 : stonesForHighRoll)) {
        object().hide();
        return confirm(RW::colored(RW::AutoScale::blue_3, "补天石") + "不足，前往购买？", openStoneShop);
    }
    continue_btn->setInteractable(false);
    requests().use_bag(0, 0, ItemId::MendingStone, 0, 0, bag()->getBagitemOf(ItemId::MendingStone)->num, type);
}

} // namespace HX

#include "moc_RefeshNZJS.cpp"
