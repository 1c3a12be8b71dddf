/*
 * Exercises the conversion, joining, random, pattern and scene helpers of `Util`, and some of the
 * code that depends on them. Most tests pass plain values and need no scene; those that look up
 * objects call `load()` first, because the fixture has no stage until then. Tests that replace a
 * function through `base::patch` undo it with a scope guard, since a replacement left in place
 * would change the tests that follow. The later tests go out to local HTTPS and mail servers and
 * to the network client that `VLTMain` creates.
 */
#include "shell/rw/Util.h"

#include "SmallScene.h"
#include "base/Patch.h"
#include "defs/Account.h"
#include "net/events/Event.h"
#include "shell/rw/SetTimeOut.h"
#include "shell/startup/VLTMain.h"
#include "support/servers/HttpsServer.h"
#include "support/servers/SmtpServer.h"
#include "tables/Campaigns.h"
#include "tables/Items.h"
#include "tables/Skills.h"

#include <QScopeGuard>

#include <set>

namespace RW {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;
using UtilTest = test::SmallScene;

TEST_F(UtilTest, CommaListsAreReadInSinglePrecisionWhereThatFits) {
    EXPECT_THAT(Util::stringArrayToList(""), IsEmpty());
    // Spaces are skipped and fractions are cut toward zero: 4.5 gives 4 and -2.9 gives -2.
    // 16777217 is 2^24 + 1, which single precision cannot hold, so it comes back as 16777216.
    EXPECT_THAT(Util::stringArrayToList("3, 4.5 ,-2.9,1e2,16777217"), ElementsAre(3, 4, -2, 100, 16777216));
    // In single precision INT_MAX would round up to 2147483648 and leave the range of int, so such
    // a number has to be read more exactly.
    EXPECT_THAT(Util::stringArrayToList("2147483647,-2147483648"), ElementsAre(INT_MAX, INT_MIN));
    // An empty entry is an error, at the end of the list as well as inside it, although a wholly
    // empty text is a valid empty list. 2147483648 is one more than an int can hold.
    for (const char* bad : {"1,2,", "1,,2", "x", "1e10", "2147483648", "nan", "inf"})
        EXPECT_THROW(Util::stringArrayToList(bad), base::Error) << bad;

    EXPECT_EQ(Util::stringArrayToIntArray("7,8", 1), 8);
    EXPECT_THROW(Util::stringArrayToIntArray("7,8", 2), base::Error);
}

TEST_F(UtilTest, TheTablesReadTheirListsThroughTheConversions) {
    const auto restore = qScopeGuard(base::patch::removeAll);
    EXPECT_EQ(Account::_nzbProOf("1,50", 1), 50);
    // The two replacements answer with different numbers, so the results below tell which
    // conversion a table went through: 9 for the single element, 7 and 8 for the whole list.
    base::patch::install("RW::Util::stringArrayToIntArray", [](const QVariantList&) { return QVariantList{9}; });
    base::patch::install("RW::Util::stringArrayToList", [](const QVariantList&) { return QVariantList{7, 8}; });
    EXPECT_THAT(Excel::Campaigns::row(1).generals(), ElementsAre(9));
    EXPECT_THAT(Excel::Skills::row(47).positions(), ElementsAre(9));
    EXPECT_THAT(Excel::Items::row(ItemId::RestockCard).prestigePrice(), Optional(FieldsAre(7, 8)));
    // The second argument is a key and not an index: with the list replaced by 7, 8, asking for 7
    // gives its partner 8. The call before the replacements could not tell, as 1 is both the key
    // and the index of 50.
    EXPECT_EQ(Account::_nzbProOf("1,50", 7), 8);
}

TEST_F(UtilTest, ThePlayerTellsAGeneralsFirstDutyByTheBitTest) {
    const auto restore = qScopeGuard(base::patch::removeAll);
    Account player;
    // General 5 gets both duties, so the result 5 rather than 6 shows which of them is reported
    // first.
    player.yunshu_bings = {5};
    player.yuanZheng_bings = {5};
    EXPECT_EQ(player.busyOf(5), 5);
    // A test that finds bit 5 alone leaves the transport unseen.
    base::patch::install("RW::Util::getByteOf", [](const QVariantList& arguments) { return arguments.at(1) == 5; });
    EXPECT_EQ(player.busyOf(5), 6);
    // General 7 is in neither list, yet the replaced test claims bit 5 for him too. The result 6
    // therefore proves that the answer rests on the bit test.
    EXPECT_EQ(player.busyOf(7), 6);
}

TEST_F(UtilTest, ListsAreJoinedCutAndBuilt) {
    const std::vector list{1, 2, 3};
    EXPECT_EQ(Util::ListToString(list), "1,2,3");
    EXPECT_EQ(Util::ArraytoString(std::vector<int>()), "");
    EXPECT_EQ(Util::ListToString2(list, Util::numToChinese), "一,二,三");
    const std::map<int, int> map{{1, 5}, {2, 6}};
    // Only the values are joined, in the order of the keys. With a function, each pair gives one
    // entry: 1 * 5 = 5 and 2 * 6 = 12.
    EXPECT_EQ(Util::dictToString(map), "5,6");
    EXPECT_EQ(Util::dictToString(map, [](int key, int value) { return base::toText(key * value); }), "5,12");

    // A negative start counts as 0, a request past the end stops at the end, and a start beyond
    // the list gives an empty list instead of an error.
    EXPECT_THAT(Util::subList(list, -1, 2), ElementsAre(1, 2));
    EXPECT_THAT(Util::subList(list, 2, 10), ElementsAre(3));
    EXPECT_THAT(Util::subList(list, 5, 1), IsEmpty());
    // The upper bound is left out, so `listOf(4, 6)` is 4, 5 before the 9 is appended.
    EXPECT_THAT(Util::expandList(Util::listOf(4, 6), Util::arrayTolist(std::array{9})), ElementsAre(4, 5, 9));
    // Reversed bounds give an empty list. The difference of these two does not fit in an int, so
    // the check also covers a length found by subtraction.
    EXPECT_THAT(Util::listOf(INT_MAX, INT_MIN), IsEmpty());
}

TEST_F(UtilTest, RandomPicksStayInRange) {
    std::vector list{1, 2, 3};
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        // `false` leaves the list whole, so a thousand draws practically must bring up all three
        // numbers. The argument of `isTrue` acts as a percentage, with 0 and 100 as certain
        // answers.
        seen.insert(Util::ramdonInList(list, false));
        ASSERT_FALSE(Util::isTrue(0));
        ASSERT_TRUE(Util::isTrue(100));
    }
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));

    // `true` takes the drawn element out of the list, so three draws must return three different
    // numbers and empty `seen`. The list is then empty itself, which makes a further draw an
    // error.
    for (int i = 0; i < 3; ++i)
        seen.erase(Util::ramdonInList(list, true));
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_THROW(Util::ramdonInList(list, true), base::Error);
}

TEST_F(UtilTest, PatternsReadAndRewriteCaptions) {
    EXPECT_EQ(Util::numberIn("ArmyGroup_2_3"), 2);
    EXPECT_THROW(Util::numberIn("ArmyGroup"), base::Error);
    EXPECT_EQ(Util::get("3星升4星", R"((\d+)星升(\d+)星)", 2), "4");
    // The pattern has one group, so asking for group 2 gives an empty text; a pattern that cannot
    // be compiled, as in the last call of this block, throws.
    EXPECT_EQ(Util::get("LV 15", R"(LV (\d+))", 2), "");
    EXPECT_EQ(Util::get("map_洛阳城1", Util::hanzi, 0), "洛阳城");
    EXPECT_THROW(Util::get("", "(", 0), base::Error);

    // The third argument picks the match to replace, counted from 0, and other matches stay as
    // they are.
    EXPECT_EQ(Util::set("内政:12 军事:30", R"(内政:(\d+))", 0, "内政:15"), "内政:15 军事:30");
    // Match 1 is the "2". `$1` becomes that digit, `$$` becomes a plain dollar sign that leaves
    // the following 1 alone, and `$7` stays as written because there is no such group.
    EXPECT_EQ(Util::set("1 2 3", R"((\d))", 1, "<$1$$1$7>"), "1 <2$1$7> 3");
    EXPECT_EQ(Util::set("abc", "x", 0, "y"), "abc");
    EXPECT_EQ(Util::setCount("1 2 3", R"(\d)", 2, "$0$0"), "11 22 3");
}

TEST_F(UtilTest, NumeralsBitsAndRanges) {
    EXPECT_EQ(Util::numToChinese(0) + Util::numToChinese(10), "零十");
    EXPECT_THROW(Util::numToChinese(11), base::Error);
    // The result is the masked value and not 0 or 1: 6 & (1 << 1) is 2. The shift count wraps at
    // 32, so 32 tests bit 0 and -1 tests bit 31, which alone is INT_MIN.
    EXPECT_EQ(Util::getByteOf(6, 1), 2);
    EXPECT_EQ(Util::getByteOf(1, 32), 1);
    EXPECT_EQ(Util::getByteOf(-1, -1), INT_MIN);
    // Whatever its name says, only the first bound counts.
    EXPECT_THAT(Util::listOf(Util::listOf(0, 5), [](int value) { return Util::isin(value, 1, 3); }),
                ElementsAre(false, true, false, false, false));
    EXPECT_TRUE(Util::isin(7, 7, 0));
}

TEST_F(UtilTest, ChildrenAndPaths) {
    load("SceneObject { name: '空' }\n TextWidget { name: 'count' }");
    engine::SceneObject* canvas = engine::stage().scene().get();
    const auto texts = Util::getChilds<engine::Text>(canvas);
    // The result has one entry per child, null where the child lacks the component, so its indices
    // match those of the children.
    ASSERT_THAT(texts, ElementsAre(nullptr, Util::getLastChild(canvas)->get<engine::Text>()));
    EXPECT_EQ(Util::getObjectPath(Util::getLastChildAt(canvas, 0)), "Canvas/空");
    EXPECT_THROW(Util::getLastChild(texts[1].get()), base::Error);

    EXPECT_THROW(Util::getText(texts[1].get()), base::Error);
    Util::setText(texts[1].get(), -12);
    EXPECT_EQ(Util::getText(texts[1].get()), -12);
}

TEST_F(UtilTest, ADownloadCallsBackOnlyOnSuccessAndOnlyWhileItsObjectIsActive) {
    test::HttpsServer server;
    test::Certificate::usual().trust();
    // The byte order mark must survive as U+FEFF, and the byte FF, which UTF-8 does not allow,
    // must become U+FFFD instead of failing the download.
    server.serve("/marked", "\xEF\xBB\xBF公告\xFF");
    server.serve("/empty", "");
    server.serve("/late", "late");
    server.holdNext("/late");
    load("SetTimeOut {}");
    const auto owner = engine::find<SetTimeOut>();
    QStringList texts;
    const auto download = [&](const QString& target) {
        return owner->startTask(Util::loadFile(server.url(target), [&](const QString& text) { texts.append(text); }));
    };

    download("/late");
    ASSERT_TRUE(waitUntil([&] { return !server.requests().isEmpty(); }));
    // Hiding the object for a moment is enough to end its download. Showing it again does not
    // revive it, so "late" must be absent from `texts` at the end.
    owner->object().hide();
    owner->object().show();
    server.release();

    test::expectError(server.url("/missing"));
    for (const char* target : {"/marked", "/missing", "/empty"}) {
        const engine::Task task = download(target);
        ASSERT_TRUE(waitUntil([&] { return !task.isRunning(); }));
    }
    // The missing page adds no entry, while the empty one counts as a success and calls back with
    // an empty text.
    EXPECT_THAT(texts, ElementsAre(QStringLiteral("\uFEFF公告\uFFFD"), ""));
}

TEST_F(UtilTest, AMailGoesOutFromTheConfiguredSender) {
    const test::SmtpServer server;
    server.use();
    Util::SendEmail("player@example.com", "帐号注册验证码  123456");

    // Nothing waits between the sending and this line, so `SendEmail` must have delivered the mail
    // by the time it returns.
    const test::ReceivedMail mail = server.mails().at(0);
    EXPECT_EQ(mail.sender, test::SmtpServer::sender);
    EXPECT_THAT(mail.recipients, ElementsAre("player@example.com"));
    EXPECT_EQ(mail.subject, "Corvenna官方邮件");
    EXPECT_EQ(mail.body, "帐号注册验证码  123456");
}

TEST_F(UtilTest, TheServerIsSwitchedOnlyWhileNoClientExists) {
    load("VLTMain { ip: 'first.example' }");
    const auto driver = engine::find<VLTMain>();
    EXPECT_THROW(Util::setServerIP("second.example"), base::Error);
    EXPECT_EQ(driver->ip, "first.example");
    EXPECT_TRUE(Veltor::Event::hasRegisterIn("login"));

    // The client has to be destroyed and the driver's reference dropped before the address may
    // change. `setServerIP` then leaves a new client behind, with the new address and its events
    // registered again.
    driver->gameapp->destroy();
    driver->gameapp.reset();
    Util::setServerIP("second.example");
    EXPECT_EQ(Veltor::VeltorApp::getSingleton()->getInitArgs().ip, "second.example");
    EXPECT_TRUE(Veltor::Event::hasRegisterOut("onVersionNotMatch"));
}

} // namespace
} // namespace RW
