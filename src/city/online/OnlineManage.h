/*
 * Ties the scene's progress texts and buttons to reward tiers, on top of the VIP header that the
 * base page supplies. The claim slots take the tier's number and minutes as arguments, so one pair
 * of handlers serves all the tiers.
 */
#pragma once

#include "city/vip/VipPage.h"
#include "defs/Account.h"

namespace HX {

/// The six daily rewards for time spent online, each claimed plainly or, for a video, doubled.
class OnlineManage : public HX::VipPage {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, desc_txt_1)
    SCENE_REF(engine::Text, desc_txt_2)
    SCENE_REF(engine::Text, desc_txt_3)
    SCENE_REF(engine::Text, desc_txt_4)
    SCENE_REF(engine::Text, desc_txt_5)
    SCENE_REF(engine::Text, desc_txt_6)
    SCENE_REF(engine::Button, liangqu_btn_1)
    SCENE_REF(engine::Button, liangqu_btn_2)
    SCENE_REF(engine::Button, liangqu_btn_3)
    SCENE_REF(engine::Button, liangqu_btn_4)
    SCENE_REF(engine::Button, liangqu_btn_5)
    SCENE_REF(engine::Button, liangqu_btn_6)
    SCENE_REF(engine::Button, douliangqu_btn_1)
    SCENE_REF(engine::Button, douliangqu_btn_2)
    SCENE_REF(engine::Button, douliangqu_btn_3)
    SCENE_REF(engine::Button, douliangqu_btn_4)
    SCENE_REF(engine::Button, douliangqu_btn_5)
    SCENE_REF(engine::Button, douliangqu_btn_6)

public Q_SLOTS:
    /// Each claims the tier `type`, counted from 1, which asks for `needtime` minutes.
    void handle_liangqu(int type, int needtime);
    void handle_douliangqu(int type, int needtime);

    // Registered in `start` by its name as a string, so a rename must be made there too.
    void onOnline_time_dayChanged();
    void onAccountInit();
    void onVip_huangjinChanged() override;
    void onvip_btnHandle() override;

private:
    // Small enough to be copied into click handlers, which outlive the table it was built in.
    struct Tier {
        int number;
        int minutes;
        base::Ref<engine::Text> progress;
        base::Ref<engine::Button> claim;
        base::Ref<engine::Button> claimDoubled;
        // Points at the account's field instead of holding its value, so a copied tier still reads
        // the current state. 0 means not yet claimed.
        int Account::*isTaken;
    };

    void start() override;
    std::vector<Tier> tiers() const;
};

} // namespace HX
