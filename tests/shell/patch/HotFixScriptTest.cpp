#include "shell/patch/HotFixScript.h"
#include "base/Patch.h"
#include "shell/rw/SmallScene.h"
#include "shell/startup/LoginSceneTest.h"
#include "shell/startup/PlatformSet.h"
#include "support/Network.h"
#include "support/servers/HttpsServer.h"
#include "support/servers/SigningKey.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>

namespace test {
namespace {

using HX::HotFixScript;

class Patches : public LoginSceneTest {
protected:
    static inline const QString folder = "/main/android_53/";

    Patches() {
        Certificate::usual().trust();
        device.configure([this](platform::Config& config) {
            config.patch = {.server = https.url(), .publicKey = key.publicKey(), .announcement = false};
        });
        publishScripts();
    }

    void publish(const QString& file, const QByteArray& content) {
        https.serve(folder + file, content);
        https.serve(folder + file + ".sig", key.sign(content));
    }

    void publishScripts() {
        for (const QByteArray name : {"main", "util", "mainDispose"})
            publish(name + ".lua.txt", "print('ran " + name + "')");
    }

    /// Starts the game, and returns when the loader has announced that it is done.
    void startPatched() {
        startGame();
        const auto isDone = std::make_shared<bool>();
        HotFixScript::Instance->onhotfixed.add([isDone] { EXPECT_FALSE(std::exchange(*isDone, true)); });
        waitUntil([&] { return *isDone; });
    }

    /// What the scripts have printed, in order.
    static QStringList runs() { return loggedLines().filter(QRegularExpression("^ran ")); }

    static QByteArray bundleOf(const QString& name, const QByteArray& qml) {
        const QDir scratch(platform::dataFolder());
        const QByteArray list = "<RCC><qresource><file>" + name.toUtf8() + "</file></qresource></RCC>";
        for (const auto& [fileName, content] : {std::pair{name, qml}, {"bundle.qrc", list}}) {
            QFile file(scratch.filePath(fileName));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        QProcess rcc;
        rcc.start(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + "/rcc",
                  {"--binary", scratch.filePath("bundle.qrc")});
        EXPECT_TRUE(rcc.waitForFinished(-1));
        return rcc.readAllStandardOutput();
    }

    SigningKey key;
    HttpsServer https;
};

TEST_F(Patches, ASignedScriptChangesTheRunningGame) {
    publish("util.lua.txt", "return { greeting = '补丁已生效' }");
    publish("main.lua.txt", R"(
        game.patch("HX::LoadManage::startLoad", function(self) self.version_txt.text = require("util").greeting end)
        game.on("onBagitemsChanged", function()
            local hub = game.find("HX::MainUIData")
            if hub and not hasAsked then
                hasAsked = true
                hub.playername_txt.text = "被改写的主公"
                game.class("HX::ChatManage").account().baseEntityCall:use_bag(0, 0, 253, 0, 0, 5, 1)
            end
        end))");
    startPatched();
    EXPECT_EQ(HotFixScript::Instance->loadstate(), -1);
    loading()->startLoad();
    EXPECT_TRUE(shows("补丁已生效"));

    logIn(server);
    HotFixScript::Instance->LoadScene(shell::Game::MainScene);
    server.setScript({.answersRequests = false, .runsTicks = false});
    requests();
    edit([](standin::Player& player) { player.bagitems.pop_back(); });
    EXPECT_TRUE(shows("被改写的主公"));
    EXPECT_THAT(requests(), ElementsAre("use_bag(0, 0, 253, 0, 0, 5, 1)"));
}

TEST_F(Patches, NothingRunsUnlessAllThreeScriptsAreVerified) {
    const QString util = folder + "util.lua.txt";
    const std::pair<QString, std::function<void()>> faults[] = {
        {"signature does not match", [&] { https.serve(util, "print('ran utiL')"); }},
        {"signature is missing", [&] { https.serve(util + ".sig", "", 404); }},
        {"it is empty", [&] { publish("util.lua.txt", ""); }},
        {"Could not download", [&] { https.serve(util, "print('ran util')", 404); }},
    };
    for (const auto& [reason, commit] : faults) {
        publishScripts();
        commit();
        expectError(reason);
        startPatched();
        EXPECT_EQ(HotFixScript::Instance->loadstate(), 1) << reason.toStdString();
        EXPECT_EQ(HotFixScript::Instance->MyLoader("util"), "");
    }

    publishScripts();
    device.configure([](platform::Config& config) { config.tls.caFile.clear(); });
    expectError("SSL");
    startGame();
    waitUntil([] { return wasLogged("SSL"); });
    logInAs("newcomer");
    wait(1.1);
    EXPECT_EQ(HX::currentPanelName(), "createRole");
    EXPECT_THAT(runs(), IsEmpty());
}

TEST_F(Patches, TheMainScriptWaitsForTheLastOneAndIsDisposedOfEvenAfterAnError) {
    publish("main.lua.txt", "print('ran main') error('a slip')");
    https.holdNext(folder + "util.lua.txt");
    startGame();
    waitUntil([&] {
        return HotFixScript::Instance->int_scriptsLoaded() == 2 && https.requests().contains(folder + "util.lua.txt");
    });
    EXPECT_THAT(runs(), IsEmpty());
    expectError("a slip");
    https.release();
    waitUntil([] { return wasLogged("dohotfix onhotfixed 1"); });

    const base::Ref loader = HotFixScript::Instance;
    const base::Ref platformSet = RW::PlatformSet::platformSet;
    loader->LoadScene(shell::Game::LoginScene);
    frames();
    EXPECT_THAT(engine::stage().root().allInChildren<HotFixScript>(), ElementsAre(loader));
    EXPECT_EQ(RW::PlatformSet::platformSet, platformSet);
    EXPECT_THAT(runs(), ElementsAre("ran main"));

    device.configure([](platform::Config& config) { config.patch.enabled = false; });
    startGame();
    EXPECT_THAT(runs(), ElementsAre("ran main", "ran mainDispose"));
    EXPECT_EQ(HotFixScript::Instance->total_scriptsLoading(), 0);
}

TEST_F(Patches, AddedScriptsCannotBeRequiredEarlyAndBringASecondPass) {
    publish("festival.lua.txt", "print('ran festival')");
    publish("main.lua.txt", R"(
        local loader = game.find("HX::HotFixScript")
        if loader.loadstate == 0 then
            loader:addScripts("festival")
            assert(not pcall(require, "festival") and not pcall(require, "unknown"))
            assert(not pcall(loader.addScripts, loader, "util"))
        end
        print("ran main"))");
    startGame();
    waitUntil([] { return wasLogged("require 'festival'"); });
    EXPECT_THAT(runs(), ElementsAre("ran main", "ran main", "ran util", "ran mainDispose", "ran festival"));
}

TEST_F(Patches, OnlyASignedBundleYieldsATemplate) {
    publish("festival.rcc", bundleOf("Greeting.qml", "import Corvenna\nTitle { text: '新春大吉' }"));
    publish("forged.rcc", "what was signed");
    https.serve(folder + "forged.rcc", bundleOf("Forged.qml", "import Corvenna\nTitle {}"));
    publish("main.lua.txt", R"(
        local loader = game.find("HX::HotFixScript")
        loader:LoadResource("Greeting", "festival.rcc")
        loader:LoadResource("Forged", "forged.rcc")
        game.on("Accountinit", function()
            local template = game.class("HX::HotFixScript").GetTemplate("Greeting")
            game.instantiate(template, game.find("RW::UIControle").object)
        end))");
    expectError("forged.rcc");
    startGame();
    waitUntil([] { return wasLogged("LoadResourceCorotine: Greeting") && wasLogged("signature does not match"); });
    EXPECT_THROW(HotFixScript::GetTemplate("Forged"), base::Error);
    logIn(server);
    EXPECT_TRUE(shows("新春大吉"));
}

using PatchLoader = SmallScene;

TEST_F(PatchLoader, TakesItsFolderByNameOrByNumber) {
    for (const auto& [fold, folder] : {std::pair{"2", "/ios_53/"}, {"'test'", "/test/"}}) {
        load(QByteArray("HotFixScript { fold: ") + fold + " }");
        const auto loader = engine::find<HotFixScript>();
        EXPECT_THAT(loader->addressOf("util").toStdString(), testing::HasSubstr(folder)) << fold;
        EXPECT_FALSE(loader->isuse) << "a deployment without a patch server has patching off";
    }
}

/// A download that ends at once and hands over nothing, as a failed one does.
engine::Task failedDownload() {
    co_return;
}

TEST_F(PatchLoader, FetchesItsScriptsAsTextsAndGivesUpWhenADownloadEndsWithoutOne) {
    QStringList fetched;
    base::patch::install("RW::Util::loadFile", [&](const QVariantList& arguments) {
        fetched.append(arguments.value(0).toString());
        return QVariant::fromValue(failedDownload());
    });
    load("HotFixScript { isuse: true; hotfixServer: 'https://example.org'; mainScript: 'main'; fold: 'test' }");
    const auto loader = engine::find<HotFixScript>();
    int announced = 0;
    loader->onhotfixed.add([&] { ++announced; });
    play(1);
    base::patch::removeAll();
    EXPECT_THAT(fetched,
                ElementsAre("https://example.org/main/test/main.lua.txt", "https://example.org/main/test/util.lua.txt",
                            "https://example.org/main/test/mainDispose.lua.txt"));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(loader->loadstate(), 1);
}

TEST_F(PatchLoader, GivesUpOnAServerThatIsNotHttps) {
    expectError("not an https address");
    load("HotFixScript { isuse: true; hotfixServer: 'http://example.org' }");
    const auto loader = engine::find<HotFixScript>();
    int announced = 0;
    loader->onhotfixed.add([&] { ++announced; });
    play(1);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(loader->loadstate(), 1);
    EXPECT_EQ(loader->total_scriptsLoading(), 3);
    EXPECT_TRUE(wasLogged("The game goes on without patches."));
}

} // namespace
} // namespace test
