/*
 * Gives a button its choice while the background is active and leaves it without an action
 * otherwise, so subclasses must switch the background before they call offer.
 */
#include "army/detail/TwoChoicePopup.h"

namespace HX {

void TwoChoicePopup::offer(engine::Button& button, Choice choice) {
    button.onClick.clear();
    if (bg_btn->isActive() && choice)
        button.onClick.add(std::move(choice));
}

void TwoChoicePopup::closeOnBackground() {
    bg_btn->onClick.add(this, [this] { setBtnsActive(false, {}, {}); });
}

} // namespace HX

#include "moc_TwoChoicePopup.cpp"
