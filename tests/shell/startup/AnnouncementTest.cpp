/*
 * Follows the announcement from the patch server into the cache of `LoginControl` and on to the
 * popup of the login scene. The fixture points the patch settings at a local HTTPS server before
 * the game starts, and a test that wants an answer serves the file first. The popup, the
 * announcement button and the cache are checked apart, because a failed, an empty and a late
 * download affect them differently.
 */
#include "shell/startup/Announcement.h"
#include "platform/Device.h"
#include "shell/patch/HotFixScript.h"
#include "shell/startup/LoginSceneTest.h"
#include "support/servers/HttpsServer.h"

namespace test {
namespace {

class Announcement : public LoginSceneTest {
protected:
    // The path goes with the patch folder chosen in the constructor, so the two have to change
    // together.
    static constexpr char file[] = "/main/ios_521/announcement.txt";

    Announcement() {
        Certificate::usual().trust();
        device.configure([this](platform::Config& config) {
            config.patch.enabled = false;
            config.patch.server = https.url();
            config.patch.folder = platform::Config::PatchFolder::Ios521;
            config.contacts = {"111", "222", "support", "https://example.com/get?code=1"};
        });
    }

    QString copiedBy(const QString& caption) {
        tap(caption);
        return platform::device::clipboardText();
    }

    HttpsServer https;
};

TEST_F(Announcement, OpensByItselfAndOffersTheContactsOfItsMode) {
    https.serve(file, "今晚维护");
    startGame();
    waitUntil([&] { return shows("今晚维护"); });
    EXPECT_EQ(copiedBy("官方Q群：222（点击复制）"), "222");
    EXPECT_EQ(copiedBy("复制客服帐号"), "support");
    EXPECT_THAT(toasts(), IsEmpty());
    EXPECT_FALSE(button("复制下载链接"));
    tap("确定");
    EXPECT_FALSE(shows("今晚维护"));
    tap("公告");
    // Opening the popup again must show the text once and not add a second copy.
    EXPECT_EQ(texts().count("今晚维护"), 1);

    // Naming the server's own host in this role switches the mode, which brings the first group
    // and the download link instead of the second group.
    device.configure([](platform::Config& config) { config.roles.google = config.server.host; });
    startGame();
    waitUntil([&] { return shows("今晚维护"); });
    EXPECT_EQ(copiedBy("官方Q群：111（点击复制）"), "111");
    EXPECT_EQ(copiedBy("复制下载链接"), "https://example.com/get?code=1");
}

TEST_F(Announcement, AnEmptyOneClearsTheCacheAndAFailureKeepsIt) {
    HX::LoginControl::setANNOUNCEMENT("旧公告");
    expectError("Could not download");
    startGame();
    waitUntil([] { return wasLogged("Could not download"); });
    EXPECT_EQ(HX::LoginControl::ANNOUNCEMENT(), "旧公告");
    // The button stays off although the cache still holds the old text, so it depends on this
    // run's download.
    EXPECT_FALSE(form()->announcement_btn->isInteractable());

    // An empty file is a successful answer, so it overwrites the cached text, whereas the failure
    // above left it alone.
    https.serve(file, "");
    startGame();
    waitUntil([] { return HX::LoginControl::ANNOUNCEMENT().isEmpty(); });
    EXPECT_FALSE(form()->announcement_btn->isInteractable());
    EXPECT_FALSE(form()->comfirm_MSG->object().isActive());
}

TEST_F(Announcement, IsAskedForWhereverTheLoaderPoints) {
    startGame();
    // The address is cleared after the start. That the error then names the bare path shows that
    // `loadannouncement` reads the loader's current address at each call.
    HX::HotFixScript::Instance->hotfixServer = "";
    expectError("Could not download /main/ios_521/announcement.txt");
    form()->loadannouncement();
    waitUntil([] { return wasLogged("Could not download /main/ios_521/announcement.txt"); });
}

TEST_F(Announcement, OneThatArrivesInTheMainSceneIsOnlyCached) {
    https.serve(file, "迟到的公告");
    // The answer is held back until the main scene is entered, so it arrives when the login form
    // can no longer show it.
    https.holdNext(file);
    enterMainScene();
    waitUntil([&] { return !https.requests().isEmpty(); });
    https.release();
    waitUntil([] { return HX::LoginControl::ANNOUNCEMENT() == "迟到的公告"; });
    EXPECT_FALSE(shows("迟到的公告"));
}

} // namespace
} // namespace test
