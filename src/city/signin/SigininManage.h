#pragma once

#include "city/vip/VipPage.h"

namespace HX {

/// The daily sign-in, over a cycle of thirty days, and the three offers for the lucky points that it brings.
class SigininManage : public HX::VipPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Button, signin_btn)
    SCENE_REF(engine::Text, signin_txt)
    SCENE_REF(engine::Image, slider_img)
    SCENE_REF(engine::Text, onlinePoint_txt)
    SCENE_REF(engine::Text, signin_desc_txt)
    SCENE_REF(engine::Button, consumnbtn_1)
    SCENE_REF(engine::Button, consumnbtn_2)
    SCENE_REF(engine::Button, consumnbtn_3)

public Q_SLOTS:
    void onIsgetRwSigninChanged();
    void onSigninTimesChanged();
    void onOnlinePointChanged();
    void onVip_huangjinChanged() override;
    void onvip_btnHandle() override;

private:
    void start() override;
    void buy(int offer, const base::Ref<engine::Button>& button);
};

} // namespace HX
