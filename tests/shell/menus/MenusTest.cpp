/*
 * Checks the menu bar and the small widgets around it: which panel an entry asks for, when an
 * entry is enabled, and how switches and mirrored pictures behave. Entries are tapped in the full
 * main scene, and their target is caught from the navigation's signal. The widgets are tried on
 * small pieces of QML that addToScene() puts into the current scene, so a scene must be loaded
 * first. Settings outlive a restart of the game, which the test of the remembered rows relies on.
 */
#include "base/Patch.h"
#include "platform/Settings.h"
#include "shell/menus/BtnState.h"
#include "shell/menus/OtherBtns.h"
#include "shell/rw/UIControle.h"
#include "shell/widgets/SetItem.h"
#include "support/screens/ScreenTest.h"

#include <QQmlComponent>

namespace test {
namespace {

class Menus : public GameTest {
protected:
    /// The panel that an entry asks for.
    QString targetOf(const QString& caption) {
        QString target;
        // The connection lasts as long as this object. It is declared after the target and so
        // destroyed before it, which means the lambda cannot write to a string that is gone. If
        // nothing is switched, the result is empty.
        const QObject listener;
        QObject::connect(engine::find<RW::UIControle>().get(), &RW::UIControle::switched, &listener,
                         [&](const QString& name) { target = name; });
        tapMenu(caption);
        return target;
    }

    void playOnGoogleServer() {
        // Names the current server as the Google one, which is what makes the recharge entry open
        // its panel. It is called before the main scene is entered.
        device.configure([](platform::Config& config) { config.roles.google = config.server.host; });
    }

    engine::SceneObject& addToScene(const QByteArray& objects) {
        QQmlComponent source(&engine::stage().qmlEngine());
        // The text is wrapped in a SceneObject, so callers pass only its properties, scripts and
        // children.
        source.setData("import Corvenna\nSceneObject {\n" + objects + "}", QUrl("qrc:/Sample.qml"));
        return engine::instantiate(source, *engine::stage().scene());
    }
};

TEST_F(Menus, EachEntryOpensItsPanelAndLeavesTheBarInReach) {
    playOnGoogleServer();
    enterMainScene();
    const std::pair<QString, QString> entries[] = {{"武将", "ku_bings"},        {"背包", "BagPlane_other"},
                                                   {"城建", "jianshePlane"},    {"战役", "zhanyiSet"},
                                                   {"招将", "zhaojiangManage"}, {"出阵", "chuanZhenPlane_1"},
                                                   {"竞技", "ArmyGroup_1"},     {"挑战", "normalEventPlane"},
                                                   {"寻宝", "XunbaoManage"},    {"追击", "zhuijiPlane"},
                                                   {"仓库", "BagPlane_zb"},     {"福利", "FuliManage"},
                                                   {"在线", "OnlineManage"},    {"签到", "SigninManage"},
                                                   {"礼包", "VipGiftManage"},   {"充值", "ChongzhiManage"},
                                                   {"威望", "WeiwangManage"},   {"排名", "zhandouliRankingPlane"},
                                                   {"邮件", "MailManage"},      {"战场", "battle"}};
    for (const auto& [caption, panel] : entries) {
        EXPECT_EQ(targetOf(caption), panel);
        ASSERT_TRUE(button("更多")) << caption.toStdString();
        const auto entryInBar = button(caption, engine::findObject("menus"));
        // Exactly one of the two holds: the entry lies in the bar, or 更多 is selected on behalf of
        // an entry that does not.
        EXPECT_NE(button("更多")->isSelected(), bool(entryInBar));
        EXPECT_TRUE(!entryInBar || entryInBar->isSelected()) << caption.toStdString();
    }

    // Without an expedition under way the entry leads to the team page, and with one recorded it
    // leads to the expedition itself.
    edit([](standin::Player& player) { player.yuanZheng_process.clear(); });
    EXPECT_EQ(targetOf("远征"), "yuanzhengdui_1");
    edit([](standin::Player& player) { player.yuanZheng_process = {{1, 1, player.servertime, 0}}; });
    EXPECT_EQ(targetOf("远征"), "_yuanzheng");
    EXPECT_EQ(targetOf("收起"), "");
    EXPECT_TRUE(button("更多"));
}

TEST_F(Menus, TheMenuKeepsTheNavigationOfItsScene) {
    enterMainScene();
    // Fetched from the scene itself, because the lookup by type is about to give the other
    // navigation.
    const auto canvas = engine::stage().scene()->get<RW::UIControle>();
    auto& other = addToScene("UIControle { emptyitem: nowhere }\nSceneObject { UIItem { id: nowhere } }");
    engine::stage().keep(other); // a lookup by type now finds this one first
    // Makes sure the decoy really comes first; otherwise the tap below would pass without testing
    // anything.
    ASSERT_EQ(engine::find<RW::UIControle>(), other.get<RW::UIControle>());
    tapMenu("邮件");
    EXPECT_EQ(canvas->currentUIName, "MailManage");
}

TEST_F(Menus, ThereIsNoRechargeInTheAppleMode) {
    // The Google role is not set here, so the caption that opens ChongzhiManage in the first test
    // asks for no panel.
    enterMainScene();
    EXPECT_EQ(targetOf("充值"), "");
}

TEST_F(Menus, AMenuInAPickerCannotOpenTheArena) {
    enterMainScene();
    /// The arena button of a menu that lies in `panel`, or in none, and whose button the scene disables.
    const auto arenaButtonIn = [&](const QByteArray& panel) {
        QByteArray buttons;
        QByteArray references;
        // Each name yields a disabled button and a reference to it, such as "battle_btn: battle;
        // ", so the menu has all its buttons without the full scene.
        for (const char* name :
             {"jiangkuManage", "zhaojiangManage", "fuli", "zhanyi", "xunbao", "paiming", "youxiang", "battle",
              "neizheng", "bagother", "jingji", "event", "yuanzheng", "back", "jitui", "bagZB", "yunshu", "chongzhi"}) {
            buttons += QByteArray("PlainButton { id: ") + name + "; interactable: false }\n";
            references += QByteArray(name) + "_btn: " + name + "; ";
        }
        const QByteArray menu = "SceneObject { OtherBtns { id: menu; " + references + "mainBtns_go: bar }\n" + buttons +
                                "SceneObject { id: bar } }\n";
        // Only a named container gets a UIItem, so an empty name leaves the menu outside any
        // panel.
        const QByteArray container = panel.isEmpty() ? "" : "name: '" + panel + "'; UIItem {}\n";
        return addToScene(container + menu).inChildren<HX::OtherBtns>()->jingji_btn;
    };
    EXPECT_FALSE(arenaButtonIn("BagPlane_select")->isInteractable());
    // The button starts out disabled, so only the menu can have enabled it. It does so in the
    // battle, but neither in the picker nor outside a panel.
    EXPECT_TRUE(arenaButtonIn("battle")->isInteractable());
    EXPECT_FALSE(arenaButtonIn("")->isInteractable());
}

TEST_F(Menus, ASettingsRowIsRememberedByItsPath) {
    const auto addRow = [&](const QByteArray& name) {
        return addToScene("name: '" + name + R"('
            SetItem { open_state: on; close_state: off }
            SceneObject { name: "on"; BtnState { id: on; close_go: onMark } SceneObject { id: onMark } }
            SceneObject { name: "off"; BtnState { id: off; close_go: offMark } SceneObject { id: offMark } })")
            .get<HX::SetItem>();
    };
    const auto marksOf = [](const base::Ref<HX::SetItem>& row) {
        return std::pair(row->open_state->close_go->isActive(), row->close_state->close_go->isActive());
    };
    startGame();
    const auto row = addRow("sound");
    EXPECT_EQ(marksOf(row), std::pair(true, false));
    row->setState(false);
    // The key joins the type, the path and "state", and -1 would mean that nothing was stored. The
    // buttons store their own state under their own paths.
    EXPECT_EQ(platform::settings::integer("SetItemCanvas/soundstate", -1), 0);
    EXPECT_EQ(platform::settings::integer("BtnStateCanvas/sound/onstate", -1), 1);

    // Starts anew and builds the row again, so its state can come only from the settings. "music"
    // has another path and keeps the default.
    startGame();
    EXPECT_EQ(marksOf(addRow("sound")), std::pair(false, true));
    EXPECT_TRUE(addRow("music")->state());

    base::patch::install("RW::Util::getObjectPath", [](const QVariantList&) { return QString("moved"); });
    addRow("sound")->setState(false);
    base::patch::removeAll();
    EXPECT_EQ(platform::settings::integer("SetItemmovedstate", -1), 0) << "the path comes from the patchable helper";
    // With the patched path both buttons share one key, so the test asks only whether something
    // was stored, not which value.
    EXPECT_NE(platform::settings::integer("BtnStatemovedstate", -1), -1) << "so does that of its buttons";
}

TEST_F(Menus, AnImageMirrorsItsSource) {
    startGame();
    const auto& sample = addToScene(R"(
        SynchroImage { sourceImg: source; destImg: mirror }
        Picture { id: source; name: "source"; sprite: "troop/bow" }
        Picture { id: mirror; name: "mirror" })");
    const auto mirror = sample.child("mirror")->get<engine::Image>();
    sample.child("source")->hide();
    // The copying is done as frames run, so the sprite and the hidden state reach the mirror only
    // after this.
    frames();
    EXPECT_EQ(mirror->sprite(), "troop/bow");
    EXPECT_FALSE(mirror->isActive());
}

} // namespace
} // namespace test
