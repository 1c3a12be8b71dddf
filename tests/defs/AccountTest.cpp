/*
 * Feeds hand-built messages and direct calls to an Account player and checks its fields, events
 * and log lines. Property bytes go through update() into onUpdatePropertys, call bytes through
 * call() into onRemoteMethodCall, and both are decoded with the shared tables of EntityDef, which
 * some tests alter first. The fixture records events in place of the bus, and takeEvents() empties
 * that record, so a later check sees just what came after it. Setters and lookups called directly
 * skip the decoding.
 */
#include "defs/EntityDef.h"
#include "defs/PlayerFixture.h"
#include "net/events/Event.h"

using namespace Veltor;
using test::hex;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Player = test::PlayerFixture;

// An update is a zero byte, the property's alias and its little-endian value. Here 0x29 is alias
// 41, the level, and 05000000 is 5.
const QByteArray levelFive = hex("00 29 05000000");
const QByteArray moneyNine = hex("00 27 09000000");

// Five properties give four events, because jinqian is stored without firing one. The level_exp
// arrives as 0 and still fires.
TEST_F(Player, PropertiesFireTheirEventsInStreamOrderChangedOrNot) {
    // zhanbei_jinqian_time, jinqian, level, level_exp, neizheng_zhanbei_isuse
    update(hex("00 56 01000000") + moneyNine + levelFive + hex("00 2a 00000000  00 32 01000000"));
    EXPECT_THAT(events, ElementsAre("onZhanbei_jinqian_levelChanged", "onPropertiesChanged", "onPropertiesChanged",
                                    "onNeizheng_qianghua_isuseChanged"));
    EXPECT_EQ(player.jinqian, 9);
}

// The handler runs in the middle of the update. The level comes first in the stream, so it is
// already 5 while jinqian is still 0, and jinqian fires no event that could overwrite what was
// seen.
TEST_F(Player, AHandlerSeesItsOwnPropertyButNotTheNext) {
    // The fixture's patch stands in for fireOut, so while it is installed no registered handler
    // would run.
    base::patch::removeAll();
    QObject listener;
    std::vector<int> seen;
    const auto look = [&](const QVariantList&) {
        seen = {player.level, player.jinqian};
        return QVariant();
    };
    Event::registerOut("onPropertiesChanged", base::Callable{look, &listener});
    update(levelFive + moneyNine);
    EXPECT_THAT(seen, ElementsAre(5, 0));
}

// The level that arrives before initialisation is stored silently, and its event is not made up
// for by __init__, which fires Accountinit alone. The replay then fires events for the properties
// whether or not an update touched them.
TEST_F(Player, IsSilentUntilInitialisedAndThenReplaysInNameOrder) {
    player.inited = false;
    update(levelFive);
    player.__init__();
    EXPECT_EQ(player.level, 5);
    EXPECT_THAT(takeEvents(), ElementsAre("Accountinit"));

    player.inited = true;
    player.callPropertysSetMethods();
    ASSERT_EQ(events.size(), 58);
    EXPECT_EQ(events.count("onPropertiesChanged"), 14);
    // The third to sixth events show VIP ahead of Ads, so the order is not the alphabetical order
    // of the event names.
    EXPECT_THAT(takeEvents().mid(2, 4), ElementsAre("onStar5ZhiliJLClickChanged", "onVIP_giftChanged",
                                                    "onAdsClickChanged", "onPropertiesChanged"));

    // The app's entity_id is still 1001, so this entity is no longer the app's own player and its
    // __init__ announces nothing.
    player.id = 7;
    player.__init__();
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Player, TheReplayGoesByAliasInNameOrderAndAMissingAliasThrows) {
    // As base properties, the position and the direction are replayed outside the world too, and show where they fall.
    const auto& properties = EntityDef::moduledefs.at("Account")->idpropertys;
    // Alias 1 is the position and alias 2 the direction.
    for (const quint16 alias : {1, 2})
        properties.at(alias)->properFlags = Property::ED_FLAG_BASE_AND_CLIENT;
    // The patched hooks write their own names into the event record, which places them among the
    // events that the replay fires around them.
    for (const char* hook : {"onDirectionChanged", "onPositionChanged"})
        base::patch::install(QString("Veltor::Entity::") + hook, [this, hook](const QVariantList&) {
            events.append(hook);
            return QVariant();
        });
    player.callPropertysSetMethods();
    const auto around = [&](const char* hook) { return events.mid(events.indexOf(hook) - 1, 3); };
    EXPECT_THAT(around("onDirectionChanged"),
                ElementsAre("onCurentZhanyiChanged", "onDirectionChanged", "onFuhuaState_1Changed"));
    EXPECT_THAT(around("onPositionChanged"),
                ElementsAre("onPropertiesChanged", "onPositionChanged", "onQianghua_liangshi_levelChanged"));

    // Alias 41 is the level. The replay looks it up in idpropertys, so an entry missing there
    // stops it even though the property is still known by name.
    EntityDef::moduledefs.at("Account")->idpropertys.erase(41);
    EXPECT_THROW(player.callPropertysSetMethods(), base::Error);
}

// Each message is delivered twice, first with intact definitions to show that it decodes, then
// with broken ones. The second delivery must throw before it assigns a field or fires an event.
TEST_F(Player, RecordsAndListsAreReadOnlyByTheCodecsThatTheDefinitionsHoldForThem) {
    // The record is twelve INT32s: two plain numbers and five pairs, 2 + 5 × 2 = 12.
    const QByteArray beast = hex("00 0a") + test::int32Run(1, 12);
    const QByteArray targets = hex("00 25 01000000 05000000");
    // The 00 after the name ends that string; then come a count of 1 and the element 5.
    const QByteArray intsCall = hex("00 09") + "jingjiTargeted" + hex("00 01000000 05000000");
    auto& codecs = EntityDef::id2datatypes;
    // The arguments are looked up at each use, because reset() puts a new module in the table and
    // a kept reference would belong to the old one.
    const auto intsArguments = []() -> auto& {
        return EntityDef::moduledefs.at("Account")->idmethods.at(9)->args;
    };
    // A list of INT32s under another type id is another type.
    const struct {
        std::function<void()> breakDefinitions;
        QByteArray message;
        bool isCall;
    } cases[] = {
        {[&] { codecs[36] = codecs.at(24); }, beast, false},
        {[&] { codecs.erase(36); }, beast, false},
        {[&] { codecs[74] = codecs.at(57); }, targets, false},
        {[&] { intsArguments().at(1) = codecs.at(57); }, intsCall, true},
        {[&] { intsArguments().pop_back(); }, intsCall, true},
    };
    for (const auto& [breakDefinitions, message, isCall] : cases) {
        SCOPED_TRACE(message.toHex().toStdString());
        const auto deliver = [&] { isCall ? call(message) : update(message); };
        // This undoes the damage of the previous case; without it the first delivery would meet
        // tables that are still broken.
        EntityDef::reset();
        deliver();
        // The two fields are compared as one tuple, since a message fills either the beast or the
        // list, and one difference is enough.
        EXPECT_NE(std::tie(player.baihu, player.jingjiTargeted), std::tuple(mythzb(), std::vector<int>()));

        player.baihu = {};
        player.jingjiTargeted = {};
        takeEvents();
        breakDefinitions();
        EXPECT_THROW(deliver(), base::Error);
        EXPECT_EQ(player.baihu, mythzb());
        EXPECT_THAT(player.jingjiTargeted, IsEmpty());
        EXPECT_THAT(events, IsEmpty());
    }
}

// The player is initialised but not in the world, so its position is stored without an event. The
// walker has both flags set: its update fires set_position, and the replay then adds the direction
// and the position, in name order.
TEST_F(Player, PositionAndDirectionReportOnlyInTheWorld) {
    // The three little-endian floats are 1, 2 and 3.
    const QByteArray position = hex("00 01 0000803f 00000040 00004040");
    update(position + hex("00 03 07000000") + moneyNine);
    EXPECT_EQ(player.position, (Vector3{1, 2, 3}));
    EXPECT_EQ(player.jinqian, 9);
    EXPECT_THAT(events, IsEmpty());

    const auto walker = EntityDef::moduledefs.at("Account")->createEntity(7);
    walker->inited = walker->inWorld = true;
    MemoryStream stream(position);
    walker->onUpdatePropertys(stream);
    walker->callPropertysSetMethods();
    EXPECT_THAT(events, ElementsAre("set_position", "set_direction", "set_position"));
}

// A first byte other than 0 does not address the player's own properties or methods. With 0x5f the
// rest of the update is left unread, so the level stays 1, while 0x60 throws.
TEST_F(Player, AComponentEndsAMessageSilentlyAndAnUnknownIdThrows) {
    update(hex("5f ff") + levelFive);
    call(hex("01 21 03000000"));
    EXPECT_THROW(update(hex("60 29 05000000")), base::Error);
    // What precedes the unknown id is already applied when the error comes: jinqian keeps its 9,
    // and the level after it is never read.
    EXPECT_THROW(update(moneyNine + hex("00 60") + levelFive), base::Error);
    EXPECT_THROW(call(hex("00 27")), base::Error);
    EXPECT_EQ(player.jinqian, 9);
    EXPECT_EQ(player.level, 1);
    EXPECT_THAT(events, IsEmpty());
}

// The switch concerns property ids. In the update both ids take two bytes, 0000 and 2900; in the
// call the first one widens as well, but the method id 0x21 stays a single byte.
TEST_F(Player, IdsWidenWhereTheModuleUsesNoAliases) {
    EntityDef::moduledefs.at("Account")->usePropertyDescrAlias = false;
    update(hex("0000 2900 05000000"));
    call(hex("0000 21 03000000"));
    EXPECT_THAT(events, ElementsAre("onPropertiesChanged", "onshowplayerplane"));
}

// The meta-object lists properties in the order of their declaration, so moving, adding or
// renaming a writable one changes this string. Starting at propertyOffset() leaves out the
// inherited ones.
TEST(PlayerState, ScriptsSeeTheFieldsInTheirOrder) {
    QStringList fields;
    const QMetaObject& meta = Account::staticMetaObject;
    for (int index = meta.propertyOffset(); index < meta.propertyCount(); ++index) {
        if (meta.property(index).isWritable())
            fields << meta.property(index).name();
    }
    EXPECT_EQ(fields.join(' '),
              "armygroup_1_bings_one armygroup_1_bings_two armygroup_2_bings_one "
              "armygroup_2_bings_two armygroup_3_bings_one armygroup_3_bings_two jiansheMissions "
              "yizhanMissions xunlianchangMissions bingbuMissions specialEvents mythzbs "
              "zhandouliRankings huangjinRankings baiyiRankings jingjiTargets jingjiRankings bagitems "
              "zbitems tiantanBds xunbaos hall_mails mails bds jlindex_dayRankings "
              "lastjlindex_dayRankings yunshus lottery_jingongdians yunshu_bings yunshu_detects "
              "weiwang_jls weiwang_bags quitgame_show dayrewards jlindex_days yuanZheng_process "
              "yuanZheng_bings wufang_bings difang_bings");
}

// The second general with index 4 keeps its place and level, because the search stops at the first
// match. Index 6 matches none and goes to the end. Replacing and appending fire the same event.
TEST_F(Player, OneGeneralReplacesTheFirstOfHisNumberOrIsAppended) {
    player.onUpgdate_bds({{.index = 4}, {.index = 5}, {.index = 4}});
    player.onbdUpgdate({.index = 4, .level = 9});
    player.onbdUpgdate({.index = 6});
    EXPECT_EQ(player.bds, (std::vector<bd>{{.index = 4, .level = 9}, {.index = 5}, {.index = 4}, {.index = 6}}));
    EXPECT_THAT(events, ElementsAre("onBdsChanged", "onbdUpgdate", "onbdUpgdate"));
    EXPECT_EQ(player.getBDof(4)->level, 9);
    // A missing general makes this expression throw, whereas the overload that takes a QVariant
    // answers with an invalid one.
    EXPECT_ANY_THROW(player.getBDof(7)->level++);
    EXPECT_FALSE(player.getBDof(QVariant(7)).isValid());
}

// Both places fit blocks of three slots per troop: 3 × 1 + 1 = 4 for onDaodunbing_2Changed and 3 ×
// 3 + 2 = 11 for the third Gongbing. A name with _emeny goes to difang_bings, so the 8 does not
// show up in allbing_chuzhan().
TEST_F(Player, BattleSlotsAreFoundByTheirNames) {
    player.onBattleBingsUpdate("onGongbing_3_emenyChanged", {.index = 8});
    player.onBattleBingsUpdate("onDaodunbing_2Changed", {.index = 9});
    EXPECT_EQ(player.difang_bings.at(11).index, 8);
    EXPECT_THAT(player.allbing_chuzhan(), ElementsAre(0, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(events, ElementsAre("onGongbing_3_emenyChanged", "onDaodunbing_2Changed"));
    EXPECT_EQ(player.getBDbyname("onGongbing_3_emenyChanged").index, 8);
    // The lookup throws on an unknown name, while onBattleBingsUpdate logs it and goes on.
    EXPECT_THROW(player.getBDbyname("onGongbing_4Changed"), base::Error);
}

TEST_F(Player, ANamedSetterReachesPropertiesTooAndFiresOnlyItsOwnEvent) {
    player.onUpgdate_unicode("playername", "关羽");
    EXPECT_EQ(player.playername, "关羽");
    EXPECT_EQ(eventArguments, (QVariantList{"playername", "关羽"}));
    player.onUpgdate_zhandouliRankings("huangjinRankings", {});
    // The previous event had two arguments, so the empty list shows that this setter fired anew
    // and passes none.
    EXPECT_THAT(eventArguments, IsEmpty());
    player.onUpgdate_ints("jingjiTargeted", {1001, 3});
    player.onUpgdate_v4("jiansheMissions", {{.missionID = 4}});
    player.onUpgdate_unicode("quitgame_show", "维护");
    EXPECT_THAT(events, ElementsAre("onUpgdate_unicode", "onUpgdate_zhandouliRankings", "onUpgdate_ints",
                                    "onUpgdate_v4", "onUpgdate_unicode"));
    EXPECT_THAT(player.jingjiTargeted, ElementsAre(1001, 3));
    EXPECT_EQ(player.jiansheMissions.at(0).missionID, 4);
    EXPECT_EQ(player.quitgame_show, "维护");
}

TEST_F(Player, AnArmyGroupGoesByEitherOfItsNames) {
    for (const QString name : {"armygroup_3", "armygroup_3_bings"}) {
        // The name's length, 11 or 17, makes the data differ between the passes, so the second
        // cannot succeed on what the first left behind.
        const v2 positions{static_cast<int>(name.size()), 1};
        player.onUpgdate_jingjibd(name, {{.index = positions.index}}, positions);
        EXPECT_EQ(player.army_bings_one_Of(3).at(0).index, positions.index);
        EXPECT_EQ(player.army_bings_two_Of(3), positions);
        // The event carries the name as the caller gave it, not one common form.
        EXPECT_EQ(eventArguments.at(0), name);
    }
    EXPECT_THROW(player.army_bings_one_Of(0), base::Error);
    EXPECT_THROW(player.army_bings_two_Of(4), base::Error);
}

// A name counts as unknown also when the field exists but is out of the setter's reach, like
// className, or holds another type, like bds for a list of integers.
TEST_F(Player, ACallThatNamesNothingIsLoggedAndIgnored) {
    for (const char* name : {"names", "className", "bds", "armygroup_4", "onQibing_0Changed"})
        test::expectError(QString("unknown name \"%1\"").arg(name));
    // The argument after the name is a list of two zero-terminated strings, "a" and an empty one.
    call(hex("00 10") + "names" + hex("00 02000000 6100 00"));
    player.onUpgdate_unicode("className", "Hall");
    player.onUpgdate_ints("bds", {1});
    player.onUpgdate_jingjibd("armygroup_4", {}, {});
    player.onBattleBingsUpdate("onQibing_0Changed", {});
    EXPECT_EQ(player.className, "Account");
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Player, TextsReachTheNoticesOnceThereAreAny) {
    struct Notices : PlayerNotices {
        void addBattleText(const QString& text) override { lines << "log " + text; }
        void broadcast(const QString& text) override { lines << "line " + text; }
        void showToast(const QString& text) override { lines << "toast " + text; }
        void showSecondToast(const QString& text) override { lines << "second " + text; }
        QStringList lines;
    };
    // No notices are set yet, so this text is dropped without an error and must not turn up in the
    // lines below.
    player.show("lost");
    const auto notices = std::make_shared<Notices>();
    Account::notices = notices;
    for (const char* alias : {"0001", "0002", "0024", "0025"})
        call(hex(alias) + hex("01000000 61"));
    EXPECT_THAT(notices->lines, ElementsAre("log a", "line a", "toast a", "second a"));

    player.test_console("an answer");
    // The record holds this one event, so the four text calls before it reached the notices
    // without firing any.
    EXPECT_THAT(events, ElementsAre("test_console"));
    EXPECT_TRUE(test::wasLogged("an answer"));

    // A toast that cannot be drawn is no fault of the message, which must not end the connection.
    struct BrokenNotices : Notices {
        void showToast(const QString&) override { throw base::Error("no room for a toast"); }
    };
    Account::notices = std::make_shared<BrokenNotices>();
    test::expectError("PlayerNotices: no room for a toast");
    EXPECT_NO_THROW(call(hex("0024 01000000 61")));
}

// The duties are bits that add up, and busyOf gives the place of the lowest one, counted from 1.
// General 4 has 16 + 32 = 48, whose lowest bit is the fifth, hence 5.
TEST_F(Player, DutiesAddUpAndPositionWordsAreNoGenerals) {
    player.wufang_bings[3].index = 1;
    player.xunlianchangMissions = {{.missioner = 1}};
    player.bingbuMissions = {{.missioner = 2}};
    player.yizhanMissions = {{.missioner = 3}};
    // Entries 0 to 11 hold generals and the last two do not. The 4 at entry 11 counts, the 33 at
    // entry 12 does not, nor does the 33 at entry 13 of the next list.
    player.yunshu_bings = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 33, 0};
    player.yuanZheng_bings = {4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33};
    const int expected[][3] = {{1, 3, 1}, {2, 4, 3}, {3, 8, 4}, {4, 48, 5}, {5, 32, 6}, {33, 0, 0}};
    for (const auto& [general, duties, firstDuty] : expected) {
        EXPECT_EQ(player.isbusyOf(general), duties) << general;
        EXPECT_EQ(player.busyOf(general), firstDuty) << general;
    }
}

TEST_F(Player, BeastSlotsOpenEveryTenLevelsFromThirty) {
    player.baihu.type = 2;
    // The counts follow level / 10 - 2, held between 0 and 5: 45 gives 2, 70 gives 5, and 99 would
    // give 7 but stays at 5.
    for (const auto& [level, count] : {std::pair{-5, 0}, {29, 0}, {30, 1}, {45, 2}, {70, 5}, {99, 5}}) {
        player.level = level;
        EXPECT_EQ(std::ssize(player.playermythzbs()), count) << level;
    }
    EXPECT_EQ(player.playermythzbs().at(1).type, 2);
}

TEST_F(Player, CountsStacksEventsAndSkillLevels) {
    player.bagitems = {{.index = 7, .num = 2}, {.index = 7, .index_3 = 1, .num = 4}, {.index = 7, .num = 8}};
    // All three numbers must match, so the stack with index_3 = 1 is passed over: 2 + 8 = 10.
    EXPECT_EQ(player.bag_numOf(7, 0, 0), 10);

    player.specialEvents = {{.time = 0}, {.time = 1}};
    EXPECT_EQ(player.specialEventsTimes(), 1);

    // The limit depends on the stage: 99 is too low in st3 and 149 in st7, while 100 in st6 and
    // 150 in st8 suffice. Stages without a skill do not hold general 1 back.
    player.bds = {{.index = 1, .st6 = {.level = 100, .num = 1}, .st8 = {.level = 150, .num = 1}},
                  {.index = 2, .st3 = {.level = 99, .num = 1}},
                  {.index = 3, .st7 = {.level = 149, .num = 1}}};
    EXPECT_TRUE(player.ismaxlevel(1));
    EXPECT_FALSE(player.ismaxlevel(2));
    EXPECT_FALSE(player.ismaxlevel(3));
    EXPECT_THROW(player.ismaxlevel(4), base::Error);
}

} // namespace
