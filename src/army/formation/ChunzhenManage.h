#pragma once

#include "engine/Engine.h"

namespace HX {

class Chunzhen;

/// One of the three formation tabs, whose generals the player sends into the battle slots.
class ChunzhenManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(HX::Chunzhen, chunzhen)
    SCENE_REF(HX::ChunzhenManage, chunzhenManage_1)
    SCENE_REF(HX::ChunzhenManage, chunzhenManage_2)
    SCENE_REF(HX::ChunzhenManage, chunzhenManage_3)
    Q_PROPERTY(std::vector<int> curChunzhens READ curChunzhens)
    Q_PROPERTY(std::vector<std::vector<int>> allArmyGroups READ allArmyGroups)
    Q_PROPERTY(int armyIndex READ armyIndex)

public:
    /// The army list of this tab, and those of all three.
    std::vector<int> curChunzhens() const;
    std::vector<std::vector<int>> allArmyGroups() const;
    int armyIndex() const;

public Q_SLOTS:
    void setChunzhen();
    void ondeveleping();
    void setCurrentUIByName(const QString& uiName);

private:
    void start() override;
};

} // namespace HX
