#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

/// One convoy: an offer or the player's own in the transport panel, or another player's in the plunder list.
class YunshuItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Image, logo)
    SCENE_REF(engine::Image, logoname)
    /// Shown while the player's own convoy travels.
    SCENE_REF(engine::SceneObject, bg_yunshuing)
    SCENE_REF(engine::Text, desc_1_txt)
    SCENE_REF(engine::Text, desc_2_txt)
    SCENE_REF(engine::Text, desc_3_txt)
    SCENE_REF(engine::Text, desc_4_txt)
    /// An offer is dispatched or refreshed.
    SCENE_REF(engine::Button, select_btn)
    SCENE_REF(engine::Button, refesh_btn)
    /// The own convoy is taken, or its escort viewed.
    SCENE_REF(engine::Button, take_btn)
    SCENE_REF(engine::Button, dui_btn)
    /// Another's is plundered or scouted.
    SCENE_REF(engine::Button, lueduo_btn)
    SCENE_REF(engine::Button, detect_btn)
    SCRIPT_FIELD(Veltor::yunshu, yunshu)

public Q_SLOTS:
    /// How many of a convoy's reports tell of a successful raid.
    static int yunshu_lueduotimesOF(const std::vector<QString>& lueduodatas);
    /// The name of a kind of cargo, and the player's stock of it. An unknown kind has neither.
    static QString nameOftype(int type);
    static int getnumOftype(int type);

    void ScrollCellIndex(int idx);
    void init_lueduo(const Veltor::yunshu& record, int idx);
    /// These two rewrite the time that is left.
    void init_yunshuing_callback();
    void init_lueduo_callback();
    /// Sends the refresh and the scouting that videos have earned.
    void onAccountInit();

    /// Writes the convoy's reports into the transport panel's log, or empties that.
    void onlueduodatas();
    void onlueduodatas_clear();

private:
    void showOffer(int idx);
    void showOwnConvoy(int idx);
    /// `position` is that in the transport panel's sprite lists.
    void showPictures(int position);
    QString cargoLeftText() const;
    void listenOnlyTo(const QString& event, const QString& handler);
};

} // namespace HX
