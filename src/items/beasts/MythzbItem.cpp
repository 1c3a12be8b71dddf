/*
 * Shows a beast's icon and routes a tap by where the icon sits: in the detail it toggles the lock,
 * in the picker it hands over the cell, in another grid it opens the detail. Toggling hides the
 * detail, and the next list of beasts reopens it through BagPlane_zb.
 */
#include "items/beasts/MythzbItem.h"

#include "items/bag/BagManage.h"
#include "items/beasts/Beast.h"
#include "items/beasts/DetailMythzbitemManage.h"
#include "items/beasts/Mythzb.h"
#include "items/icons/BagItem.h"
#include "shell/Screen.h"
#include "tables/Beasts.h"

namespace HX {

void MythzbItem::init(int index) {
    PATCHABLE(index);
    const auto bag = object().inParents<BagManage>();
    const auto beasts = bag->mythzbs();
    // With 10 stacks and 3 beasts, cell 12 has place 2 and shows the second beast, while cells 10
    // and 14 show none. std::ssize keeps the difference signed.
    if (const qint64 place = index - std::ssize(bag->realyBagitems()); place >= 1 && place <= std::ssize(beasts))
        init(base::at(beasts, place - 1));
    else
        data = {}; // the cell stays empty, and must not pick the beast it showed before
}

void MythzbItem::init(const Veltor::mythzb& value) {
    PATCHABLE(value);
    data = value;
    logo_img->setSprite(beast::spriteOf(data));
    logo_img->setText(Excel::Beasts::row(data.type).name());
    logo_img->show();
    chart_2_img->hide();
    chart_3_img->hide();
    num_txt->hide();
    lock_img->hide();
    lock_logo->setActive(data.mode > 0);
    logo_img->onClick.set(this, &MythzbItem::onTap);
}

void MythzbItem::BagPlane_zb() {
    PATCHABLE();
    const auto& owned = account()->mythzbs;
    // isSame ignores the lock, so the beast is found although its mode has changed, and the copy
    // takes on the new state.
    const auto found = std::ranges::find_if(owned, [&](const auto& each) { return Mythzb::isSame(data, each); });
    if (found == owned.end())
        return;
    data = *found;
    DetailMythzbitemManage::shared()->show(data);
}

void MythzbItem::onTap() {
    if (const auto detail = object().inParents<DetailMythzbitemManage>())
        return toggleLock(detail->object());
    const auto bag = object().inParents<BagManage>();
    if (!bag->isPicker())
        DetailMythzbitemManage::shared()->show(data);
    else if (bag->_selecter)
        bag->onjkselectcallback(object().get<BagItem>().get());
}

void MythzbItem::toggleLock(engine::SceneObject& detail) {
    requests().mythzb_lock(data, data.mode > 0 ? 0 : 1);
    // Drops the registration of an earlier toggle, so that one update does not call the slot
    // twice.
    Veltor::Event::deregisterOut(this);
    Veltor::Event::registerOut("onUpgdate_mythzbs", this, "BagPlane_zb");
    detail.hide();
}

} // namespace HX

#include "moc_MythzbItem.cpp"
