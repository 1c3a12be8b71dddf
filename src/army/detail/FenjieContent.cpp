/*
 * Lets the player choose how many spare copies of a general to split, sends the request, and shows
 * the items once the answer comes. The chosen number is kept only in num_txt: buttons and slider
 * both end in showNumber, and split reads it back through selectNum. init sets maxNum before it
 * chooses a number, since the limits come from it.
 */
#include "army/detail/FenjieContent.h"

#include "army/detail/SkillPlane.h"
#include "army/generals/Jiangku_buduiItem.h"
#include "army/troops/BuduiItem.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/MSGManage.h"
#include "shell/rw/SetTimeOut.h"

namespace HX {

int FenjieContent::selectNum() const {
    PATCHABLE_R(int);
    return base::parseInt(num_txt->text());
}

void FenjieContent::setSelectNum(int number) {
    PATCHABLE(number);
    number = std::max(0, std::min(number, maxNum));
    showNumber(number);
    // Set without notifying, so that followSlider does not write the number a second time. The
    // inner max avoids dividing by 0 when maxNum is 0; 3 of 4 puts the slider at 0.75.
    slider->setValueWithoutNotify(static_cast<float>(number) / static_cast<float>(std::max(1, maxNum)));
}

void FenjieContent::init(const Veltor::bd& general, const Veltor::st& stage) {
    PATCHABLE(general, stage);
    title_txt->setText(
        base::format("{0} {1}星  数量{2}", BuduiItem::rowDataOf(general.index).name(), stage.index, stage.num));
    if (spareCopiesOf(stage) == 0)
        return;
    st = stage;
    bd = general;
    object().show();
    maxNum = spareCopiesOf(st);
    setSelectNum(0);
    slider->onValueChanged.set(this, &FenjieContent::followSlider);
}

void FenjieContent::onfenjieStar(const std::vector<Veltor::bagitem>& items) {
    PATCHABLE(items);
    // The hub runs the delays: a task of this panel would die while it is hidden.
    for (float delay = 0; const Veltor::bagitem& item : items) {
        // Holds its own copy of the item, because the task can run after the list is gone.
        const auto showItem = [item] { engine::find<RW::MSGManage>()->showBagitem(item); };
        hub()->startTask(RW::SetTimeOut::CallWithDelay(delay++, showItem));
    }
    hub()->detailPlane->object().hide();
}

void FenjieContent::start() {
    PATCHABLE();
    add_btn->onClick.add(this, [this] { setSelectNum(selectNum() + 1); });
    sub_btn->onClick.add(this, [this] { setSelectNum(selectNum() - 1); });
    enter_btn->onClick.add(this, &FenjieContent::split);
    Veltor::Event::registerOut("onfenjieStar", this, "onfenjieStar");
}

void FenjieContent::followSlider() {
    // Keeps a product that falls just short of a whole number from losing one.
    constexpr double slack = 0.001;
    // With maxNum 10, the float 0.7 gives about 6.9999999, which the slack lifts to 7 before
    // truncation.
    showNumber(base::truncate(maxNum * static_cast<double>(slider->value()) + slack));
}

void FenjieContent::showNumber(int number) {
    num_txt->setNumber(number);
    add_btn->setInteractable(number < maxNum);
    // At 0 there is nothing to take away and nothing to send.
    for (const auto& button : {sub_btn, enter_btn})
        button->setInteractable(number > 0);
}

void FenjieContent::split() {
    requests().fenjieStar(bd.index, st.index, selectNum());
    // Written without waiting for the server's answer, and skipped when the general has no cell.
    if (Jiangku_buduiItem* cell = Jiangku_buduiItem::GetJiangkuOf(bd.index))
        cell->total_NUM_txt->setText(base::format("总{0}", Jiangku_buduiItem::totalStar(bd) - selectNum()));
}

} // namespace HX

#include "moc_FenjieContent.cpp"
