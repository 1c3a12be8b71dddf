#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

class Chunzhen;

/// One of the three army groups that sign up for the weekly arena together; until the season ends it then shows the
/// server's snapshot. Also the home of the arena's hours and of the packing of an army list's position words.
class ArmyGroupManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(HX::Chunzhen, chunzhen)
    SCENE_REF(engine::Button, jingji_btn)
    SCENE_REF(engine::Button, army_attack_btn)
    SCENE_REF(HX::ArmyGroupManage, armyGroupManage_1)
    SCENE_REF(HX::ArmyGroupManage, armyGroupManage_2)
    SCENE_REF(HX::ArmyGroupManage, armyGroupManage_3)
    Q_PROPERTY(bool isbaoming READ isbaoming)
    Q_PROPERTY(bool isarmy_attack READ isarmy_attack)
    Q_PROPERTY(std::vector<int> allArmyBings READ allArmyBings)
    Q_PROPERTY(std::vector<int> army_bings READ army_bings)
    Q_PROPERTY(int armyIndex READ armyIndex)
    Q_PROPERTY(std::vector<int> curArmyBings READ curArmyBings)
    Q_PROPERTY(std::vector<std::vector<int>> allArmyGroups READ allArmyGroups)

public:
    /// Whether, by the server's clock, it is time to sign up, or to attack.
    static bool isbaoming();
    static bool isarmy_attack();

    /// The generals in the 36 slots: group by group, or in the order of the scene.
    static std::vector<int> allArmyBings();
    static std::vector<int> army_bings();

    int armyIndex() const;
    /// The army list of this group, and those of all three.
    std::vector<int> curArmyBings() const;
    std::vector<std::vector<int>> allArmyGroups() const;

    static std::vector<int> bings_data_binOf(std::vector<int>& poss);

    std::array<base::Ref<ArmyGroupManage>, 3> groups() const {
        return {armyGroupManage_1, armyGroupManage_2, armyGroupManage_3};
    }

public Q_SLOTS:
    /// Packs ten positions into two words, and back. Packing leaves only the low four bits of each of the ten in
    /// `poss`; a list that cannot be changed is packed from a copy.
    static std::vector<int> bings_data_binOf(const std::vector<int>& poss);
    static std::vector<int> bings_data_of(int value_1, int value_2);

    void setCurrentUIByName(const QString& uiName);
    void onServertimeChanged();
    /// A group's snapshot.
    void onUpgdate_jingjibd(const QString& name, const std::vector<Veltor::jingjibd>& generals,
                            const Veltor::v2& positions);
    /// Locks the formation to an army list while the player is signed up, and else unlocks it.
    void onUpgdate_ints(const QString& name, const std::vector<int>& list);

private:
    void start() override;
    void askToSignUp();
    void confirmSignUp();
    void showAsSignedUp(const Veltor::jingjibd& general);
};

} // namespace HX
