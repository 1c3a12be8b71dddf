#include "army/arena/Jingji_army_select.h"
#include "shell/main/MainUIData.h"
#include "support/screens/Armies.h"
#include "tour/Tour.h"

namespace test {
namespace {

constexpr int hour = 3600;
constexpr int day = 24 * hour;

} // namespace

TEST_F(Tour, Formations) {
    enterMainScene();
    fillFormation("chuanZhenPlane_1", 0);
    fillFormation("chuanZhenPlane_2", 1);
    tapMenu("出阵");
    tap(slotOf("chuanZhenPlane_1", 9)->btn);
    picture("formation-1");
    tap("阵型二");
    tap("站位");
    picture("formation-2-positions");
    tap("阵型三");
    picture("formation-3-empty");
}

TEST_F(Tour, Arena) {
    enterMainScene();
    const auto army = fillFormation("ArmyGroup_1", 0, 0x53, 0x21321321);
    fillFormation("ArmyGroup_2", 1, 0x1C, 0x13131313);
    fillFormation("ArmyGroup_3", 2, 0x04);
    edit([&](standin::Player& player) { makeOfficer(player, army.at(2)); });
    tapMenu("竞技");
    tap("统领");
    tap(slotOf("ArmyGroup_1", 3)->overlay);
    picture("arena-group-1-appointing");

    clock.setUnixTime(startTime + 3 * day);
    tap("军团二");
    picture("arena-group-2");
    tap("竞技报名");
    tap("确定");
    picture("arena-sign-up");
    tap("确定");

    clock.setUnixTime(startTime + 4 * day);
    wait(3);
    tap("军团三");
    picture("arena-group-3");
    tap("进攻");
    for (int attack = 0; attack < 3; ++attack)
        tap("挑战", engine::findObject("jingjiTargetsPlane"));
    picture("arena-targets");
    tap("上期");
    picture("arena-ranking");

    HX::hub()->jingji_army_select->init(0);
    picture("army-chooser");
}

TEST_F(Tour, Expedition) {
    enterMainScene();
    fillFormation("yuanzhengdui_1", 3, 0x81, 0x12321321);
    fillFormation("yuanzhengdui_2", 4, 0x27);
    tapMenu("远征");
    tap("行程");
    picture("expedition-none");
    tap("三队");
    picture("expedition-squad-3");
    tap("二队");
    picture("expedition-squad-2");
    tap("一队");
    picture("expedition-squad-1");
    tap("探索");
    tap("增加");
    picture("expedition-maps");
    tap("确定");

    clock.setUnixTime(startTime + 2.6 * hour);
    wait(3);
    tap("查看部队");
    picture("expedition-army");
    tap("返回");
    picture("expedition-journey");
}

} // namespace test
