#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"
#include "tables/Skills.h"

namespace HX {

class SkillItem;
class StarData2;
class StarDisplay;
class ZBitem;

/// The detail of one of the player's generals, in six tabs. It shows the server's last answer to `showBDdetail`, and
/// does not follow him afterwards.
class SkillPlane : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Image, portrait)
    SCENE_REF(engine::Image, logo_bingzhong)
    SCENE_REF(engine::Text, jlname)
    SCENE_REF(engine::Text, skillTitle_txt)
    SCENE_REF(engine::Text, skillStar_txt)
    SCENE_REF(HX::StarDisplay, starDisplay)

    SCENE_REF(engine::Button, skill_btn)
    SCENE_REF(engine::SceneObject, skill_content)
    SCENE_REF_AS(engine::VerticalLayout, LayoutGroupRect)
    SCENE_REF(HX::SkillItem, skill_4)
    SCENE_REF(HX::SkillItem, skill_5)
    SCENE_REF(HX::SkillItem, skill_6)
    SCENE_REF(HX::SkillItem, skill_7)
    SCENE_REF(HX::SkillItem, skill_8)

    SCENE_REF(engine::Button, star_btn)
    SCENE_REF(engine::SceneObject, star_content)
    SCENE_REF(engine::SceneObject, star_content_bts)
    SCENE_REF(HX::StarData2, starData_3)
    SCENE_REF(HX::StarData2, starData_4)
    SCENE_REF(HX::StarData2, starData_5)
    SCENE_REF(HX::StarData2, starData_6)
    SCENE_REF(HX::StarData2, starData_7)
    SCENE_REF(HX::StarData2, starData_8)

    SCENE_REF(engine::Button, zb_btn)
    SCENE_REF(engine::SceneObject, zb_content)
    SCENE_REF(engine::SceneObject, zb_content_bts)
    SCENE_REF(HX::ZBitem, zBitem_w)
    SCENE_REF(HX::ZBitem, zBitem_s)
    SCENE_REF(HX::ZBitem, zBitem_bw)
    SCENE_REF(HX::ZBitem, zBitem_zq)

    SCENE_REF(engine::Button, pro_btn)
    SCENE_REF(engine::SceneObject, pro_content)

    SCENE_REF(engine::Button, intro_btn)
    SCENE_REF(engine::SceneObject, intro_content)
    SCENE_REF(engine::Text, intro_content_txt)

    SCENE_REF(engine::Button, zqskill_btn)
    SCENE_REF(engine::SceneObject, zqskill_content)

    SCRIPT_FIELD(Veltor::bd, bd)
    Q_PROPERTY(std::vector<engine::SceneObject*> gs READ gs)
    Q_PROPERTY(std::vector<HX::SkillItem*> skillItems READ skillItems)
    Q_PROPERTY(std::vector<HX::StarData2*> starDatas READ starDatas)
    Q_PROPERTY(std::vector<HX::ZBitem*> zBitems READ zBitems)
    Q_PROPERTY(int contentIndex READ contentIndex)

public:
    /// The `value` of `showBDdetail` and of its answer.
    enum Tab { SkillsTab = 1, StarsTab, GearTab, AttributesTab, BiographyTab, MountTab };

    /// The contents of the tabs, in their order.
    std::vector<engine::SceneObject*> gs() const;
    std::vector<SkillItem*> skillItems() const;
    std::vector<StarData2*> starDatas() const;
    std::vector<ZBitem*> zBitems() const;
    /// The tab to ask for after a change of gear.
    int contentIndex() const;

public Q_SLOTS:
    /// Throws when there is no skill of that number.
    static const Excel::sheet7_RowData& rowdataOf(int skindex);
    /// The base chance, in percent, of raising a general who has that many stars.
    static int upgradeStarSucced(int starlevel);

    /// Opens the detail on tab `value`. `pros` is the server's list of 41 attributes.
    void init(const Veltor::bd& general, int value, const std::vector<int>& pros);
    void refeshSetLayoutVertical_skillPlane();
    void ondeveleping();

private:
    void start() override;
    bool showTab(int tab); ///< false, with every content hidden, for a tab that is none of the six
    void showHeader();
    void showStages();
    void showGear();
};

} // namespace HX
