#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

class LocalChunzhenItem;

/// A formation (Formation.qml): twelve slots in four troop rows, and ten roles. It is kept on the device; the server
/// learns it only when a screen sends its army list.
class Chunzhen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Button, player_btn)
    SCENE_REF(engine::Text, zhanli_txt)
    SCENE_LIST(HX::LocalChunzhenItem, localChunzhenItems)
    SCENE_REF(engine::Text, positionTips_txt)
    /// Whether the formation is locked.
    SCRIPT_FIELD(bool, iscanntChange)
    Q_PROPERTY(std::vector<int> poss READ poss WRITE setPoss)
    Q_PROPERTY(std::vector<int> curChunzhens READ curChunzhens)
    Q_PROPERTY(int zhanli READ zhanli)

public:
    using SlotAction = std::function<void(HX::LocalChunzhenItem* slot)>;

    /// The position of each role (ArmyList.h); 0 for one that is not appointed.
    std::vector<int> poss() const;
    void setPoss(const std::vector<int>& positions);
    /// The general in each slot; 0 for an empty one.
    std::vector<int> curChunzhens() const;
    /// The combat power.
    int zhanli() const;

    /// The formation as it travels: the twelve generals, then the two position words.
    std::vector<int> armyList() const;
    /// Takes over the generals and roles of an army list.
    void applyArmyList(const std::vector<int>& list);
    /// Takes over only the generals of an army list.
    void placeGenerals(const std::vector<int>& list);
    /// Draws the commander and the strategist, or the troops' officers, at the given positions.
    void showStaff(const std::vector<int>& positions);
    void showOfficers(const std::vector<int>& positions);
    /// The same, and locks the formation. A list that is too short only unlocks it, and gives false.
    bool lockTo(const std::vector<int>& list, const QString& nameInLog);
    /// Whether all ten roles are appointed.
    bool isFullyAppointed() const;

    /// Enters select mode, in which a tap on a slot's overlay runs `callback`, or leaves it.
    Q_INVOKABLE void select(SlotAction init, SlotAction callback);

public Q_SLOTS:
    /// Draws the commander ("Button_1") or the strategist ("Button_2").
    void _setPos_1_2(const QString& name, int pos);
    /// Draws a troop's leader or adjutant ("qing_1" to "g_2").
    void _setPos_3_10(const QString& name, int pos);
    /// Lets the player choose the commander or the strategist.
    void setPos_1_2(const QString& name);
    /// Lets the player choose the troops' leaders or adjutants.
    void setPos_3_10(const QString& name);

    /// Shows or hides the recommended positions.
    void handle_checkPosiion();
    /// Says in the tip where the slot's general had better stand.
    void onSetLocalChunzhen(HX::LocalChunzhenItem* item);
    /// The slot's general has changed.
    void onSetLocalChunzhen_all(HX::LocalChunzhenItem* item);

private:
    void start() override;
    void refresh();
    void showPower();

    // The roles (ChunzhenRoles.cpp).
    void showStaffTexts(const QString& button, const QString& name, const QString& effect);
    void leaveSelectMode();
    void appointStaff(const QString& button, LocalChunzhenItem& slot);
    void appointOfficer(int rank, LocalChunzhenItem& slot, std::vector<int>& positions);
    void setPosition(int role, int position);
    void vacateRolesOf(int slotNumber);

    /// Slots are numbered from 1.
    int numberOf(const LocalChunzhenItem* slot) const;
    /// 0 for an empty slot, and for a number that is no slot's.
    int generalIn(int slotNumber) const;
    QString settingsKey() const;
};

} // namespace HX
