/*
 * Fills a fixed set of cards one after another: each general goes to the first card whose object
 * is inactive. The button hides the popup.
 */
#include "army/draw/ChoujiangPlane.h"

#include "army/troops/BuduiItem.h"

namespace HX {

void ChoujiangPlane::clear() {
    PATCHABLE();
    for (const auto& card : buduiItem_Displays)
        card->setJiangling_index(0);
}

void ChoujiangPlane::addDisplay(const Veltor::bd& general) {
    PATCHABLE(general);
    // The state is asked afresh on each call, so the next general gets another card only if this
    // one's object is active by then.
    const auto isFree = [](const auto& card) { return !card->object().isActive(); };
    if (const auto card = std::ranges::find_if(buduiItem_Displays, isFree); card != buduiItem_Displays.end())
        (*card)->initForZhaojiang(general);
}

void ChoujiangPlane::start() {
    PATCHABLE();
    Ok_btn->onClick.add(this, [this] { object().hide(); });
}

} // namespace HX

#include "moc_ChoujiangPlane.cpp"
