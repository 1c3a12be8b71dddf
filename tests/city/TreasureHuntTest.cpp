/*
 * Drives the treasure board through taps and a controlled clock, and checks the marker, the die
 * and the requests sent to the server. A test fixes the player's square and next roll, opens the
 * panel, taps the roll button and reads the board between steps. The reward is requested once the
 * walk has ended, so an interrupted roll must send nothing, put the marker back and free the
 * button. The last test loads a small scene to check which squares the board takes.
 */
#include "city/treasure/DiceManage.h"
#include "city/treasure/XunbaoItem.h"
#include "city/treasure/XunbaoManage.h"
#include "shell/Game.h"
#include "shell/Screen.h"
#include "shell/rw/SmallScene.h"
#include "support/screens/ScreenTest.h"

namespace test {
namespace {

class TreasureHunt : public ScreenTest {
protected:
    // Fixing the next roll makes the walk predictable. The values are set before the panel opens,
    // so the board starts from them.
    void standAt(int square, int nextRoll, int points) {
        edit([=](standin::Player& player) {
            player.xunbaoIndex = square;
            player.random_xunbaoIndex_numDice = nextRoll;
            player.jifen = points;
            player.push(player.xunbaos);
        });
        open("XunbaoManage");
    }
    static base::Ref<HX::XunbaoManage> board() { return engine::find<HX::XunbaoManage>(); }
};

TEST_F(TreasureHunt, TheMarkerWalksRoundTheEndAndThenAsksForTheReward) {
    standAt(17, 4, 100);
    tap("掷骰子");
    // The second tap falls into the running roll and must not start another: one walk and one
    // request follow.
    tap("掷骰子");
    wait(0.7);
    std::vector<int> squares;
    // The readings come half a second apart, one per square. From square 17 a roll of 4 passes 19
    // and goes on at 0, since the board has 20 squares.
    for (int step = 0; step < 4; ++step) {
        wait(0.5);
        squares.push_back(board()->xunbaoIndex());
    }
    EXPECT_THAT(squares, ElementsAre(18, 19, 0, 1));
    EXPECT_EQ(board()->dice->numDice(), 4);
    EXPECT_THAT(requests(), IsEmpty());
    wait(0.5);
    tap("掷骰子");
    EXPECT_THAT(requests(), ElementsAre("getXunbaoReward(4)"));
    EXPECT_THAT(toasts(), Contains("需要积分100"));
}

TEST_F(TreasureHunt, TheAutoModeRollsUntilItIsStopped) {
    standAt(0, 1, 10'000);
    tap("自动寻宝");
    tap("确定");
    wait(2);
    tap("结束自动寻宝");
    wait(15);
    EXPECT_THAT(requests(), ElementsAre("getXunbaoReward(1)", "getXunbaoReward(6)"));
}

TEST_F(TreasureHunt, AnInterruptedWalkSendsNothingAndFreesTheDie) {
    standAt(2, 4, 1000);
    tap("掷骰子");
    wait(1.7);
    // Losing the focus in mid-walk puts the marker back on 2, where the walk began.
    engine::stage().setFocused(false);
    EXPECT_EQ(board()->xunbaoIndex(), 2);

    tap("掷骰子");
    wait(1.7);
    expectError("onLoginFailed");
    // This time the connection drops and the new login is refused, yet the button must still come
    // free.
    server.setScript({.loginRefusal = 1});
    server.drop();
    wait(3);
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_TRUE(button("掷骰子")->isInteractable());
}

TEST_F(TreasureHunt, ARollEndsWithTheLoginThatInterruptsIt) {
    for (const double spinning : {0.2, 1.2}) {
        SCOPED_TRACE(spinning);
        standAt(2, 6, 1000);
        tap("掷骰子");
        wait(spinning);
        HX::logInAgain();
        waitUntil([] { return bool(HX::account()); });
        wait(4);
        EXPECT_THAT(requests(), IsEmpty());
        EXPECT_EQ(board()->xunbaoIndex(), 2);
        EXPECT_TRUE(button("掷骰子")->isInteractable());
    }
}

TEST_F(TreasureHunt, ARollDuringALoginFindsNoPlayerAndLeavesTheDieAlone) {
    standAt(2, 6, 1000);
    beginLoginAgain();
    ASSERT_FALSE(HX::account());
    expectError("there is no Account");
    button("掷骰子")->click();
    EXPECT_TRUE(button("掷骰子")->isInteractable());
    EXPECT_FALSE(board()->dice->israndom);
}

TEST_F(TreasureHunt, ABoardThatStartsWithoutAPlayerRollsOnceOneArrives) {
    allowError("there is no Account"); // the scene's other screens draw themselves at their start
    HX::logInAgain();
    ASSERT_FALSE(HX::account());
    engine::stage().loadScene(shell::Game::MainScene);
    waitUntil([] { return bool(HX::account()); });
    standAt(2, 1, 1000);
    tap("掷骰子");
    wait(2);
    EXPECT_THAT(requests(), ElementsAre("getXunbaoReward(1)"));
}

TEST_F(TreasureHunt, SquaresTakeTheirIconFromTheTextOrTheItem) {
    edit([](standin::Player& player) {
        player.vip_huangjin = 0;
        // Square 99 lies beyond the board, so the last square is expected to be the selected one.
        player.xunbaoIndex = 99;
        // With 0 as the fourth value the icon follows the text, where gold wins over silver. With
        // 1 it follows the item, and item 253 leaves the image off.
        player.xunbaos = {{"", "白银或黄金", "", 0, 312}, {"", "箱", "", 1, 253}, {"", "蛋", "", 1, 312}};
        player.xunbaos.resize(30);
    });
    const auto& squares = board()->xunbaoItems;
    EXPECT_EQ(squares.at(0)->logo_image->sprite(), "resource/gold");
    EXPECT_FALSE(squares.at(1)->logo_image->isActive());
    EXPECT_TRUE(squares.at(2)->logo_image->sprite().contains("item/egg"));
    EXPECT_EQ(squares.at(0)->cotent_2->color(), QColor(Qt::green));
    EXPECT_EQ(squares.at(1)->cotent_2->color(), QColor(Qt::red));
    EXPECT_TRUE(squares.back()->isSelect());
}

using TreasureBoard = SmallScene;

TEST_F(TreasureBoard, TheSquaresAreThoseTheSceneListsInWalkingOrder) {
    const QByteArray board = R"(
        TreasureSquare { id: first; name: "first" }
        TreasureSquare { id: second; name: "second" }
        TreasureSquare { id: third; name: "third" }
        TapArea { DiceManage { id: die } }
        TapArea { id: automatic }
        TapArea { id: cover }
        XunbaoManage { dice: die; auto_btn: automatic; auto_bg_btn: cover; LIST })";
    const auto names = [] {
        QStringList names;
        for (const auto& square : engine::find<HX::XunbaoManage>()->xunbaoItems)
            names << square->object().name();
        return names;
    };
    // There is no player to put the marker on the board.
    allowError("Please create VeltorApp");
    // The second square is in the scene but not in the list, and the third is listed before the
    // first, so neither presence nor position in the scene counts.
    load(QByteArray(board).replace("LIST", "xunbaoItems: [third.square, first.square]"));
    EXPECT_THAT(names(), ElementsAre("third", "first"));
    load(QByteArray(board).replace("LIST", ""));
    EXPECT_THAT(names(), IsEmpty()) << "the squares below it are not on the board of their own accord";
}

} // namespace
} // namespace test
