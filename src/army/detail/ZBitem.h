#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

class SkillPlane;
class ZBcontonContronl;

/// One of a general's four gear slots. A tap takes its piece off or, when it is empty, picks one from the store.
class ZBitem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Image, logo_img)
    SCENE_REF(engine::Button, logo_btn)
    /// The marks of the two affixes.
    SCENE_REF(engine::Image, chart_2_img)
    SCENE_REF(engine::Image, chart_3_img)
    SCENE_REF(engine::Text, name_txt)
    SCENE_REF(engine::Text, desc_text)
    SCENE_OPTIONAL_REF(HX::ZBcontonContronl, ZBcontonContronl)
    SCRIPT_FIELD(Veltor::zb, zb)
    Q_PROPERTY(int type READ type)

public:
    /// The kind of item that the slot takes: the number in its object's name.
    int type() const;

public Q_SLOTS:
    /// The attack and the defence of a piece of troop gear at a reinforcement level.
    static int attackOf(int index, int level_Qianghua);
    static int defendOf(int index, int level_Qianghua);

    void init(const Veltor::zb& piece, const Veltor::bd& general, HX::SkillPlane* skillPlane);
    /// Draws the icon of `zb`.
    void init_onBagitemsChanged_2();
    /// The same for the pieces that can bear affixes.
    void onBagitemsChanged_2();

private:
    void takeOff(int general, SkillPlane& detail);
    void pickFromStore(const Veltor::bd& general, SkillPlane& detail);
};

} // namespace HX
