/*
 * Shows the copies a general has at one star and starts their split or upgrade. init fills the
 * card; a click on okbtn then offers the two choices, each of which opens the number picker
 * through askHowMany and ends in a request to the server. split_btn takes another way and opens
 * the FenjieContent panel directly. Level and count are read back from the card's own texts, so
 * these must be written before anything asks for them.
 */
#include "army/detail/StarData2.h"

#include "army/detail/FenjieContent.h"
#include "army/detail/SkillPlane.h"
#include "army/detail/StarContentControl.h"
#include "army/troops/BuduiItem.h"
#include "army/troops/GeneralLooks.h"
#include "shell/Screen.h"
#include "shell/dialogs/NumSelect.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/Util.h"

namespace HX {
namespace {

constexpr int topLevel = 99;
// The copies that one upgrade uses up; a split is counted in single copies.
constexpr int copiesPerUpgrade = 5;

} // namespace

int StarData2::level() const {
    PATCHABLE_R(int);
    return RW::Util::numberIn(starLevel_txt->text());
}

int StarData2::starnum() const {
    PATCHABLE_R(int);
    return RW::Util::numberIn(starNums_txt->text());
}

bool StarData2::upgrade_btn_interactable() const {
    PATCHABLE_R(bool);
    return starnum() >= copiesPerUpgrade && level() >= topLevel;
}

void StarData2::init(const Veltor::st& stage, const Veltor::bd& general, SkillPlane* detail) {
    PATCHABLE(stage, general, detail);
    st = stage;
    bd = general;
    skillPlane = detail;
    portrait->setSprite(portraitOf(bd.index, st.index));
    starName_txt->setText(base::format("{0}星", st.index));
    starLevel_txt->setText(base::format("等级{0}", st.level));
    // level() parses the text set just above, so swapping the two lines would colour by the
    // previous stage's level.
    starLevel_txt->setColor(level() < topLevel ? Qt::red : color);
    starExp_txt->setText(base::format("{0}%", st.exp));
    // `exp` is a percentage, while the bar takes a fraction: 45 fills 0.45 of it.
    starExp_img->setFillAmount(static_cast<float>(st.exp) / 100);
    starNums_txt->setText(base::format("数量{0}", st.num));
    // One copy is always kept, so the first upgrade takes six: a count of 5 is still red, and 6 is
    // not.
    starNums_txt->setColor(starnum() <= copiesPerUpgrade ? Qt::red : color);
    okbtn->onClick.set(this, &StarData2::handle_okbtn);
    split_btn->onClick.set(this, [this] { engine::find<FenjieContent>()->init(bd, st); });
    split_btn->setInteractable(spareCopiesOf(st) > 0);
    // Undoes the hiding in SkillPlane::showStages, but only for a stage that holds copies.
    object().setActive(st.num > 0);
}

void StarData2::handle_okbtn() {
    PATCHABLE();
    starContentControl->setBtnsActive(
        true, [this] { askHowMany("{1} 分解{0}星 X {2}", 1, &StarData2::onNumSelect); },
        [this] { askHowMany("{1} 升级{0}星 X {2}", copiesPerUpgrade, &StarData2::onNumSelect_upgrade); });
}

void StarData2::onNumSelect(int num, QObject* selecter) {
    PATCHABLE(num, selecter);
    requests().fenjieStar(bd.index, st.index, num);
}

void StarData2::onNumSelect_upgrade(int num, QObject* selecter) {
    PATCHABLE(num, selecter);
    // An upgrade closes the detail at once; after a split, FenjieContent::onfenjieStar closes it
    // when the answer arrives.
    skillPlane->object().hide();
    requests().upgradeStar(bd.index, st.index, num);
}

void StarData2::askHowMany(const char* title, int copiesEach, void (StarData2::*onChosen)(int, QObject*)) {
    // The card is read at each change: a new answer may refill it while the picker is open.
    const auto showTitle = [this, title, copiesEach](NumSelect* picker, int times) {
        picker->title_txt->setText(base::format(title, RW::Util::numToChinese(st.index),
                                                BuduiItem::rowDataOf(bd.index).name(), times * copiesEach));
    };
    // The division drops any remainder: of 12 copies 11 are spare, which allows 11 splits or 2
    // upgrades, and the title for 2 upgrades counts 10 copies.
    hub()->numSelect->numOf(std::bind_front(onChosen, this), this, spareCopiesOf(st) / copiesEach, showTitle);
}

} // namespace HX

#include "moc_StarData2.cpp"
