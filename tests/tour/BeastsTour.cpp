/*
 * Pictures the beast panel tab by tab, carrying one fusion from the choice of two beasts to its
 * confirmation, and then the treasure hunt and the lottery. The fusion steps build on each other
 * and must keep their order.
 */
#include "tour/Tour.h"

namespace test {

TEST_F(Tour, Beasts) {
    enterMainScene();
    tapMenu("主公");
    picture("beasts-worn");
    tap("孵化");
    picture("beasts-incubation");
    tap("重生");
    picture("beasts-rebirth");

    tap("融合");
    for (const auto& slot : {0, 1}) {
        // Gathered again for each pass, since the taps before it change the screen. Only the
        // buttons that read 神兽 are kept, and the pass takes the first or the second of them.
        auto faces = reachableButtons();
        std::erase_if(faces, [](const auto& face) { return face->text() != "神兽"; });
        tap(faces.at(slot));
        tap("青龙");
    }
    picture("beasts-fusion");
    tap("下一步");
    for (const int row : {1, 3, 8})
        tap(engine::findObject("choice")->allInChildren<engine::Button>().at(row));
    picture("beasts-fusion-choice");
    tap("预览");
    picture("beasts-fusion-preview");
    tap("确认融合");

    tap("佩戴");
    tap("神兽");
    tap("神兽");
    wait(2.5);
    picture("beasts-picker");
    tap("麒麟");
    picture("beasts-detail");
}

TEST_F(Tour, TreasureHuntAndLottery) {
    enterMainScene();
    tapMenu("寻宝");
    picture("treasure-hunt");
    tapMenu("运输");
    tap("进贡抽奖");
    picture("lottery");
    tap("稀有奖品");
    picture("lottery-rare-prizes");
}

} // namespace test
