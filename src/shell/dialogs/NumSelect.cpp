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
    setSelectNum(0);
    other_btn->hide();
}

int NumSelect::selectNum() const {
    PATCHABLE_R(int);
    return base::parseInt(num_txt->text());
}

void NumSelect::setSelectNum(int number) {
    PATCHABLE(number);
    number = std::min(maxNum, std::max(0, number));
    slider->setValueWithoutNotify(maxNum > 0 ? static_cast<float>(number) / static_cast<float>(maxNum) : 0);
    showNumber(number);
}

void NumSelect::start() {
    PATCHABLE();
    slider->onValueChanged.add(this, &NumSelect::onsliderchange);
    add_btn->onClick.add(this, [this] { setSelectNum(selectNum() + 1); });
    sub_btn->onClick.add(this, [this] { setSelectNum(selectNum() - 1); });
    enter_btn->onClick.add(this, &NumSelect::enter);
}

void NumSelect::onsliderchange() {
    // A float cannot hold every large bound, and may round the product up beyond it.
    showNumber(std::min(maxNum, base::truncate(slider->value() * static_cast<float>(maxNum))));
}

void NumSelect::enter() {
    if (const EnterHandler handler = _onNumSelect)
        handler(selectNum(), _selecter.get());
    object().hide();
    onSelectNumChanged = {};
    _onNumSelect = {};
    _selecter = {};
}

void NumSelect::showNumber(int number) {
    num_txt->setNumber(number);
    add_btn->setInteractable(number < maxNum);
    sub_btn->setInteractable(number > 0);
    enter_btn->setInteractable(number > 0);
    if (const ChangeHandler handler = onSelectNumChanged)
        handler(this, number);
}

} // namespace HX

#include "moc_NumSelect.cpp"
