#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

class BuduiItem;
class StarDisplay;
class SuiPianTiantan;

/// A general as a troop card with his attributes and skills (GeneralCell.qml): a cell of the temple, or of a generals
/// list. Also the home of the displayed attributes, which are reckoned differently from those behind combat power.
class Jiangku_buduiItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(HX::BuduiItem, buduiItem)
    SCENE_REF(HX::StarDisplay, starDisplay)
    SCENE_REF(engine::Text, ui_txt)
    SCENE_REF(engine::Text, total_NUM_txt)
    SCENE_REF(engine::Text, skill_4_txt)
    SCENE_REF(engine::Text, skill_5_txt)
    SCENE_REF(engine::Text, skill_6_txt)
    SCENE_REF(engine::Text, skill_7_txt)
    SCENE_REF(engine::Text, skill_8_txt)
    SCENE_REF(engine::Button, select_btn)
    SCENE_REF_AS(engine::VerticalLayout, LayoutGroupRect)
    /// The fragments that a general of the temple takes; found at each of its fills.
    SCENE_OPTIONAL_REF(HX::SuiPianTiantan, suiPianTiantan)
    SCRIPT_FIELD(Veltor::bd, bd)
    Q_PROPERTY(int index READ index)
    Q_PROPERTY(std::vector<engine::Text*> skills READ skills)

public:
    /// The entries of a `pros` list, and the `index` of `proOf`.
    enum Pro { Force, Intelligence, Politics, Leadership, Charm, Speed, ProCount };

    /// The number in the object's name: that of the general, once the cell is filled.
    int index() const;
    std::vector<engine::Text*> skills() const;

    /// The player's record of that general.
    static std::optional<Veltor::bd> getBDof(int jlindex);
    /// What his gear and his star skills add.
    static std::vector<int> prosOfGearAndSkills(const Veltor::bd& general);

public Q_SLOTS:
    /// A displayed attribute, from force to charm.
    static int proOf(const Veltor::bd& general, int index);
    static std::vector<int> proOfzbs(const std::vector<Veltor::zb>& zbs);
    // These three return `pros` with their bonuses added.
    static std::vector<int> proOfskills(std::vector<int> pros, int maxstar, const std::vector<Veltor::st>& sts);
    static std::vector<int> proOfjdskills(std::vector<int> pros, const std::vector<int>& jdskills);
    static std::vector<int> proOfMythzbs(const Veltor::bd& general, std::vector<int> pros);
    /// One beast's bonus in column `index` of the skills table.
    static int proOfMythzb(const Veltor::bd& general, const Veltor::mythzb& zb, int index);
    /// The percentage by which skills raise all attributes.
    static int allproPreOfskills(int maxstar, const std::vector<Veltor::st>& sts);
    /// His copies, over all star stages.
    static int totalStar(const Veltor::bd& general);
    /// The cell of the current panel that shows that general; null when there is none.
    static HX::Jiangku_buduiItem* GetJiangkuOf(int bdindex);
    /// For scripts, which get nil for a general that is not owned.
    static QVariant getBDof(const QVariant& jlindex);

    void ScrollCellIndex(int idx);
    void init(const Veltor::bd& general);
    void initForTiantan(const Veltor::bd& general);
    void _init(const Veltor::bd& general);
    void initSkill(engine::Text* skill_txt, const Veltor::st& st, int curStar);
    /// Asks the server for the general's detail.
    void handle_buduiItem();
    void onBdsChanged();
    void onbdUpgdate(const Veltor::bd& general);
    void refeshSetLayoutVertical();

private:
    void start() override;
    engine::Listeners& cardClick() const;
    void select();

    /// Decided at the first fill, which replaces the name that tells.
    std::optional<bool> m_isTempleCell;
};

} // namespace HX
