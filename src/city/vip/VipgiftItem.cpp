/*
 * Shows one gift pack and buys it. The number in the object's name picks the pack, its picture,
 * the VIP level it needs and its byte in the account's record of bought packs.
 */
#include "city/vip/VipgiftItem.h"

#include "city/welfare/FuliManage.h"
#include "shell/Price.h"
#include "shell/Screen.h"
#include "shell/rw/AutoScale.h"
#include "shell/rw/Util.h"
#include "shell/startup/PlatformSet.h"
#include "tables/VipPacks.h"

namespace HX {
namespace {

QString contentsOf(const vip::Pack& pack) {
    QString text = base::format("星魂+{0},积分+{1}", pack.starSouls, pack.points);
    // Goods with a count of 0 are left out, while star souls and points are always written.
    for (size_t i = 0; i < pack.goods.size(); ++i) {
        if (pack.goods[i] > 0)
            text += base::format(",{0}+{1}", vip::Pack::goodsNames[i], pack.goods[i]);
    }
    return text;
}

} // namespace

int VipgiftItem::index() const {
    PATCHABLE_R(int);
    return numberInName(*this) - 1;
}

void VipgiftItem::start() {
    PATCHABLE();
    const vip::Pack& pack = base::at(vip::packs, index());
    cost_txt->setText(base::format("需要{0}元宝", RW::colored(RW::AutoScale::yellow_1, pack.price)));
    content_txt->setText(contentsOf(pack));
    logo_img->setSprite(base::at(RW::PlatformSet::platformSet->vip_gift, index()));
    whenPanelOpens(this, [this] {
        // Too low a level hides the button, whereas a bought pack only disables it.
        take_btn->setActive(FuliManage::vip_level() >= index());
        enableUnlessBought();
    });
    take_btn->onClick.add(this, &VipgiftItem::buy);
}

void VipgiftItem::enableUnlessBought() {
    take_btn->setInteractable(RW::Util::getByteOf(account()->VIP_gift, index()) == 0);
}

void VipgiftItem::buy() {
    const Price price{&Account::huangjin, base::at(vip::packs, index()).price, "需要{0}元宝"};
    if (!price.check())
        return;
    requests().consume_vipGift(index());
    // Disabled without waiting for the answer, so that a second press cannot send the request
    // again.
    take_btn->setInteractable(false);
}

} // namespace HX

#include "moc_VipgiftItem.cpp"
