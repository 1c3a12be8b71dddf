/*
 * Supplies what rows of timed work share: a number read from the object's name, the in-use
 * background, and the time left as text and bar.
 */
#include "city/queues/QueueItem.h"

#include "shell/Screen.h"

namespace HX {

int QueueItem::index() const {
    return numberInName(*this);
}

void QueueItem::setIsuse(bool isInUse) {
    useBg->setActive(isInUse);
}

int QueueItem::upgradeSpan(int level) {
    constexpr int secondsPerLevel = 5 * 3600;
    // Level 0 takes 5 hours, level 3 takes 20.
    return (level + 1) * secondsPerLevel;
}

void QueueItem::showTime(int secondsLeft, int span) {
    time_txt->setText(base::formatDuration(secondsLeft));
    // The bar fills as time runs out: 5 of 20 hours left gives 0.75. `span` must not be 0.
    proess_img->setFillAmount(1 - static_cast<float>(secondsLeft) / static_cast<float>(span));
}

} // namespace HX

#include "moc_QueueItem.cpp"
