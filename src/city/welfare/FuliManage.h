#pragma once

#include "city/vip/VipPage.h"

namespace HX {

/// The welfare panel: gift codes, the daily rewards, and what is sold for gold or merit. Also where other screens ask
/// for the player's VIP level and monthly card.
class FuliManage : public HX::VipPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::InputField, inputField_fulima)
    SCENE_REF(engine::Button, fulima_btn)

    // The daily rewards: of the monthly card, of the campaigns and of the videos.
    SCENE_REF(engine::Button, yueka_btn)
    SCENE_REF(engine::Text, yueka_txt)
    SCENE_REF(engine::Button, zhanyi_btn)
    SCENE_REF(engine::Text, zhanyi_txt)
    SCENE_REF(engine::Text, zhanyi_jianlig_txt)
    SCENE_REF(engine::Button, ads_btn)
    SCENE_REF(engine::Text, ads_txt)

    // Five-star generals, a few a day: of any kind, warriors and strategists.
    SCENE_REF(engine::Button, star5_btn)
    SCENE_REF(engine::Button, star5wuli_btn)
    SCENE_REF(engine::Button, star5zhili_btn)
    SCENE_REF_AS(engine::Text, Star5JL_txt)
    SCENE_REF_AS(engine::Text, Star5JLwuli_txt)
    SCENE_REF_AS(engine::Text, Star5JLzhili_txt)

    // The gold shop.
    SCENE_REF(engine::Button, jlbook_btn)
    SCENE_REF(engine::Button, xinghun_btn)
    SCENE_REF(engine::Button, butian_btn)
    SCENE_REF(engine::Button, jinhuo_btn)

    // The exchanges: merit for silver, merit for gold, and resources for supplies.
    SCENE_REF(engine::Button, gx_baiyi_btn)
    SCENE_REF(engine::Button, gx_huangji_btn)
    SCENE_REF(engine::Button, junzi_all_btn)

    SCENE_REF_AS(QQuickItem, LayoutGroupRect)
    /// The badges, by VIP level from 0.
    SCENE_VALUE(QStringList, vipSprites)
    Q_PROPERTY(bool isyueka READ isyueka)

public:
    /// Whether the monthly card is active: `FuliManage::instanse()->isyueka()`.
    bool isyueka() const;

public Q_SLOTS:
    /// Empty when the scene has no welfare panel.
    static base::Ref<HX::FuliManage> instanse();
    static int vip_level();
    /// What rewards are scaled by.
    static int vip_level_effect();

    void onYuekatimeChanged();
    void onZhanyiFuliClickChanged();
    void onAdsClickChanged();
    void onStar5JLClickChanged();
    void onStar5WuliJLClickChanged();
    void onStar5ZhiliJLClickChanged();
    void onVip_huangjinChanged() override;
    void onvip_btnHandle() override;

    /// Buys `num` of the offer whose button is `selecter`.
    void onNumSelect(int num, QObject* selecter);

    void onADSComplete();
    void onAccountInit();

    /// For patches that add rows: the page lays itself out.
    void refeshSetLayoutVertical();

private:
    const QStringList& badges() const override { return vipSprites; }
    void start() override;
    void redeemCode();
    void claimCampaignWelfare();
    void claimVideoReward();
};

} // namespace HX
