/*
 * Offers three armies and passes the chosen number to a handler, then hides itself and opens the
 * battle view. Both ways in lead to offer(), which sets the captions and the buttons' handlers
 * anew each time, so the last caller decides what a click does.
 */
#include "army/arena/Jingji_army_select.h"

#include "army/arena/ArmyGroupManage.h"
#include "army/formation/ArmyList.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/Util.h"

namespace HX {

void Jingji_army_select::start() {
    PATCHABLE();
    back_btn->onClick.add(&object(), &engine::SceneObject::hide);
}

void Jingji_army_select::init(int roleId) {
    PATCHABLE(roleId);
    offer([roleId](int /*army*/) { requests().attackArmyOf(roleId); });
}

void Jingji_army_select::init_foryunshu(ChoiceHandler callback) {
    PATCHABLE(callback);
    offer(callback);
}

void Jingji_army_select::offer(const ChoiceHandler& onChoice) {
    object().show();
    showArmies("军团", RW::Util::listOf(hub()->ArmyGroupManage->groups(), &ArmyGroupManage::curArmyBings));
    int count = 0;
    for (const auto& button : {army_1_btn, army_2_btn, army_3_btn}) {
        // `number` is fixed as each handler is made, giving 1, 2 and 3; capturing `count` by
        // reference would outlive it.
        button->onClick.set([this, onChoice, number = ++count] {
            onChoice(number);
            object().hide();
            openPanel("battle");
        });
    }
}

void Jingji_army_select::showArmies(const QString& kind, const std::vector<std::vector<int>>& armies) {
    int number = 0;
    for (const auto& caption : {army_1_txt, army_2_txt, army_3_txt}) {
        // Only the first slotCount entries, the generals, count towards the power. `number` is
        // still the index from 0 here and becomes the caption's number below; fewer than three
        // lists throw from at().
        const int power = account()->zhandouliOf(RW::Util::subList(armies.at(number), 0, army::slotCount));
        caption->setText(base::format("{0}{1}：战力{2}", kind, RW::Util::numToChinese(++number), power));
    }
}

} // namespace HX

#include "moc_Jingji_army_select.cpp"
