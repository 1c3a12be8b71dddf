/*
 * Flips the button's selected state on click; values set before the component completes raise no
 * onValueChanged.
 */
#include "engine/widgets/Toggle.h"

namespace engine {

Toggle::Toggle() {
    onClick.add([this] { setOn(!isOn()); });
}

void Toggle::setOn(bool isOn) {
    if (isSelected() == isOn)
        return;
    setSelected(isOn);
    if (isComponentComplete())
        onValueChanged.invoke();
}

} // namespace engine

#include "moc_Toggle.cpp"
