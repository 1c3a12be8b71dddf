#pragma once

#include "army/detail/BDdetail.h"
#include "engine/Engine.h"

namespace RW {
class Confirm_msg;
class TextControl;
} // namespace RW

namespace HX {

class ArmyGroupManage;
class BuduiPlane;
class ChoujiangPlane;
class Comfirm_MSG;
class Comfirm_cacle_MSG;
class DetailBagitemManage;
class Jingji_army_select;
class NumSelect;
class Playerplane;
class RefeshNZJS;
class SkillPlane;

/// The hub of the main scene: it shows the lord's header, keeps the server's time and the connection, turns the
/// server's events into panels and boxes, and holds what the screens share.
class MainUIData : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

    SCRIPT_STATIC(startTime)
    SCRIPT_STATIC_FIELD(QString, key, "MainUIData")

    // The shared logs and dialogs.
    SCENE_REF(RW::TextControl, textControl)
    SCENE_REF(RW::TextControl, consol)
    SCENE_REF(HX::Comfirm_MSG, comfirm_MSG)
    SCENE_REF(HX::Comfirm_cacle_MSG, comfirm_cancle_MSG)
    SCENE_REF(RW::Confirm_msg, confirm_Msg_3)
    SCENE_REF(HX::NumSelect, numSelect)
    SCENE_REF(HX::RefeshNZJS, refeshNZJS)

    // Generals.
    SCENE_REF(HX::SkillPlane, detailPlane)
    SCENE_REF(HX::ChoujiangPlane, choujiangPlane)
    /// By troop type, from 1.
    SCENE_VALUE(QStringList, logo_bingzhong_sprites)
    /// Five grades each of weapon, armour, treasure and mount; and the composed pieces, by slot.
    SCENE_VALUE(QStringList, logo_zb_sprites)
    SCENE_VALUE(QStringList, logo_zb_sprites_2)

    // Armies.
    SCENE_REF_AS(HX::ArmyGroupManage, ArmyGroupManage)
    SCENE_REF(HX::Jingji_army_select, jingji_army_select)
    SCENE_REF(HX::BuduiPlane, buduiPlane)

    // Items.
    SCENE_REF(HX::Playerplane, playerplane)
    SCENE_REF(HX::DetailBagitemManage, detailBagitemManage)
    /// The two modes of the star soul on the quantity picker's extra button. Their names contain "升6" and "升7".
    SCENE_VALUE(QStringList, btn_sprites)

    // The header.
    SCENE_REF(engine::Text, playername_txt)
    SCENE_REF(engine::Text, roleid_txt)
    SCENE_REF(engine::Text, level_txt)
    SCENE_REF(engine::Text, level_exp_txt)
    SCENE_REF(engine::Text, huangjin_txt)
    SCENE_REF(engine::Text, baiyi_txt)
    SCENE_REF(engine::Text, jifen_txt)
    SCENE_REF(engine::Text, jinqian_txt)
    SCENE_REF(engine::Text, tiekuang_txt)
    SCENE_REF(engine::Text, liangshi_txt)
    SCENE_REF(engine::Text, junshi_txt)
    SCENE_REF(engine::Text, neizheng_txt)
    SCENE_REF(engine::Text, zhucheng_level_txt)
    SCENE_REF(engine::Text, zhucheng_exp_txt)
    SCENE_REF(engine::Text, liantie_level_txt)
    SCENE_REF(engine::Text, liantie_exp_txt)
    SCENE_REF(engine::Text, nongye_level_txt)
    SCENE_REF(engine::Text, nongye_exp_txt)
    SCENE_REF(engine::Text, ranking_huangjin_txt)
    SCENE_REF(engine::Text, ranking_baiyi_txt)
    SCENE_REF(engine::Text, ranking_zhandouli_txt)
    SCENE_REF(engine::Text, gongxun_txt)
    SCENE_REF(engine::Text, yunshu_times_txt)
    SCENE_REF(engine::Text, lueduo_times_txt)
    SCENE_REF(engine::Text, jingongdian_txt)
    SCENE_REF(engine::Text, zhanyiName_txt)
    SCENE_REF(engine::Text, boss_txt)
    SCENE_REF(engine::Text, time_txt)
    SCENE_REF(engine::Text, doubletime_txt)
    SCENE_REF(engine::Text, version_txt)
    /// Opens the operator console.
    SCENE_REF(engine::SceneObject, server_btn_go)
    /// The shortcut to the arena's sign-up.
    SCENE_REF(engine::Button, jinji_btn)

    /// The spinner that shows while the server's time stands still, and the frames since that last moved.
    SCENE_REF(engine::Component, loadshow)
    SCRIPT_FIELD(int, losttick)

public:
    static constexpr char version[] = "5.3";

    /// Gets a general's number and attributes, and returns whether that is the answer it was waiting for.
    using DetailHandler = std::function<bool(int index, const std::vector<int>& pros)>;

    /// Asks the server for a general's detail. `value` is the detail panel's tab, or 0 for a silent query.
    Q_INVOKABLE void showBDdetail(int index, int value, DetailHandler callback);

    /// The latest answer for each general, and those who wait for one, oldest first.
    std::map<int, BDdetail> bdDetails;
    std::vector<DetailHandler> callbacks;

public Q_SLOTS:
    /// Server times are seconds since 1970-01-01 08:00:00 of the game's zone: Unix times.
    static QDateTime startTime();
    static QDateTime fromTimedelta(int seconds);
    static int totalSeconds(const QDateTime& time);
    /// The device clock as a server time.
    static double nowTimedelta();

    // The server's calls into the screens.
    void setCurrentUIByName(const QString& uiName);
    void oncomfirm_MSG(const QString& text);
    void test_console(const QString& text);
    void onRefeshNZJS(int neizheng, int junshi, int type);
    void onshowBDdetail(const Veltor::bd& bd, int value, const std::vector<int>& pros);
    void onchoujiang(const std::vector<Veltor::bd>& bds);
    void onshowplayerplane(int index);

    // The header (MainUIDataHeader.cpp).
    void onPropertiesChanged();
    void onCurentZhanyiChanged();
    void onServertimeChanged();

    // The connection (MainUIDataConnection.cpp).
    static bool isconnect();
    void onDisconnected();
    void onConnectionState(bool success);
    void onKicked(quint16 code);

private:
    void start() override;
    void update() override;
    void onApplicationFocus(bool hasFocus) override;

    void enforceMaintenance();
    bool offerToCallbacks(int index, const std::vector<int>& pros);
    void recoverLostConnection();
};

} // namespace HX
