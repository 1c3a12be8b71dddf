/*
 * Draws the VIP header that reward panels share, and wires its badge button and its event to
 * handlers that each panel overrides.
 */
#include "city/vip/VipPage.h"

#include "city/welfare/FuliManage.h"
#include "shell/Screen.h"
#include "tables/Vip.h"

namespace HX {

const QStringList& VipPage::badges() const {
    return FuliManage::instanse()->vipSprites;
}

void VipPage::startHeader() {
    Veltor::Event::registerOut("onVip_huangjinChanged", this, "onVip_huangjinChanged");
    vip_btn->onClick.add(this, &VipPage::onvip_btnHandle);
    // Drawn once by hand, so that the header is right before the first change of the gold arrives.
    onVip_huangjinChanged();
}

void VipPage::drawHeader() {
    const int level = FuliManage::vip_level();
    vip_txt->setText(base::format("{0}/{1}", account()->vip_huangjin, vip::nextThreshold(level)));
    vip_btn->setSprite(base::at(badges(), level));
}

void VipPage::toggleDescription() {
    vip_introduce->setActive(!vip_introduce->isActive());
}

} // namespace HX

#include "moc_VipPage.cpp"
