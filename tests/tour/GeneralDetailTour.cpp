/*
 * Pictures a general's detail tabs, the campaigns and events, and the results of drawing generals.
 * Where a picture needs a certain state, the test edits the player before opening the view that
 * shows it.
 */
#include "army/generals/Ku_bings.h"
#include "tour/Tour.h"

namespace test {

TEST_F(Tour, GeneralDetail) {
    enterMainScene();
    edit([](standin::Player& player) {
        // A reference, so the assignments below change the player's own general 39 and not a copy.
        // They come before the menu is opened, so the list and the detail start from them.
        Veltor::bd& guanYu = player.general(39);
        guanYu.maxStar = 7;
        guanYu.st5.num = 12;
        guanYu.st5.level = 99;
        guanYu.st8.num = 0;
        guanYu.jlw = {.index = 240, .index_2 = 199, .index_3 = 270};
        guanYu.jlbw = {};
    });
    tapMenu("武将");
    const auto list = in<HX::Ku_bings>("ku_bings");
    const auto openDetail = [&](const QString& name) {
        // Typing the name narrows the list, so its first cell is the general wanted.
        type(list->find_input, name);
        tap(cell<engine::Button>(list->scrollPlane, 0));
    };
    openDetail("关羽");
    picture("detail-skills");
    // Each tab label is paired with its picture's name. Only the first entry spells out std::pair:
    // the type of the list is deduced from it, and the braced entries convert to it.
    for (const auto& [tab, name] : {std::pair{"装备", "detail-gear"},
                                    {"属性", "detail-attributes"},
                                    {"列传", "detail-biography"},
                                    {"骑术", "detail-mount"},
                                    {"星级", "detail-stars"}}) {
        tap(tab);
        picture(name);
    }
    tap("快速分解");
    tap("增加");
    picture("detail-split");
    tap("关闭");
    tap("培养");
    picture("detail-star-choices");
    tap("关闭");

    // A second general, to picture the mount tab in its other state, without a mount.
    openDetail("魔化吕布");
    tap("骑术");
    picture("detail-no-mount");
}

TEST_F(Tour, CampaignsAndEvents) {
    enterMainScene();
    tapMenu("战役");
    picture("campaigns");
    // Progress is set to 23 of 24 before the elite tab is opened.
    edit([](standin::Player& player) { player.maxZhanyi = 24, player.curentZhanyi = 23; });
    tap("精英战役");
    picture("campaigns-elite");
    tapMenu("挑战");
    picture("challenge");
    tap("特殊事件");
    picture("special-events");
    tap("查看");
    picture("special-events-offer");
}

TEST_F(Tour, DrawResult) {
    enterMainScene();
    tapMenu("招将");
    tap("招募"); // the single draws are still free, and say so
    picture("draw-of-10");
    tap("确定");
    tap("免费招募");
    picture("draw-of-1");
}

} // namespace test
