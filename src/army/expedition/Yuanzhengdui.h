#pragma once

#include "engine/Engine.h"

namespace HX {

class Chunzhen;

/// One of the three squads that go on expeditions, and escort and plunder convoys.
class Yuanzhengdui : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(HX::Chunzhen, chunzhen)
    SCENE_REF(engine::Button, tansuo_btn)
    SCENE_REF(HX::Yuanzhengdui, yuanzhengdui_1)
    SCENE_REF(HX::Yuanzhengdui, yuanzhengdui_2)
    SCENE_REF(HX::Yuanzhengdui, yuanzhengdui_3)
    Q_PROPERTY(int armyIndex READ armyIndex)
    Q_PROPERTY(std::vector<int> curChunzhens READ curChunzhens)
    Q_PROPERTY(std::vector<std::vector<int>> allArmyGroups READ allArmyGroups)
    Q_PROPERTY(std::vector<int> allyuanzhend READ allyuanzhend)

public:
    /// The generals in the 36 slots, squad by squad.
    static std::vector<int> allyuanzhend();

    int armyIndex() const;
    /// The army list of this squad, and those of all three.
    std::vector<int> curChunzhens() const;
    std::vector<std::vector<int>> allArmyGroups() const;

    std::array<base::Ref<Yuanzhengdui>, 3> squads() const { return {yuanzhengdui_1, yuanzhengdui_2, yuanzhengdui_3}; }

public Q_SLOTS:
    void ondeveleping();
    /// Locks the squad of that name to an army list.
    void onUpgdate_ints(const QString& name, const std::vector<int>& list);

private:
    void start() override;
    void explore();
};

} // namespace HX
