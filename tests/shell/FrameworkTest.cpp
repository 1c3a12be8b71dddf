/*
 * Checks the shell's common machinery in a running scene: panel switches, timers, toasts, the text
 * log, broadcasts and log cells. The tests find a live component, act on it directly or through
 * the server's player, and let time pass with frames() or wait() before they read the screen. Many
 * waits sit just before or after a deadline, such as 1.9 and then 0.2 seconds around a toast's
 * end, so an added step that takes time can change the outcome.
 */
#include "army/expedition/_Yuanzheng.h"
#include "base/Patch.h"
#include "city/lottery/LotteryManage.h"
#include "city/lottery/LotteryManage_jp.h"
#include "shell/mail/MailManage.h"
#include "shell/main/HallShow.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/MSGManage.h"
#include "shell/rw/SetTimeOut.h"
#include "shell/rw/TextControl.h"
#include "shell/rw/UIControle.h"
#include "shell/widgets/TextScroll.h"
#include "support/screens/ScreenTest.h"

#include <QQmlComponent>

namespace test {
namespace {

using Framework = ScreenTest;
using RW::SetTimeOut;

TEST_F(Framework, ASwitchToNoPanelSlidesAllOutAndKeepsTheName) {
    const auto navigation = engine::find<RW::UIControle>();
    const auto mail = engine::findObject("MailManage");
    int switches = 0;
    navigation->onSwitchUI.add([&] { ++switches; });
    open("MailManage");
    // Opening the panel that is already open counts as a switch too, which makes three with the
    // empty name below.
    open("MailManage");
    EXPECT_TRUE(mail->isVisible());

    // The empty name hides the panel by moving it out, not by deactivating it. It stays active in
    // the hierarchy, and currentUI() still returns it.
    open("");
    EXPECT_EQ(switches, 3);
    EXPECT_FALSE(mail->isVisible());
    EXPECT_TRUE(mail->isActiveInHierarchy());
    EXPECT_EQ(&navigation->currentUI()->object(), mail.get());
    EXPECT_EQ(navigation->getUIData<HX::MailManage>(), engine::find<HX::MailManage>());

    // An unknown name leads to the empty item, not to null.
    navigation->currentUIName = "nowhere";
    EXPECT_EQ(navigation->currentUI(), navigation->emptyitem.get());
}

TEST_F(Framework, TimersCallAtTheirTimes) {
    QStringList calls;
    int rounds = 2;
    // The first call, with 2 left, comes inside startTask before any frame has passed. The closing
    // callback needs one frame more than the 120.
    HX::hub()->startTask(SetTimeOut::CallWithDelayTimes(
        1, 2, [&](int left) { calls << base::toText(left); }, [&] { calls << "counted"; }));
    EXPECT_THAT(calls, ElementsAre("2"));
    frames(120);
    EXPECT_THAT(calls, ElementsAre("2", "1"));
    frames(1);
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("2", "1", "counted"));

    // In seconds, "ever" comes at 0 and 1.5, "step" at 1 and 2, and "over" at 3, when rounds has
    // run down to 0. Stopping at 2.5 prevents the "ever" that would be due at 3.
    HX::hub()->startTask(SetTimeOut::CallWithDelayIf(
        1, [&] { return rounds-- > 0; }, [&] { calls << "step"; }, [&] { calls << "over"; }));
    const engine::Task ever = HX::hub()->startTask(SetTimeOut::CallWithDelayEver(1.5, [&] { calls << "ever"; }));
    wait(2.5);
    ever.stop();
    wait(2);
    EXPECT_THAT(calls, ElementsAre("ever", "step", "ever", "step", "over"));
}

TEST_F(Framework, ToastsVanishAndNoticesStack) {
    edit([](standin::Player& player) { player.show("购买成功"); });
    wait(1.9);
    EXPECT_THAT(toasts(), ElementsAre("购买成功"));
    wait(0.2);
    EXPECT_THAT(toasts(), IsEmpty());

    const auto manager = engine::find<RW::MSGManage>();
    const auto heightOf = [](engine::Text* text) { return text->mapToScene({}).y(); };
    const qreal first = heightOf(manager->hall_show("一"));
    // Scene coordinates grow downwards, so the second notice sits 35 below the first. After the
    // pause the next one starts at the first position again.
    EXPECT_EQ(heightOf(manager->hall_show("二")), first + 35);
    wait(1.1);
    EXPECT_EQ(heightOf(manager->hall_show("三")), first);

    const base::Ref toast = manager->show("四");
    const qreal start = heightOf(toast.get());
    wait(1.1);
    const qreal rise = start - heightOf(toast.get());
    // Half a unit on top of the distance already risen makes 1.5 times the rise.
    manager->moveUP(0.5);
    EXPECT_GT(rise, 0);
    EXPECT_EQ(start - heightOf(toast.get()), rise * 1.5) << "the layer moves in units of the rise";
}

TEST_F(Framework, TheServersToastsAreDroppedInAMainSceneWithoutAToastManager) {
    engine::find<RW::MSGManage>()->object().destroy();
    // The destroyed manager is looked up again only after a frame has passed. The edit at the end
    // has no check of its own: the test is that both calls get by without a manager.
    frames();
    ASSERT_FALSE(engine::find<RW::MSGManage>());
    edit([](standin::Player& player) {
        player.show("一");
        player.show2("二");
    });
}

TEST_F(Framework, TheLogStartsAgainWhenItIsFull) {
    const auto log = HX::hub()->textControl;
    log->clear();
    log->addContent("一");
    log->addContent("二");
    EXPECT_THAT(textsOf(log->object()), ElementsAre("一", "二"));

    // Sixty lines are more than the log can hold. Such an entry clears the older ones but is
    // itself shown whole, and the next entry clears it in turn.
    const QString tooTall = QString("行\n").repeated(60);
    log->addContent(tooTall);
    EXPECT_THAT(textsOf(log->object()), ElementsAre(tooTall));
    log->addContent("三");
    EXPECT_THAT(textsOf(log->object()), ElementsAre("三"));
}

TEST_F(Framework, EachBroadcastStaysFiveSecondsOrUntilTapped) {
    const auto line = engine::find<HX::HallShow>();
    // The text is captured by value, as the inner function is handed on to edit().
    const auto broadcast = [&](const char* text) { edit([=](standin::Player& player) { player.hall_show(text); }); };
    for (const char* text : {"一", "二", "三"})
        broadcast(text);
    tap(line->content_objects.at(1)->get<engine::Button>());
    EXPECT_THAT(textsOf(line->object()), ElementsAre("一", "三"));

    // Four seconds in, the first line's hide is still pending. The second of these two broadcasts
    // starts the lines over, so it stands alone.
    wait(4);
    broadcast("四");
    broadcast("五");
    EXPECT_THAT(textsOf(line->object()), ElementsAre("五"));
    // About 5.1 seconds after the first broadcast but only 1.1 after the last one, whose line is
    // hidden by the timer started for the first.
    wait(1.1);
    EXPECT_THAT(textsOf(line->object()), IsEmpty()) << "the first line's earlier hide takes the new notice too";

    line->scrollbar->setValue(0.5);
    EXPECT_EQ(line->scrollbar->value(), 0) << "the lines keep their place";
}

TEST_F(Framework, ALogCellReadsTheExpeditionOnlyWhenItsOwnPanelIsTheExpedition) {
    // Each source gets its own text, so the text a cell shows tells which panel it read.
    engine::find<HX::_Yuanzheng>()->ts = {"远征"};
    engine::find<HX::LotteryManage>()->ts = {"抽奖"};
    QQmlComponent cells(&engine::stage().qmlEngine());
    cells.setData("import Corvenna\nSceneObject { LogLine { name: 'own' }\n"
                  "SceneObject { name: 'inner'; UIItem {} LogLine { name: 'nested' } } }",
                  QUrl("qrc:/Cells.qml"));
    // Both cells sit below the expedition, but the nested one has a nearer panel, the inner object
    // with its own UIItem.
    const engine::SceneObject& added = engine::instantiate(cells, *engine::findObject("_yuanzheng"));
    const auto lineOf = [&](const QString& name) {
        const auto cell = added.findNamed(name);
        // Fills the cell anew on each call, so lineOf picks up later changes to the lists or to
        // the patched path.
        cell->get<HX::TextScroll>()->ScrollCellIndex(0);
        return cell->inChildren<engine::Text>()->text();
    };
    EXPECT_EQ(lineOf("own"), "远征");
    EXPECT_EQ(lineOf("nested"), "抽奖") << "a panel inside the expedition is a panel of its own";

    engine::find<HX::LotteryManage_jp>()->ts = {"奖品"};
    base::patch::install("RW::Util::getObjectPath", [](const QVariantList&) { return QString("lotteryManage_jp"); });
    EXPECT_EQ(lineOf("nested"), "奖品") << "the path comes from the patchable helper";
    // Installed patches are global and would otherwise stay in force for the tests that follow.
    base::patch::removeAll();
}

} // namespace
} // namespace test
