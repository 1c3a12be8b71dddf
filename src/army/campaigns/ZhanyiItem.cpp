/*
 * Shows one campaign with its defenders and its state for the player. A cell's row number becomes
 * a campaign number in showCampaign(), which stores it and calls init(); everything after that,
 * handlers included, works from `index`. Changes of the current or the highest campaign come back
 * through onMaxZhanyiChanged(), which updates only the marker and the button.
 */
#include "army/campaigns/ZhanyiItem.h"

#include "army/troops/BuduiItem.h"
#include "army/troops/GeneralLooks.h"
#include "shell/Screen.h"

namespace HX {

ZhanyiItem::PatchSlots ZhanyiItem::ownSlots{
    base::patch::Slot("HX::ZhanyiItem::rowData"),
    base::patch::Slot("HX::ZhanyiItem::setIsCurrent"),
    base::patch::Slot("HX::ZhanyiItem::init"),
    base::patch::Slot("HX::ZhanyiItem::onMaxZhanyiChanged"),
};

// The patch slot comes from a virtual call, so a patch made for one class leaves the rows of the
// other alone.
const Excel::CampaignRow& ZhanyiItem::rowData() const {
    PATCHABLE_AT(patchSlots().rowData, const Excel::CampaignRow&, this);
    return Excel::Campaigns::row(index);
}

void ZhanyiItem::setIsCurrent(bool isCurrent) {
    PATCHABLE_AT(patchSlots().setIsCurrent, void, this, isCurrent);
    current_img->setActive(isCurrent);
    select_btn->setActive(!isCurrent);
}

void ZhanyiItem::ScrollCellIndex(int idx) {
    PATCHABLE(idx);
    // Rows count from 0 and campaigns from 1.
    showCampaign(idx + 1);
}

void ZhanyiItem::init() {
    PATCHABLE_AT(patchSlots().init, void, this);
    const Excel::CampaignRow& campaign = rowData();
    title_txt->setText(campaign.name());
    const std::vector<int> generals = campaign.generals();
    QString defenders;
    for (const int general : generals)
        defenders += BuduiItem::rowDataOf(general).name() + u' ';
    content_txt->setText(defenders + "等");
    // The first of them leads; a campaign that names nobody has no face.
    portrait->setSprite(generals.empty() ? engine::Sprite() : portraitOf(generals.front()));
    setIsCurrent(account()->curentZhanyi == index);

    select_btn->onClick.set(this, [this] { requests().setcurentZhanyi(index); });
    // Both events share one handler, since it sets the marker and the button together.
    Veltor::Event::registerOut("onCurentZhanyiChanged", this, "onMaxZhanyiChanged");
    Veltor::Event::registerOut("onMaxZhanyiChanged", this, "onMaxZhanyiChanged");
    onMaxZhanyiChanged();
}

void ZhanyiItem::onMaxZhanyiChanged() {
    PATCHABLE_AT(patchSlots().onMaxZhanyiChanged, void, this);
    setIsCurrent(account()->curentZhanyi == index);
    // With maxZhanyi at 5, campaigns 1 to 5 can be chosen and 6 cannot.
    select_btn->setInteractable(account()->maxZhanyi >= index);
}

void ZhanyiItem::showCampaign(int number) {
    object().setName(base::format("{0}_{1}", number, Excel::Campaigns::row(number).name()));
    // Must be set before init(), which reads the table row and compares the current campaign
    // through it.
    index = number;
    init();
}

} // namespace HX

#include "moc_ZhanyiItem.cpp"
