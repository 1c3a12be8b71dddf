#include "standin/Feature.h"
#include "support/OnlineFixture.h"
#include "tables/ItemId.h"

#include <QMetaProperty>

namespace {

using namespace std::chrono_literals;
using standin::Player;
using testing::ElementsAre;
using testing::IsEmpty;

/// Hooks a request that no screen sends and a property that no feature counts.
const standin::Feature probe([](standin::Hooks& on) {
    // The added character makes each answer one longer than its request, which is how the settling
    // test counts its round trips.
    on.base_console([](Player& player, const QString& text) { player.test_console(text + "!"); });
    // The clock test reads the difference between two counts, so the starting value does not
    // matter.
    on.everySecond([](Player& player) { ++player.timeOflueduo; });
});

class PlayerOnline : public test::OnlineFixture {
protected:
    // Goes through account() on each call, so it uses whichever account is current after a second
    // login.
    auto& requests() { return *account().baseEntityCall; }
};

/// Gives a field a value that no other field has.
void fill(int& value, int& serial) {
    // serial is shared by reference through one whole filling, so the numbers run on from field to
    // field; a start of 1000 gives 1001 first.
    value = ++serial;
}
void fill(quint64&, int&) {} // the role id is also the entity's
// A QString is a range too, and this plain overload wins over the list template, which would go
// through its characters.
void fill(QString& value, int& serial) {
    value = "文本" + QString::number(++serial);
}
// Takes what is not a range, since the constrained overload wins for ranges. Only int properties
// get a number; texts, lists and nested records inside a record keep what they hold.
template <class Record>
void fill(Record& record, int& serial) {
    const QMetaObject& type = Record::staticMetaObject;
    for (int i = 0; i < type.propertyCount(); ++i) {
        if (type.property(i).typeId() == QMetaType::Int)
            type.property(i).writeOnGadget(&record, ++serial);
    }
}
template <std::ranges::range List>
void fill(List& list, int& serial) {
    // A container without resize, such as an array, keeps its length.
    if constexpr (requires { list.resize(2); })
        list.resize(2);
    for (auto& element : list)
        fill(element, serial);
}

// clang-format off
#define OTHER_FIELDS(X)                                                                                                \
    X(, armygroup_1_bings_one, ) X(, armygroup_2_bings_one, ) X(, armygroup_3_bings_one, )                             \
    X(, armygroup_1_bings_two, ) X(, armygroup_2_bings_two, ) X(, armygroup_3_bings_two, )
// clang-format on

void fillEverything(Player& player, int serial) {
// The tables expand to one call per entry in a fixed order, so the same starting serial gives a
// field the same value again.
#define FILL_PROPERTY(alias, utype, Wire, name, ...) fill(player.name, serial);
#define FILL(Wire, name, ...) fill(player.name, serial);
// Entries of this kind begin with the name, so an empty argument fills the place of Wire.
#define FILL_TEXT(name, ...) FILL(, name, )
    ACCOUNT_PROPERTIES(FILL_PROPERTY, FILL_PROPERTY)
    ACCOUNT_LISTS(FILL, FILL, FILL_TEXT)
    OTHER_FIELDS(FILL)
    fill(player.wufang_bings, serial);
    fill(player.difang_bings, serial);
}

// A failure names the field but does not show the two values.
void expectSame(const Account& account, const standin::PlayerState& player) {
#define COMPARE(Wire, name, ...) EXPECT_TRUE(account.name == player.name) << #name;
#define COMPARE_PROPERTY(alias, utype, Wire, name, ...) COMPARE(Wire, name, )
#define COMPARE_TEXT(name, ...) COMPARE(, name, )
    ACCOUNT_PROPERTIES(COMPARE_PROPERTY, COMPARE_PROPERTY)
    ACCOUNT_LISTS(COMPARE, COMPARE, COMPARE_TEXT)
    OTHER_FIELDS(COMPARE)
    EXPECT_TRUE(std::ranges::equal(account.wufang_bings, player.wufang_bings));
    // Compares the lengths as well as the elements, and does not need the same container type on
    // both sides.
    EXPECT_TRUE(std::ranges::equal(account.difang_bings, player.difang_bings));
}

TEST_F(PlayerOnline, HoldsEveryFieldAfterTheLoginAndAfterEachChange) {
    server.edit([](Player& player) { fillEverything(player, 1000); });
    test::logIn(server);
    expectSame(account(), server.player());

    // Starts far above the first filling, so a numbered field whose change did not arrive would
    // still hold its old number and differ.
    server.edit([](Player& player) { fillEverything(player, 100'000); });
    test::settle(server);
    expectSame(account(), server.player());
}

TEST_F(PlayerOnline, AnnouncesItselfThenItsPropertiesByNameThenTheLists) {
    // Named in another order than they fire, so the expected sequence cannot come from the order
    // of listening.
    listenTo({"onBagitemsChanged", "onBdsChanged", "onZhanyiFuliClickChanged", "onServertimeChanged",
              "onAdsClickChanged", "onStar5JLClickChanged", "Accountinit", "onGongbing_3_emenyChanged"});
    // When Accountinit fires, the properties can be read but bds is still empty, so its listeners
    // cannot count on that list.
    on("Accountinit", [&](const QVariantList&) {
        EXPECT_EQ(account().level, 55);
        EXPECT_TRUE(account().bds.empty());
    });
    test::logIn(server);
    EXPECT_THAT(heard(), ElementsAre("Accountinit", "onStar5JLClickChanged", "onAdsClickChanged", "onServertimeChanged",
                                     "onZhanyiFuliClickChanged", "onBdsChanged", "onBagitemsChanged",
                                     "onGongbing_3_emenyChanged"));
    EXPECT_EQ(account().bds.size(), 339);
    EXPECT_EQ(account().bagitems.size() + account().zbitems.size(), 500);
    EXPECT_GE(account().numofbag, std::ssize(account().bagitems));
    // mythzbs take up room in numofzb together with zbitems.
    EXPECT_GE(account().numofzb, std::ssize(account().zbitems) + std::ssize(account().mythzbs));
    EXPECT_THAT(account().allbing_chuzhan(), testing::Each(testing::Gt(0)));
}

TEST_F(PlayerOnline, HearsOnlyOfWhatChangedAndBeforeTheCallThatFollowsIt) {
    test::logIn(server);
    listenTo({"onPropertiesChanged", "onBagitemsChanged", "onZbitemsChanged", "onBdsChanged", "onbdUpgdate",
              "onUpgdate_ints", "oncomfirm_MSG"});
    // The field already holds the new value when the event fires. huangjin and weiwang change in
    // one edit and share a single event.
    on("onPropertiesChanged", [&](const QVariantList&) { EXPECT_EQ(account().weiwang, 2); });
    server.edit([](Player& player) {
        player.addItem(ItemId::MendingStone, -1000);
        player.huangjin = 1;
        player.weiwang = 2;
        // The item and property changes made above have to go out ahead of this message, although
        // nothing in the edit pushes them.
        player.oncomfirm_MSG("好");
        player.general(7).level = 150;
        // Sends general 7 alone, which is heard as onbdUpgdate; onBdsChanged is listened for too
        // and must stay silent.
        player.pushGeneral(7);
        player.push(player.dayrewards);
    });
    test::settle(server);
    EXPECT_THAT(heard(), ElementsAre("onPropertiesChanged", "onBagitemsChanged", "oncomfirm_MSG 好", "onbdUpgdate",
                                     "onUpgdate_ints dayrewards"));
    EXPECT_EQ(account().bag_numOf(ItemId::MendingStone, 0, 0), 0);
    EXPECT_EQ(account().getBDof(7)->level, 150);
}

TEST_F(PlayerOnline, FollowsTheClockAndTicksOncePerSecondThatPassed) {
    test::logIn(server);
    const int ticksBefore = account().timeOflueduo;
    clock.setUnixTime(1'800'000'000);
    // No time passes, yet the new clock reading reaches the account. The jump itself must not
    // tick: after the next five seconds the count is up by 5, not by the size of the jump.
    pass(0s);
    EXPECT_EQ(account().servertime, 1'800'000'000);
    pass(5s);
    EXPECT_EQ(account().servertime, 1'800'000'005);
    EXPECT_EQ(account().timeOflueduo, ticksBefore + 5);

    // servertime moves on to 1'800'000'007 while the count stands still, so it does not depend on
    // the ticks.
    server.setScript({.runsTicks = false});
    pass(2s);
    EXPECT_EQ(account().servertime, 1'800'000'007);
    EXPECT_EQ(account().timeOflueduo, ticksBefore + 5);
}

TEST_F(PlayerOnline, ARoleIsCreatedAndOutlivesTheLogin) {
    test::logIn(server, standin::account::newcomer);
    EXPECT_EQ(account().haveRole, 0);
    // Of these numbers, 41 comes back as junshi and 103 as the index of a general. Settling lets
    // the request arrive before the second login looks for the role.
    requests().createRole("诸葛云", 133, 103, 7, 60, 41);
    test::settle(server);

    test::logIn(server, standin::account::newcomer);
    EXPECT_EQ(account().haveRole, 1);
    EXPECT_EQ(account().playername, "诸葛云");
    EXPECT_EQ(account().junshi, 41);
    EXPECT_EQ(account().getBDof(103)->maxStar, 4);
}

TEST_F(PlayerOnline, RequestsArriveInOrderAndAreOnlyRecordedWhileAnswersAreOff) {
    test::logIn(server);
    listenTo({"test_console"});
    // The probe would answer base_console with test_console; with answers off that event must stay
    // unheard while the request is still recorded.
    server.setScript({.answersRequests = false});
    requests().use_bag(0, 0, 253, 0, 0, 5, -1);
    requests().base_console("令");
    requests().choujiang_1();
    requests().setchuzhan({7, 0}, {33, 1});
    // Fields left out of a record are recorded as zeros in their places, so pro5 shows up last.
    requests().mythzb_ronghe({.type = 2, .pro5 = {162, 35}}, {}, {{1, 2}, {3, 4}});
    // This number does not fit in 32 bits, so a narrower id would be recorded wrongly.
    requests().yunshu_lueduo(5'000'000'000, {});
    test::settle(server);
    EXPECT_THAT(server.takeRequests(), ElementsAre("use_bag(0, 0, 253, 0, 0, 5, -1)", R"(base_console("令"))",
                                                   "choujiang_1()", "setchuzhan([7, 0], {33, 1})",
                                                   "mythzb_ronghe({2, 0, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {162, 35}}, "
                                                   "{0, 0, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}, [{1, 2}, {3, 4}])",
                                                   "yunshu_lueduo(5000000000, [])"));
    EXPECT_THAT(heard(), IsEmpty());

    const QStringList unanswered = standin::Hooks::requestsWithoutAnswer();
    EXPECT_TRUE(unanswered.contains("_getProOf"));
    EXPECT_FALSE(unanswered.contains("createRole"));
}

TEST_F(PlayerOnline, SettlingOutlastsHandlersThatKeepAsking) {
    test::logIn(server);
    QString last;
    on("test_console", [&](const QVariantList& arguments) {
        last = arguments.first().toString();
        // Every answer below 50 characters causes another request, so one settle has to last
        // through the whole chain and not just the first answer.
        if (last.size() < 50)
            requests().base_console(last);
    });
    requests().base_console("");
    test::settle(server);
    EXPECT_EQ(last, QString(50, u'!'));
}

} // namespace
