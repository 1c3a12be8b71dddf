/*
 * Keeps a formation whose state lives in the device's settings: each slot item stores its own
 * general, and this class stores the role positions as one text under a key made from the account
 * and the object's path. armyList packs both into one list of numbers, and applyArmyList unpacks
 * such a list, stores it and redraws. When a slot's general changes, onSetLocalChunzhen_all renews
 * the tip and vacates the roles tied to that slot.
 */
#include "army/formation/Chunzhen.h"

#include "army/arena/ArmyGroupManage.h"
#include "army/formation/ArmyList.h"
#include "army/formation/BuduiPosition.h"
#include "army/formation/LocalChunzhenItem.h"
#include "army/troops/BuduiItem.h"
#include "base/Numbers.h"
#include "platform/Settings.h"
#include "shell/Screen.h"
#include "shell/SettingsKeys.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/Util.h"

namespace HX {

using namespace army;
using RW::Util;

void Chunzhen::start() {
    PATCHABLE();
    constexpr int firstTab = 1;
    player_btn->onClick.add([] { hub()->onshowplayerplane(firstTab); });
    // The staff are drawn once here; refresh, which runs when the panel opens, redraws the
    // officers but not the staff.
    showStaff(poss());
    whenPanelOpens(this, &Chunzhen::refresh);
    showPower();
}

void Chunzhen::refresh() {
    showPower();
    for (const auto& slot : localChunzhenItems) {
        // Setting a slot to its own general changes nothing in the settings, but looks up his
        // record again and redraws the card.
        slot->setJlindex(slot->jlindex());
        slot->setIsselect(true);
        slot->isselecting = false;
    }
    showOfficers(poss());
}

QString Chunzhen::settingsKey() const {
    return keys::formationRoles(account()->dbid, Util::getObjectPath(&object()));
}

std::vector<int> Chunzhen::poss() const {
    PATCHABLE_R(std::vector<int>);
    auto positions = Util::stringArrayToList(platform::settings::text(settingsKey()));
    // A missing or short text is filled up with zeros, so callers can index all ten roles.
    if (positions.size() < roleCount)
        positions.resize(roleCount);
    return positions;
}

void Chunzhen::setPoss(const std::vector<int>& positions) {
    PATCHABLE(positions);
    platform::settings::setText(settingsKey(), Util::ListToString(positions));
}

std::vector<int> Chunzhen::curChunzhens() const {
    PATCHABLE_R(std::vector<int>);
    return Util::listOf(localChunzhenItems, &LocalChunzhenItem::jlindex);
}

int Chunzhen::zhanli() const {
    PATCHABLE_R(int);
    return account()->zhandouliOf(curChunzhens());
}

void Chunzhen::showPower() {
    zhanli_txt->setText(base::format("战力：{0}", zhanli()));
}

std::vector<int> Chunzhen::armyList() const {
    return Util::expandList(curChunzhens(), ArmyGroupManage::bings_data_binOf(poss()));
}

void Chunzhen::applyArmyList(const std::vector<int>& list) {
    // The generals go in first, because drawing the roles looks them up in the slots.
    placeGenerals(list);
    const auto positions = ArmyGroupManage::bings_data_of(list.at(slotCount), list.at(slotCount + 1));
    setPoss(positions);
    showStaff(positions);
    showOfficers(positions);
}

void Chunzhen::placeGenerals(const std::vector<int>& list) {
    for (int slot = 0; slot < slotCount; ++slot)
        localChunzhenItems.at(slot)->setJlindex(list.at(slot));
}

bool Chunzhen::lockTo(const std::vector<int>& list, const QString& nameInLog) {
    // A list of fewer than 14 numbers, such as an empty one, clears the lock and leaves the
    // generals and roles as they are.
    iscanntChange = list.size() >= listSize;
    if (iscanntChange) {
        base::log::info(nameInLog + u':' + Util::ListToString(list));
        applyArmyList(list);
    }
    return iscanntChange;
}

bool Chunzhen::isFullyAppointed() const {
    return std::ranges::all_of(poss() | std::views::take(roleCount),
                               [](int position) { return base::isWithin(position, 1, slotCount); });
}

void Chunzhen::onSetLocalChunzhen_all(LocalChunzhenItem* item) {
    PATCHABLE(item);
    positionTips_txt->setText({});
    // The slots are tested in order until one sets the tip, so it names the first general outside
    // his columns, who need not be the one just placed.
    for (const auto& slot : localChunzhenItems) {
        if (positionTips_txt->text().isEmpty())
            onSetLocalChunzhen(slot.get());
    }
    // This runs whether the slot was filled or emptied: a role belongs to the general who was
    // appointed, not to his successor in the slot.
    vacateRolesOf(numberOf(item));
}

void Chunzhen::onSetLocalChunzhen(LocalChunzhenItem* item) {
    PATCHABLE(item);
    const auto general = base::Ref(item)->bd();
    const auto columns = general ? BuduiPosition::valibPosition(*general) : std::vector<int>();
    if (columns.empty())
        return;
    if (std::ranges::count(columns, columnOf(numberOf(item))) > 0)
        return positionTips_txt->setText({});
    positionTips_txt->setText(base::format("参考位置：{0}--{1}", BuduiItem::rowDataOf(general->index).name(),
                                           BuduiPosition::strPositionOf(columns)));
}

void Chunzhen::handle_checkPosiion() {
    PATCHABLE();
    // The first slot's marker decides for the whole formation, so the markers switch together.
    const bool areShown = localChunzhenItems.at(0)->showsMarker();
    for (const auto& slot : localChunzhenItems) {
        if (areShown)
            slot->setBDpositionFalse();
        else
            slot->initBDposition(columnOf(numberOf(slot.get())));
    }
}

int Chunzhen::numberOf(const LocalChunzhenItem* slot) const {
    // An item that is not in the list gives one more than the last number: 13 for twelve slots,
    // where generalIn finds 0.
    const auto found = std::ranges::find(localChunzhenItems, slot, &base::Ref<LocalChunzhenItem>::get);
    return static_cast<int>(found - localChunzhenItems.begin()) + 1;
}

int Chunzhen::generalIn(int slotNumber) const {
    return base::isWithin(slotNumber, 1, slotCount) ? localChunzhenItems.at(slotNumber - 1)->jlindex() : 0;
}

} // namespace HX

#include "moc_Chunzhen.cpp"
