#pragma once

#include "city/vip/VipPage.h"

namespace HX {

/// The recharge panel: the VIP header above the store's tiles.
class ChongZhiManage : public HX::VipPage {
    Q_OBJECT
    QML_ELEMENT

public Q_SLOTS:
    void onVip_huangjinChanged() override;
    void onvip_btnHandle() override;

private:
    void start() override;
};

} // namespace HX
