#pragma once

#include "engine/Engine.h"

namespace RW {
class Confirm_msg;
class TextControl;
} // namespace RW

namespace HX {

class Comfirm_MSG;
class Comfirm_cacle_MSG;
class DetailBagitemManage;
class NumSelect;

/// The hub of the main scene: it shows the lord's header, keeps the server's time and the connection, turns the
/// server's events into panels and boxes, and holds what the screens share.
class MainUIData : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

    SCRIPT_STATIC(startTime)

    // The shared log and dialogs.
    SCENE_REF(RW::TextControl, textControl)
    SCENE_REF(HX::Comfirm_MSG, comfirm_MSG)
    SCENE_REF(HX::Comfirm_cacle_MSG, comfirm_cancle_MSG)
    SCENE_REF(RW::Confirm_msg, confirm_Msg_3)
    SCENE_REF(HX::NumSelect, numSelect)

    // Generals.
    /// By troop type, from 1.
    SCENE_VALUE(QStringList, logo_bingzhong_sprites)
    /// Five grades each of weapon, armour, treasure and mount; and the composed pieces, by slot.
    SCENE_VALUE(QStringList, logo_zb_sprites)
    SCENE_VALUE(QStringList, logo_zb_sprites_2)

    // Armies.

    // Items.
    SCENE_REF(HX::DetailBagitemManage, detailBagitemManage)
    /// The two modes of the star soul on the quantity picker's extra button. Their names contain "升6" and "升7".
    SCENE_VALUE(QStringList, btn_sprites)

    // The header.

public:
    static constexpr char version[] = "5.3";

public Q_SLOTS:
    /// Server times are seconds since 1970-01-01 08:00:00 of the game's zone: Unix times.
    static QDateTime startTime();
    static QDateTime fromTimedelta(int seconds);
    static int totalSeconds(const QDateTime& time);
    /// The device clock as a server time.
    static double nowTimedelta();

    void setCurrentUIByName(const QString& uiName);
};

} // namespace HX
