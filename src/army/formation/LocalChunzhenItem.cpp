/*
 * Runs one slot of a formation. Its general is kept in the device's settings and not in a field:
 * jlindex reads him there, and setJlindex writes him and redraws the card. A tap empties a filled
 * slot, or opens the picker on an empty one with a filter that depends on the panel. Both ways end
 * in place, which stores the general and has the formation bring its tip and roles up to date.
 */
#include "army/formation/LocalChunzhenItem.h"

#include "army/arena/ArmyGroupManage.h"
#include "army/expedition/Yuanzhengdui.h"
#include "army/formation/ArmyList.h"
#include "army/formation/BuduiPosition.h"
#include "army/formation/Chunzhen.h"
#include "army/formation/ChunzhenManage.h"
#include "army/generals/GeneralPicker.h"
#include "army/generals/Jiangku_buduiItem.h"
#include "army/generals/Ku_bings.h"
#include "army/troops/BuduiItem.h"
#include "platform/Settings.h"
#include "shell/Screen.h"
#include "shell/SettingsKeys.h"
#include "shell/rw/UIControle.h"
#include "shell/rw/Util.h"

namespace HX {
namespace {

// A word's index is its row, so a name with Qiangbing gives row 2, which takes generals of troop
// 3.
constexpr std::array rowWords{"Qibing", "Daodunbing", "Qiangbing", "Gongbing"};
// Joined into one mask, so a general with any of these duties is kept out of the expedition squads
// by a single test.
constexpr int dutiesAtHome = Account::InFormation | Account::Training | Account::Armament | Account::RelayStation;

bool isInArmyGroup(const engine::Component& slot) {
    return panelNameOf(slot).contains(u"ArmyGroup");
}

} // namespace

void LocalChunzhenItem::start() {
    PATCHABLE();
    btn->onClick.add(this, &LocalChunzhenItem::click);
    Veltor::Event::registerOut("onBdsChanged", this, "onBdsChanged");
    // In an army group the button is enabled only while isjingji is 0 or less. Disabling it also
    // blocks the choice of roles, as Chunzhen::select checks the first slot's button.
    if (isInArmyGroup(*this))
        engine::find<RW::UIControle>()->onSwitchUI.add(this,
                                                       [this] { btn->setInteractable(account()->isjingji <= 0); });
    setJlindex(jlindex());
}

int LocalChunzhenItem::positionX() const {
    PATCHABLE_R(int);
    // The search runs from the last row to the first and ends at -1 when the name holds none of
    // the words.
    int row = std::ssize(rowWords) - 1;
    while (row >= 0 && !object().name().contains(rowWords.at(row)))
        --row;
    return row;
}

int LocalChunzhenItem::positionY() const {
    PATCHABLE_R(int);
    return numberInName(*this);
}

int LocalChunzhenItem::position() const {
    PATCHABLE_R(int);
    // Row 2 and column 3 give 3 + 3 * 2 = 9, the numbering from 1 that the formation uses.
    return positionY() + army::columnCount * positionX();
}

QString LocalChunzhenItem::settingsKey() const {
    return keys::formationSlot(account()->dbid, RW::Util::getObjectPath(&object()));
}

int LocalChunzhenItem::jlindex() const {
    PATCHABLE_R(int);
    return platform::settings::integer(settingsKey());
}

void LocalChunzhenItem::setJlindex(int general) {
    PATCHABLE(general);
    // Written before the card is drawn, because bd reads the general back from the settings.
    platform::settings::setInteger(settingsKey(), general);
    buduiItem->initForJK(bd());
}

std::optional<Veltor::bd> LocalChunzhenItem::bd() const {
    PATCHABLE_R(std::optional<Veltor::bd>);
    return Jiangku_buduiItem::getBDof(jlindex());
}

QVariant LocalChunzhenItem::bdForScripts() const {
    return base::toVariant(bd());
}

void LocalChunzhenItem::onBdsChanged() {
    PATCHABLE();
    // The number stays the same, but the card is drawn from the general's new record.
    setJlindex(jlindex());
}

bool LocalChunzhenItem::isselect() const {
    // The overlay is the only record of the selection, so showing or hiding it elsewhere would
    // also change what Chunzhen::select sees.
    return !overlay->isActive();
}

void LocalChunzhenItem::setIsselect(bool isSelected) {
    PATCHABLE(isSelected);
    overlay->setActive(!isSelected);
}

void LocalChunzhenItem::initBDposition(int column) {
    PATCHABLE(column);
    // The marker is created at its first use and then kept on the card, so later calls only fill
    // it anew.
    if (!buduiItem->buduiPosition)
        buduiItem->buduiPosition = engine::instantiate(*markerTemplate, object()).get<BuduiPosition>();
    buduiItem->buduiPosition->init(bd(), column);
}

void LocalChunzhenItem::setBDpositionFalse() {
    PATCHABLE();
    if (showsMarker())
        buduiItem->buduiPosition->object().hide();
}

bool LocalChunzhenItem::showsMarker() const {
    return buduiItem->buduiPosition && buduiItem->buduiPosition->object().isActive();
}

void LocalChunzhenItem::click() {
    if (isselecting || formation()->iscanntChange)
        return;
    // The tap only empties the slot; it takes a second one to open the picker for a successor.
    if (buduiItem->bd && buduiItem->bd->index > 0)
        return place(0);
    generalPicker()->selectJLof(pickerFilter(), &LocalChunzhenItem::handle_jk_buduiItem, this, [] {});
}

std::function<bool(const Veltor::bd&)> LocalChunzhenItem::pickerFilter() const {
    const int troop = positionX() + 1;
    // A general is offered if he is not yet in the given list and his troop is that of the slot's
    // row: row 0 takes troop 1 only.
    const auto offers = [troop](const Veltor::bd& general, const std::vector<int>& placed) {
        return std::ranges::count(placed, general.index) == 0 && BuduiItem::bingzhongOf(general.index) == troop;
    };
    // Both sets are taken at the tap, whichever of them the slot's panel needs.
    const auto inGroups = ArmyGroupManage::allArmyBings();
    const auto inSquads = Yuanzhengdui::allyuanzhend();
    if (isInArmyGroup(*this))
        return [offers, inGroups](const Veltor::bd& general) { return offers(general, inGroups); };
    if (panelNameOf(*this).contains(u"yuanzhengdui")) {
        // The duties are read at each test, unlike the squads' generals, which were copied at the
        // tap.
        return [offers, inSquads](const Veltor::bd& general) {
            return (account()->isbusyOf(general.index) & dutiesAtHome) == 0 && offers(general, inSquads);
        };
    }
    // A tab's own slots are read at each test: they may change while the picker is open.
    return [offers, tab = base::Ref(object().inParents<ChunzhenManage>())](const Veltor::bd& general) {
        return offers(general, tab->chunzhen->curChunzhens());
    };
}

void LocalChunzhenItem::handle_jk_buduiItem(engine::Component* jk, engine::Component* selecter) {
    PATCHABLE_STATIC(jk, selecter);
    // The slot that opened the picker comes back as selecter, so this static handler needs no
    // object of its own.
    base::Ref(selecter)->object().get<LocalChunzhenItem>()->place(generalOfRow(jk).index);
}

void LocalChunzhenItem::place(int general) {
    // Stored first, because the formation reads the slots again to renew its tip and the officers'
    // texts.
    setJlindex(general);
    formation()->onSetLocalChunzhen_all(this);
}

base::Ref<Chunzhen> LocalChunzhenItem::formation() const {
    return object().inParents<Chunzhen>();
}

} // namespace HX

#include "moc_LocalChunzhenItem.cpp"
