/*
 * Shows one general's detail: init stores his record, opens the requested tab and then fills all
 * six, so that the tab buttons only switch between contents already drawn. The rows, cards and
 * gear slots are matched to their data purely by position, through the lists that the getters
 * return. Those orders must therefore agree with the Tab values, the stars and the gear fields.
 * The stored record is what the show methods read, so it has to be set before they run.
 */
#include "army/detail/SkillPlane.h"

#include "army/detail/ProcontentControl.h"
#include "army/detail/SkillItem.h"
#include "army/detail/StarData2.h"
#include "army/detail/StarDisplay.h"
#include "army/detail/ZBitem.h"
#include "army/detail/Zqcontent.h"
#include "army/generals/NewJKItem.h"
#include "army/troops/BuduiItem.h"
#include "army/troops/GeneralLooks.h"
#include "city/welfare/FuliManage.h"
#include "defs/GeneralSlots.h"
#include "shell/Screen.h"
#include "shell/rw/SetTimeOut.h"

namespace HX {
namespace {

/// By then the texts of the skill rows have been drawn, and their heights are final.
constexpr float relayoutDelay = 0.1f;

} // namespace

const Excel::SkillRow& SkillPlane::rowdataOf(int skindex) {
    PATCHABLE_STATIC_R(const Excel::SkillRow&, skindex);
    return Excel::Skills::row(skindex);
}

int SkillPlane::upgradeStarSucced(int starlevel) {
    PATCHABLE_STATIC_R(int, starlevel);
    constexpr int chanceWithoutStars = 145;
    constexpr int lossPerStar = 15;
    // 3 stars at VIP 0 give 145 - 45 = 100, and 7 stars at VIP 2 give 145 - 105 + 2 = 42. The sum
    // is returned uncapped: 3 stars at VIP 2 give 102.
    return chanceWithoutStars - lossPerStar * starlevel + FuliManage::vip_level();
}

// showTab picks from this list by tab - 1, so its order has to match both the Tab values and the
// buttons in start.
std::vector<engine::SceneObject*> SkillPlane::gs() const {
    return {skill_content.get(), star_content.get(),  zb_content.get(),
            pro_content.get(),   intro_content.get(), zqskill_content.get()};
}

// In rising order of stars, because showStages hands out the stages by position.
std::vector<SkillItem*> SkillPlane::skillItems() const {
    PATCHABLE_R(std::vector<SkillItem*>);
    return {skill_4.get(), skill_5.get(), skill_6.get(), skill_7.get(), skill_8.get()};
}

// One card more than there are skill rows, as the lowest stage has a card too.
std::vector<StarData2*> SkillPlane::starDatas() const {
    PATCHABLE_R(std::vector<StarData2*>);
    return {starData_3.get(), starData_4.get(), starData_5.get(), starData_6.get(), starData_7.get(), starData_8.get()};
}

std::vector<ZBitem*> SkillPlane::zBitems() const {
    PATCHABLE_R(std::vector<ZBitem*>);
    return {zBitem_w.get(), zBitem_s.get(), zBitem_bw.get(), zBitem_zq.get()};
}

int SkillPlane::contentIndex() const {
    PATCHABLE_R(int);
    if (skill_content->isActive())
        return StarsTab;
    return zb_content->isActive() ? GearTab : AttributesTab;
}

void SkillPlane::init(const Veltor::bd& general, int value, const std::vector<int>& pros) {
    PATCHABLE(general, value, pros);
    bd = general;
    object().show();
    if (!showTab(value))
        return; // a tab that is none of the six fills nothing further
    showHeader();
    showStages();
    showGear();
    // This tab and the attributes are the two that need `pros`, which is passed on and not kept
    // here.
    zqskill_content->get<Zqcontent>()->init(bd, pros);
    intro_content_txt->setText(BuduiItem::rowDataOf(bd.index).biography());
    pro_content->get<ProcontentControl>()->init(bd, pros);
    // The rows have only just been given their texts, so a rebuild at this point would still
    // measure the old heights.
    startTask(RW::SetTimeOut::CallWithDelay(relayoutDelay, [this] { refeshSetLayoutVertical_skillPlane(); }));
}

void SkillPlane::refeshSetLayoutVertical_skillPlane() {
    PATCHABLE();
    LayoutGroupRect->rebuild();
}

void SkillPlane::ondeveleping() {
    PATCHABLE();
    toast("暂不开放");
}

void SkillPlane::start() {
    PATCHABLE();
    int tab = SkillsTab;
    // `own` takes its number when the handler is created, so the buttons get 1 to 6 in this order.
    // Capturing `tab` by reference would leave them a variable that no longer exists.
    for (const auto& button : {skill_btn, star_btn, zb_btn, pro_btn, intro_btn, zqskill_btn})
        button->onClick.add(this, [this, own = tab++] { showTab(own); });
    // The skill rows may have been filled while their tab was hidden, so opening it lays them out
    // again.
    skill_btn->onClick.add(this, &SkillPlane::refeshSetLayoutVertical_skillPlane);
    star_btn->onClick.add(this, [this] { star_content_bts->hide(); });
    zb_btn->onClick.add(this, [this] { zb_content_bts->hide(); });
}

bool SkillPlane::showTab(int tab) {
    const auto contents = gs();
    // Everything is hidden before the range check, which is how an unknown tab ends with nothing
    // shown.
    for (engine::SceneObject* content : contents)
        content->hide();
    if (tab < SkillsTab || tab > MountTab)
        return false;
    // Tabs count from 1 and the list from 0: GearTab, 3, takes entry 2.
    contents.at(tab - SkillsTab)->show();
    return true;
}

void SkillPlane::showHeader() {
    jlname->setText(BuduiItem::rowDataOf(bd.index).name());
    portrait->setSprite(portraitOf(bd));
    logo_bingzhong->setSprite(troopIconOf(bd.index));
    starDisplay->init(bd);
    skillTitle_txt->setText(NewJKItem::getProString(bd));
    skillStar_txt->setText(base::format("{0}星", bd.maxStar));
}

void SkillPlane::showStages() {
    const std::vector<Veltor::st> stages = Veltor::stagesOf(bd);
    // The stages start at lowestStar, so that star is entry 0. `at` throws if the list is too
    // short for the star asked for.
    const auto stageOf = [&](int star) { return stages.at(star - Veltor::lowestStar); };

    // The lowest stage brings no skill.
    for (int star = Veltor::lowestStar + 1; SkillItem * row : skillItems()) {
        // A general with maxStar 5 has the rows up to star 5 unlocked, and the later ones name the
        // star that they wait for.
        row->init(bd.maxStar >= star, stageOf(star));
        ++star;
    }
    // A card shows itself again when it holds copies.
    for (StarData2* card : starDatas())
        card->object().hide();
    for (int star = Veltor::lowestStar; StarData2 * card : starDatas())
        card->init(stageOf(star++), bd, this);
}

void SkillPlane::showGear() {
    zb_content_bts->hide();
    // The same order as zBitems, since each slot takes the piece at its own place.
    const std::array pieces{bd.jlw, bd.jls, bd.jlbw, bd.jlzq};
    for (int place = 0; ZBitem * slot : zBitems())
        slot->init(pieces.at(place++), bd, this);
}

} // namespace HX

#include "moc_SkillPlane.cpp"
