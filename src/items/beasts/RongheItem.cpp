/*
 * Keeps a row's chosen state in its picture alone and passes clicks to the tab above it.
 */
#include "items/beasts/RongheItem.h"

#include "items/beasts/Player_ronghecontent.h"

namespace HX {

bool RongheItem::isSelect() const {
    PATCHABLE_R(bool);
    // The two pictures must differ, or an unchosen row would read as chosen.
    return image->sprite() == spriteFor(true);
}

void RongheItem::setSelect(bool isChosen) {
    PATCHABLE(isChosen);
    image->setSprite(spriteFor(isChosen));
}

void RongheItem::start() {
    PATCHABLE();
    button->onClick.add(this, [this] {
        // A row without text has no line to offer, so its click goes nowhere.
        if (!content_txt->text().isEmpty())
            object().inParents<Player_ronghecontent>()->onRongheItemClick(this);
    });
}

engine::Sprite RongheItem::spriteFor(bool isChosen) const {
    return base::at(object().inParents<Player_ronghecontent>()->rongheItem_sprites, isChosen ? 1 : 0);
}

} // namespace HX

#include "moc_RongheItem.cpp"
