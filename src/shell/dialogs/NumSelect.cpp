/*
 * Lets the player pick a number by slider or step buttons and hands it to the caller's handler.
 * The steps go through setSelectNum(), which also moves the slider; a dragged slider goes through
 * onsliderchange(), which leaves it where it is. Both end in offer(), and enter() closes the
 * picker and forgets the caller.
 */
#include "shell/dialogs/NumSelect.h"

#include "army/troops/BuduiItem.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace HX {

void NumSelect::numOf(EnterHandler onNumSelect, QObject* selecter, int maxnum, ChangeHandler selectNumChanged) {
    PATCHABLE(onNumSelect, selecter, maxnum, selectNumChanged);
    buduiItem->object().hide();
    _onNumSelect = std::move(onNumSelect);
    _selecter = selecter;
    object().show();
    maxNum = maxnum;
    onSelectNumChanged = std::move(selectNumChanged);
    // Needs the bound and the change handler set above, as it clamps to one and calls the other.
    setSelectNum(0);
    other_btn->hide();
}

int NumSelect::selectNum() const {
    PATCHABLE_R(int);
    // The shown text is the number's only store.
    return base::parseInt(num_txt->text());
}

void NumSelect::setSelectNum(int number) {
    PATCHABLE(number);
    number = std::min(maxNum, std::max(0, number));
    showSteps(number);
    // Only the player's moves reach the picker's handler; the scene's actions on the slider still run.
    slider->onValueChanged.clear();
    // 1 of 4 puts the slider at 0.25; a bound of 0 must not divide.
    slider->setValue(maxNum > 0 ? static_cast<float>(number) / static_cast<float>(maxNum) : 0);
    slider->onValueChanged.add(this, &NumSelect::onsliderchange);
    offer(number);
}

void NumSelect::start() {
    PATCHABLE();
    slider->onValueChanged.add(this, &NumSelect::onsliderchange);
    add_btn->onClick.add(this, [this] { setSelectNum(selectNum() + 1); });
    sub_btn->onClick.add(this, [this] { setSelectNum(selectNum() - 1); });
    enter_btn->onClick.add(this, &NumSelect::enter);
}

void NumSelect::onsliderchange() {
    // With a bound of 10, a slider at 0.37 gives 3.7, so 3.
    const int number = base::truncate(slider->value() * static_cast<float>(maxNum));
    // A float cannot hold every large bound, and may round the product up beyond it.
    showNumber(maxNum > 0 ? std::min(maxNum, number) : number);
}

void NumSelect::enter() {
    // The copy keeps the function alive if it replaces `_onNumSelect` while running.
    if (const EnterHandler handler = _onNumSelect)
        handler(selectNum(), _selecter.get());
    object().hide();
    onSelectNumChanged = {};
    _onNumSelect = {};
    _selecter = {};
}

void NumSelect::showNumber(int number) {
    showSteps(number);
    offer(number);
}

void NumSelect::showSteps(int number) {
    num_txt->setNumber(number);
    add_btn->setInteractable(number < maxNum);
    sub_btn->setInteractable(number > 0);
}

void NumSelect::offer(int number) {
    enter_btn->setInteractable(number > 0);
    if (const ChangeHandler handler = onSelectNumChanged)
        handler(this, number);
}

} // namespace HX

#include "moc_NumSelect.cpp"
