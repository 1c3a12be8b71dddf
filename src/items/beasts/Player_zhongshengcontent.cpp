/*
 * Gathers three beasts in slots that know each other and, once all are filled and the player
 * agrees, sends them in one request.
 */
#include "items/beasts/Player_zhongshengcontent.h"

#include "items/beasts/Mythzb.h"
#include "items/beasts/Playerplane.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"

namespace HX {

void Player_zhongshengcontent::init() {
    PATCHABLE();
    object().show();
    clear_1();
}

void Player_zhongshengcontent::clear_1() {
    PATCHABLE();
    mythzb_1->initForZhongsheng({}, mythzb_2.get(), mythzb_3.get());
    mythzb_2->initForZhongsheng({}, mythzb_1.get(), mythzb_3.get());
    mythzb_3->initForZhongsheng({}, mythzb_2.get(), mythzb_1.get());
}

void Player_zhongshengcontent::onEnter() {
    PATCHABLE();
    if (!mythzb_1->isFilled() || !mythzb_2->isFilled() || !mythzb_3->isFilled())
        return;
    // The slots are read only when the player agrees. Hiding the panel stands outside the callback
    // and so does not depend on the answer.
    confirm("消耗3个神兽，获得1个新的随机神兽？",
            [this] { requests().mythzb_zhongsheng(mythzb_1->data, mythzb_2->data, mythzb_3->data); });
    hub()->playerplane->object().hide();
}

} // namespace HX

#include "moc_Player_zhongshengcontent.cpp"
