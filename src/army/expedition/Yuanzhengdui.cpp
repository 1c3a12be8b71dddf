/*
 * Sends one squad on an expedition and reports which generals the squads hold. explore checks the
 * player's level, limits the number of maps and lets the player choose; the choice sends the
 * request with the squad's line-up. A squad knows its own number from its object's name, and by it
 * picks the server lists that are meant for it.
 */
#include "army/expedition/Yuanzhengdui.h"

#include "army/formation/Chunzhen.h"
#include "shell/Screen.h"
#include "shell/dialogs/NumSelect.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/Util.h"
#include "tables/ItemId.h"

namespace HX {
namespace {

constexpr int requiredLevel = 30;
constexpr int mostMaps = 10;
// Agrees with the journey's timing, which has three legs of 3600 seconds for each map.
constexpr int hoursPerMap = 3;

void showCost(NumSelect* picker, int maps) {
    // Each map costs one supply and one treasure map: 4 maps show 12 hours, 4 supplies and 4 maps.
    picker->title_txt->setText(base::format("预计{0}小时，消耗军资X{1} 藏宝图X{2}", hoursPerMap * maps, maps, maps));
}

} // namespace

void Yuanzhengdui::start() {
    PATCHABLE();
    tansuo_btn->onClick.add(this, &Yuanzhengdui::explore);
}

void Yuanzhengdui::explore() {
    // Level 30 itself is enough.
    if (account()->level < requiredLevel)
        return toast("需要等级30级以上");
    // The scarcest limit counts: 12 supplies and 4 treasure maps allow 4 maps, and 50 of both
    // allow 10.
    const int affordable = std::min(
        {mostMaps, account()->bag_numOf(ItemId::Supplies, 0, 0), account()->bag_numOf(ItemId::TreasureMap, 0, 0)});
    // The line-up is read when the number is chosen, not when the picker opens.
    hub()->numSelect->numOf([this](int maps, QObject*) { requests().YuanZheng_select(maps, curChunzhens()); },
                            tansuo_btn.get(), affordable, showCost);
}

std::vector<int> Yuanzhengdui::allyuanzhend() {
    PATCHABLE_STATIC_R(std::vector<int>);
    std::vector<int> generals;
    // Static, so it reaches the squads through whichever one find returns, and joins the line-ups
    // into one list.
    for (const auto& squad : engine::find<Yuanzhengdui>()->squads())
        generals = RW::Util::expandList(std::move(generals), squad->chunzhen->curChunzhens());
    return generals;
}

int Yuanzhengdui::armyIndex() const {
    PATCHABLE_R(int);
    return numberInName(*this);
}

std::vector<int> Yuanzhengdui::curChunzhens() const {
    PATCHABLE_R(std::vector<int>);
    return chunzhen->armyList();
}

std::vector<std::vector<int>> Yuanzhengdui::allArmyGroups() const {
    PATCHABLE_R(std::vector<std::vector<int>>);
    return RW::Util::listOf(squads(), &Yuanzhengdui::curChunzhens);
}

void Yuanzhengdui::ondeveleping() {
    PATCHABLE();
    toast("暂不开放");
}

void Yuanzhengdui::onUpgdate_ints(const QString& name, const std::vector<int>& list) {
    PATCHABLE(name, list);
    // The name carries the squad's number: squad 2 reacts to yuanzhengdui_2 and ignores the lists
    // of the others.
    if (name == base::format("yuanzhengdui_{0}", armyIndex()))
        chunzhen->lockTo(list, object().name());
}

} // namespace HX

#include "moc_Yuanzhengdui.cpp"
