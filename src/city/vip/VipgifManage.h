#pragma once

#include "city/vip/VipPage.h"

namespace HX {

/// The page of the VIP gift packs.
class VipgifManage : public HX::VipPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, tip_txt)

public Q_SLOTS:
    void onVIP_giftChanged();
    void onVip_huangjinChanged() override;
    void onvip_btnHandle() override;

private:
    void start() override;
};

} // namespace HX
