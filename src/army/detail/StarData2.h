#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

class SkillPlane;
class StarContentControl;

/// A star card: the copies that the player holds of a general at one star. All but one can be split or upgraded.
class StarData2 : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Image, portrait)
    SCENE_REF(engine::Text, starName_txt)
    SCENE_REF(engine::Text, starLevel_txt)
    SCENE_REF(engine::Text, starExp_txt)
    SCENE_REF(engine::Image, starExp_img)
    SCENE_REF(engine::Text, starNums_txt)
    SCENE_REF(engine::Button, okbtn)
    /// The shortcut to the split panel.
    SCENE_REF(engine::Button, split_btn)
    SCENE_REF(HX::StarContentControl, starContentControl)
    /// Of a level and a count that suffice for an upgrade; others are red.
    SCENE_VALUE(QColor, color)
    SCENE_OPTIONAL_REF(HX::SkillPlane, skillPlane)
    SCRIPT_FIELD(Veltor::st, st)
    SCRIPT_FIELD(Veltor::bd, bd)
    Q_PROPERTY(int level READ level)
    Q_PROPERTY(int starnum READ starnum)
    Q_PROPERTY(bool upgrade_btn_interactable READ upgrade_btn_interactable)

public:
    /// The level and the count that are shown.
    int level() const;
    int starnum() const;
    bool upgrade_btn_interactable() const;

public Q_SLOTS:
    /// The card is hidden when the stage holds no copy.
    void init(const Veltor::st& stage, const Veltor::bd& general, HX::SkillPlane* detail);
    void handle_okbtn();
    /// Splits `num` copies.
    void onNumSelect(int num, QObject* selecter);
    /// Upgrades `num` times.
    void onNumSelect_upgrade(int num, QObject* selecter);

private:
    /// Asks how often to spend `copiesEach` of the spare copies.
    void askHowMany(const char* title, int copiesEach, void (StarData2::*onChosen)(int, QObject*));
};

} // namespace HX
