#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

/// One general in the generals list or the picker. It follows him until the list gives it another.
class NewJKItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Image, portrait)
    SCENE_REF(engine::Text, name_txt)
    SCENE_REF(engine::Image, logo_bingzhong)
    SCENE_REF(engine::Text, level_txt)
    SCENE_REF(engine::Text, exp_txt)
    SCENE_REF(engine::Text, star_txt)
    SCENE_REF(engine::Text, type_txt)
    SCENE_REF(engine::Text, attack_txt)
    SCENE_REF(engine::Text, defend_txt)
    SCENE_REF(engine::Text, bing_txt)
    SCENE_REF(engine::Text, weapon_txt)
    SCENE_REF(engine::Text, shield_txt)
    SCENE_REF(engine::Text, pos_txt)
    SCENE_REF(engine::SceneObject, state_go)
    SCENE_REF(engine::Text, nums_txt)
    SCENE_REF(engine::Text, pro_txt)
    /// The three star stages, and the colour of each once it is reached.
    SCENE_REF(engine::Text, txt_1_txt)
    SCENE_REF(engine::Text, txt_2_txt)
    SCENE_REF(engine::Text, txt_3_txt)
    SCENE_VALUE(QColor, txt_1_color)
    SCENE_VALUE(QColor, txt_2_color)
    SCENE_VALUE(QColor, txt_3_color)
    /// His weapon, armour, treasure and mount.
    SCENE_REF(engine::Image, zbw_img)
    SCENE_REF(engine::Image, zbs_img)
    SCENE_REF(engine::Image, zbbw_img)
    SCENE_REF(engine::Image, zbzq_img)
    SCRIPT_FIELD(Veltor::bd, bd)

public:
    /// Gives `icon` the logo of a piece of gear; hides it for an empty slot.
    static void showGear(engine::Image& icon, const Veltor::zb& piece);

public Q_SLOTS:
    /// The attribute line: "武98智76政...".
    static QString getProString(const Veltor::bd& general);
    /// The logo of a piece of a general's gear; empty for an empty slot.
    static QString getZblogo(const Veltor::zb& zb);

    void ScrollCellIndex(int idx);
    void init(const Veltor::bd& general);
    /// Asks the server for the general's detail.
    void handle_buduiItem();
    void onBdsChanged();
    void onbdUpgdate(const Veltor::bd& general);

private:
    void showFigures();
    void showStarStages();
    bool isPickingForArmyGroup() const;
    void click();
};

} // namespace HX
