/*
 * Turns a general's number and star into his seal, troop icon and duty label, using the BuduiItem
 * lookups and the account's state.
 */
#include "army/troops/GeneralLooks.h"

#include "army/troops/BuduiItem.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"
#include "ui/Sprites.h"

namespace HX {

engine::Sprite portraitOf(const Veltor::bd& general) {
    return portraitOf(general.index, general.maxStar);
}

engine::Sprite portraitOf(int general, int star) {
    return ui::sealSprite(BuduiItem::rowDataOf(general).name(), star);
}

engine::Sprite portraitOf(int general) {
    return portraitOf(general, BuduiItem::starOfIndex(general));
}

engine::Sprite troopIconOf(int general) {
    // Troop types count from 1 and the sprites from 0.
    return base::at(hub()->logo_bingzhong_sprites, BuduiItem::bingzhongOf(general) - 1);
}

void showDuty(engine::SceneObject& label, int general) {
    static constexpr std::array words{"出战中", "训练中", "军备中", "寻访中", "运输中", "远征中"};
    // 0 means free; 1 picks the first word and 6 the last.
    const int duty = account()->busyOf(general);
    label.setActive(duty > 0);
    if (duty > 0)
        label.inChildren<engine::Text>()->setText(base::at(words, duty - 1));
}

} // namespace HX
