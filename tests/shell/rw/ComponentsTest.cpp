#include "platform/Device.h"
#include "shell/rw/AutoScale.h"
#include "shell/rw/DebugMatch.h"
#include "shell/rw/SetTimeOut.h"
#include "shell/rw/SmallScene.h"
#include "shell/rw/TextControl.h"
#include "shell/rw/UIControle.h"
#include "shell/startup/PlatformSet.h"
#include "support/screens/Pointer.h"

#include <QScopeGuard>

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Components = SmallScene;

TEST_F(Components, ACountdownEndsOnceItsTimeHasPassedAndStartsOverWhenEnabled) {
    load(R"(TextWidget {
                id: digits
                active: false
                SetTimeOut {
                    id: countdown
                    timeBeforeDisable: 3
                    scene_onupdate: Call { target: countdown; method: "setText"; argument: digits }
                }
            })");
    const auto countdown = engine::find<RW::SetTimeOut>();
    const auto digits = countdown->object().get<engine::Text>();
    QStringList events;
    countdown->onAwake.add([&] { events << "awake"; });
    countdown->onenable.add([&] { events << "enable"; });
    countdown->ondisable.add([&] { events << "disable"; });
    countdown->ontimeout.add([&] { events << "timeout"; });

    digits->show();
    play(1);
    EXPECT_EQ(digits->text(), "2");
    play(2);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("awake", "enable", "enable"));
    play(2);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("disable", "timeout"));
    EXPECT_EQ(digits->text(), "0");

    digits->setText("End");
    countdown->setEnabled(true);
    play(3);
    EXPECT_THAT(events, ElementsAre("enable"));
    EXPECT_EQ(digits->text(), "End");
    countdown->ondisable.clear(); // the scene outlives `events`
}

TEST_F(Components, AutoScaleStretchesOneAxisByTheRatioOfTheScreenAtItsStart) {
    for (const auto& [flags, corner] : {std::pair{"canScaleX: true", QPoint(1185, 1000)},
                                        {"canScaleY: true", QPoint(1000, 1185)},
                                        {"canScaleX: true; canScaleY: true", QPoint(1000, 1185)}}) {
        load(QByteArray("SceneObject { SetScreen { _Txtwith: 1920; _Txtheight: 1080 } }"
                        "SceneObject { AutoScale { FLAGS } }")
                 .replace("FLAGS", flags));
        engine::stage().window().resize(640, 960);
        play(1);
        const engine::SceneObject& stretched = engine::find<RW::AutoScale>()->object();
        EXPECT_EQ(stretched.mapToItem(stretched.parentItem(), {1000, 1000}).toPoint(), corner) << flags;
    }
}

TEST_F(Components, OnTheWindowsDesktopAutoScaleSetsAWindowOfTheGamesSize) {
    using platform::device::Kind;
    const auto restore = qScopeGuard([] { platform::device::pretendToBe({}); });
    for (const Kind kind : {Kind::WindowsDesktop, Kind::Desktop}) {
        platform::device::pretendToBe(kind);
        load("SceneObject { name: 'scaled'; active: false; AutoScale { gameWidth: 800.7; gameHeight: 600 } }");
        QQuickWindow& window = engine::stage().window();
        window.resize(640, 960);
        window.setWindowStates(Qt::WindowFullScreen);
        engine::findObject("scaled")->show();
        const bool isWindows = kind == Kind::WindowsDesktop;
        EXPECT_EQ(window.size(), isWindows ? QSize(800, 600) : QSize(640, 960));
        EXPECT_EQ(window.windowStates(), isWindows ? Qt::WindowNoState : Qt::WindowFullScreen);
    }
}

TEST_F(Components, TheLogWritesOnlyTheLinesItsSceneListsAndWipesByHeightFromTheFirstLine) {
    const std::vector<std::tuple<const char*, const char*, QStringList>> cases = {
        {"height: 400", "content_texts: [one, two]", {"二", "三", "未用"}},
        {"height: 0", "content_texts: [one, two]", {"三", "未用"}},
        {"height: 400", "", {"未用"}},
    };
    for (const auto& [height, lines, shown] : cases) {
        load(QByteArray(R"(SceneObject {
                               HEIGHT
                               TextControl { id: log; scrollbar: bar; scene_LayoutGroupRect: layout; LINES }
                               VerticalLayout {
                                   id: layout
                                   TextWidget { id: one; active: false }
                                   TextWidget { id: two; active: false }
                                   TextWidget { text: "未用" }
                               }
                               ScrollbarWidget { id: bar }
                           })")
                 .replace("HEIGHT", height)
                 .replace("LINES", lines));
        const auto log = engine::find<RW::TextControl>();
        for (const char* line : {"一", "二", "三"})
            log->addContent(line);
        EXPECT_EQ(textsOf(log->object()), shown) << height << ' ' << lines;
    }
}

TEST_F(Components, OnlyThePlaceAtTheEndOfTheLocationLineIsRewritten) {
    load(R"(TextWidget { id: line; text: "位置:洛阳" } UIItem { id: none }
            UIControle { emptyitem: none; local_txt: line })");
    const auto navigation = engine::find<RW::UIControle>();
    EXPECT_EQ(navigation->local(), "洛阳");
    navigation->setLocal("许昌");
    EXPECT_EQ(navigation->local_txt->text(), "位置:许昌");

    navigation->local_txt->setText("洛阳1");
    navigation->setLocal("许昌");
    EXPECT_EQ(navigation->local_txt->text(), "洛阳1");
}

TEST_F(Components, ASwitchPutsEveryListedPanelBackFirstTheCurrentOneIncluded) {
    load(R"(SceneObject { name: "emptyitem"; UIItem { id: none } }
            SceneObject { name: "mail"; x: 700; y: 20; UIItem { id: mail } }
            SceneObject { name: "other"; x: 700; UIItem {} }
            UIControle { emptyitem: none; uiItems: [mail] })");
    const auto navigation = engine::find<RW::UIControle>();
    const auto mail = engine::findObject("mail");
    navigation->setCurrentUIByName("mail");
    EXPECT_EQ(mail->position(), QPointF(0, 20));

    mail->setY(300);
    navigation->setCurrentUIByName("mail");
    EXPECT_EQ(mail->position(), QPointF(0, 20)) << "the current panel goes back to its place before it slides in";

    navigation->setCurrentUIByName("other");
    EXPECT_EQ(navigation->currentUIName, "mail") << "a panel that the scene does not list is none of the controller's";
    EXPECT_EQ(engine::findObject("other")->x(), 700);

    EXPECT_EQ(navigation->local(), "") << "without a location line";
    navigation->setLocal("许昌");

    load(R"(SceneObject { name: "emptyitem"; UIItem { id: none } }
            SceneObject { name: "mail"; x: 700; UIItem {} }
            UIControle { emptyitem: none })");
    engine::find<RW::UIControle>()->setCurrentUIByName("mail");
    EXPECT_EQ(engine::findObject("mail")->x(), 700) << "a scene that lists no panels has none";
}

TEST_F(Components, ThePlatformSettingsKeepTheIconsThatTheSceneGives) {
    load(R"(PlatformSet { sprites_379: "map"; sprites_380_395: ["first"] })");
    const auto set = engine::find<RW::PlatformSet>();
    EXPECT_EQ(set->sprites_379, "map");
    EXPECT_THAT(set->sprites_380_395, ElementsAre("first"));
    EXPECT_THAT(set->sprites_396_411, IsEmpty()) << "nothing fills a list that the scene leaves out";
}

TEST_F(Components, DebugMatchLogsTheGroup) {
    load(R"qml(TextWidget { id: caption; text: "LV 15/50" }
               DebugMatch { total_txt: caption; total_pattern: "(\\d+)/(\\d+)"; total_i: 2 })qml");
    engine::find<RW::DebugMatch>()->match();
    EXPECT_THAT(loggedLines(), Contains("50"));
}

} // namespace
} // namespace test
