/*
 * Pictures the battle, the list of generals under its filters, and the picker reached from the
 * expedition.
 */
#include "army/generals/Ku_bings.h"
#include "tour/Tour.h"

namespace test {

TEST_F(Tour, Battle) {
    enterMainScene();
    // The first enemy troop is emptied before the battle is left to run for 17 seconds.
    edit([](standin::Player& player) { player.difang_bings.at(0).bing = 0; });
    wait(17);
    picture("battle");
}

TEST_F(Tour, Generals) {
    enterMainScene();
    tapMenu("武将");
    picture("generals");
    tap("弓兵");
    tap("3星");
    tap("政治");
    picture("generals-filtered");
    // A name that no general has, to picture the empty list.
    type(in<HX::Ku_bings>("ku_bings")->find_input, "无名氏");
    picture("generals-none");
    tapMenu("远征");
    tap("阵位");
    EXPECT_EQ(HX::currentPanelName(), "ku_findbings_select");
    picture("generals-picker");
}

} // namespace test
