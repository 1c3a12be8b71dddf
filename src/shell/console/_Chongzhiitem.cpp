/*
 * Steps an amount that is kept nowhere but in the text itself: `value` parses it and `setValue`
 * writes it back, so the text must always hold a number.
 */
#include "shell/console/_Chongzhiitem.h"

#include "shell/rw/Util.h"

namespace HX {

void _Chongzhiitem::start() {
    PATCHABLE();
    sub_btn->onClick.add(this, [this] { changeBy(-valuetmp); });
    add_btn->onClick.add(this, [this] { changeBy(valuetmp); });
    add10_btn->onClick.add(this, [this] { changeBy(valuetmp * 10); });
    addX1_btn->onClick.add(this, [this] { changeBy(valuetmp / 10); });
}

int _Chongzhiitem::value() const {
    PATCHABLE_R(int);
    return RW::Util::numberIn(value_txt->text());
}

void _Chongzhiitem::setValue(int amount) {
    PATCHABLE(amount);
    value_txt->setNumber(amount);
}

void _Chongzhiitem::changeBy(int difference) {
    // Only the buttons are held to 0 and `valuemax`; `setValue` takes any amount. With the
    // defaults, 9500 and a step up give 10000, 500 and a step down give 0.
    setValue(std::max(0, std::min(value() + difference, valuemax)));
}

} // namespace HX

#include "moc__Chongzhiitem.cpp"
