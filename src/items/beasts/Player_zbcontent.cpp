/*
 * Fills the five worn slots from the account each time the tab opens, pairing each with the level
 * for its position, from 0 for `qinglong` to 4 for `qilin`.
 */
#include "items/beasts/Player_zbcontent.h"

#include "items/beasts/Beast.h"
#include "items/beasts/Mythzb.h"
#include "shell/Screen.h"

namespace HX {

void Player_zbcontent::init() {
    PATCHABLE();
    object().show();
    const auto player = account();
    qinglong->init(beast::levelOfLine(0), player->qinglong);
    baihu->init(beast::levelOfLine(1), player->baihu);
    xuanwu->init(beast::levelOfLine(2), player->xuanwu);
    zhuque->init(beast::levelOfLine(3), player->zhuque);
    qilin->init(beast::levelOfLine(4), player->qilin);
}

} // namespace HX

#include "moc_Player_zbcontent.cpp"
