// Every shape of value against literal bytes, in both directions: the stand-in shares the client's codecs, so only
// these tables would show a mistake in them.

#include "defs/PlayerFixture.h"
#include "standin/PlayerCodec.h"

#include <QMetaProperty>

using namespace Veltor;
using test::hex;
using test::int32Run;

namespace {

using WireForm = test::PlayerFixture;

// Wraps each value under its own C++ type, which records and typed vectors need. Plain braces
// serve in the rows whose values QVariant can be built from directly, such as ints and texts.
template <class... Values>
QVariantList values(const Values&... each) {
    return {QVariant::fromValue(each)...};
}

struct Case {
    QString name;
    // The arguments in their order; a property row holds a single value.
    QVariantList values;
    // For a request these start at the method id; for a property or a server call they are what
    // update or call is given.
    QByteArray bytes;
};

// Designated initialisers, so that a field out of its place does not compile.
const mythzb beast{
    .type = 1, .mode = 2, .pro1 = {3, 4}, .pro2 = {5, 6}, .pro3 = {7, 8}, .pro4 = {9, 10}, .pro5 = {11, 12}};
// The fields count up without a gap, so two that trade places change the bytes. int32Run takes the
// first and the last number: 1 to 12 makes 48 bytes.
const QByteArray beastBytes = int32Run(1, 12);

// Numbered from 1 to 35 in the order of the bytes, straight through the nested records and the
// list. Fields that are not named here stay zero.
const bd general{.index = 1,
                 .level = 2,
                 .exp = 3,
                 .maxStar = 4,
                 .attack = 5,
                 .attack_total = 6,
                 .defend = 7,
                 .defend_total = 8,
                 .bing = 9,
                 .bing_total = 10,
                 .speed = 11,
                 .st3 = {.index = 12, .level = 13, .exp = 14, ._exp = 15, .num = 16, .skillid = 17},
                 .st8 = {18, 19, 20, 21, 22, 23},
                 .jdskills = {24, 25},
                 .zbw = {.index = 26, .index_2 = 27, .index_3 = 28, .level_Qianghua = 29},
                 .jlzq = {30, 31, 32, 33},
                 .state = 34,
                 .dirty = 35};
// The unnamed fields are the zeros: 96 bytes between st3 and st8, 64 between zbw and jlzq. The 2
// is the count of jdskills, so 24 to 29 is its two entries and then the four fields of zbw. That
// makes 304 bytes, or 296 for a general without jdskills.
const QByteArray generalBytes = int32Run(1, 17) + QByteArray(4 * 24, 0) + int32Run(18, 23) + hex("02000000") +
                                int32Run(24, 29) + QByteArray(4 * 16, 0) + int32Run(30, 35);

const mail letter{.title = "关", .content = "ab", .funcName = "", .valibDate = 1, .data = 2};
// The number before a text counts its UTF-8 bytes, not its characters: the single character of
// title takes 3.
const QByteArray letterBytes = hex("03000000 e585b3  02000000 6162  00000000") + int32Run(1, 2);

const jingjibd fighter{.index = 1, .level = 2, .maxStar = 3, .zbw = {4, 5, 6, 7}, .jlzq = {8, 9, 10, 11}};
// 1 to 7 runs on from maxStar into the four fields of zbw. The 64 zero bytes are the unset fields
// between zbw and jlzq.
const QByteArray fighterBytes = int32Run(1, 7) + QByteArray(4 * 16, 0) + int32Run(8, 11);

const yunshujuntuan escort{.juntuan = {.roleId = 9,
                                       .name = "a",
                                       .level = 1,
                                       .neizheng = 2,
                                       .junshi = 3,
                                       .data_1 = {4, 5},
                                       .data_2 = {6, 7},
                                       .data_3 = {8, 9},
                                       .bdindexs = {7},
                                       .mythzbs = {beast},
                                       .bds_2 = {fighter},
                                       .jdskill_3s = {{.sbdindex = 5, .dbdindexs = {6}, .skillid = 7}}},
                           .roleId = 8,
                           .level = 9};
// An empty list still writes its count, hence the zero words around bds_2. The last run crosses
// three levels: 6 is the entry of dbdindexs, 7 is skillid, and 8 and 9 are the roleId and level of
// the outer record. Nested records add no bytes of their own; only lists and texts have a number
// in front.
const QByteArray escortBytes = hex("09000000 01000000 61") + int32Run(1, 9) + hex("01000000 07000000 01000000") +
                               beastBytes + hex("00000000 01000000") + fighterBytes +
                               hex("00000000 00000000 00000000 01000000 05000000 01000000") + int32Run(6, 9);

const yunshu convoy{.roleId = 9,
                    .name = "a",
                    .start = {.type = 1, .num = 2, .reward = 3},
                    .end = {4, 5, 6},
                    .level = 7,
                    .zhandouli = 8,
                    .time = 9,
                    .lueduodatas = {"关", ""}};
// 1 to 9 covers start, end, level, zhandouli and time. The 2 counts the texts in lueduodatas, and
// each of them then brings its own byte length.
const QByteArray convoyBytes = hex("09000000 01000000 61") + int32Run(1, 9) + hex("02000000 03000000 e585b3 00000000");

/// From the method id on.
const std::vector<Case> requests{
    {"choujiang_1", {}, hex("0300")},
    {"use_bag", {1, 2, 3, 4, 5, 6, -2}, hex("5100") + int32Run(1, 6) + hex("feffffff")},
    {"createRole", {"关羽", 1, 2, 3, 4, 5}, hex("1700 06000000 e585b3e7bebd") + int32Run(1, 5)},
    {"setProStringOf", values(quint64{0x8102030405060708}, QString("ab"), QString()),
     hex("7300 0807060504030281 616200 00")},
    {"_getProOf", {QByteArray(), "a"}, hex("6e00") + QByteArray(16, 0) + hex("6100")},
    {"setchuzhan", values(std::vector{1, -1}, v2{3, 4}), hex("2100 02000000 01000000 ffffffff") + int32Run(3, 4)},
    {"setJingji", values(std::vector{7}, std::vector<int>{}, std::vector{8}),
     hex("6500 01000000 07000000 00000000 01000000 08000000")},
    {"mythzb_ronghe", values(beast, mythzb{}, std::vector<v2>{{2, 3}}),
     hex("5f00") + beastBytes + QByteArray(48, 0) + int32Run(1, 3)},
    {"_handle_hall_mails", values(hall_mail{.senderID = 1, .receiveID = 2, .mail = letter}),
     hex("3a00") + int32Run(1, 2) + letterBytes},
    {"onfindyunshus", values(std::vector{convoy}, escort), hex("7f00 01000000") + convoyBytes + escortBytes},
};

// A signed -2 is feffffff, low byte first. The eight bytes of dbid all differ and the top bit is
// set, so a wrong byte order or a value cut to 32 bits shows.
const std::vector<Case> properties{
    {"level", {-2}, hex("00 29 feffffff")},
    {"dbid", values(quint64{0x8102030405060708}), hex("00 10 0807060504030281")},
    {"playername", {"关羽"}, hex("00 39 06000000 e585b3e7bebd")},
    {"zhuque", values(beast), hex("00 5f") + beastBytes},
    {"jingjiTargeted", values(std::vector{1, -1}), hex("00 25 02000000 01000000 ffffffff")},
};

/// A server call, and where its values must show: in a field of the player, or else in its event.
struct CallCase : Case {
    // The call must fire this event once and no other.
    QString event;
    // When set, only the last of the values is compared, with the content of this field. The name
    // that goes first in calls like onUpgdate_ints is then checked only through the field it leads
    // to.
    const char* field = nullptr;
};

// Where a list of one element starts a run, the leading 1 is its count: int32Run(1, 8) for
// onUpgdate_bagitems is a count of 1 and the fields 2 to 8. Texts come in two forms here: names of
// fields end with a zero byte, as after armygroup_2, while other texts have their byte length in
// front.
const std::vector<CallCase> serverCalls{
    {{"onshowplayerplane", {3}, hex("00 21 03000000")}, "onshowplayerplane"},
    {{"onRefeshNZJS", {1, 2, 3}, hex("00 04") + int32Run(1, 3)}, "onRefeshNZJS"},
    {{"oncomfirm_cancle_MSG", {"关", "a", 7}, hex("00 1e 03000000 e585b3 01000000 61 07000000")},
     "oncomfirm_cancle_MSG"},
    {{"onshowBDdetail", values(general, 4, std::vector{2}),
      hex("00 20") + generalBytes + hex("04000000") + int32Run(1, 2)},
     "onshowBDdetail"},
    {{"onUpgdate_jingjibd", values(QString("armygroup_2"), std::vector{fighter}, v2{5, 6}),
      hex("00 0c") + "armygroup_2" + hex("00 01000000") + fighterBytes + int32Run(5, 6)},
     "onUpgdate_jingjibd"},
    {{"onUpgdate_bds", values(std::vector{general, bd{}}), hex("00 06 02000000") + generalBytes + QByteArray(296, 0)},
     "onBdsChanged",
     "bds"},
    {{"onUpgdate_bagitems",
      values(std::vector<bagitem>{
          {.index = 2, .index_2 = 3, .index_3 = 4, .mode = 5, .num = 6, .state = 7, .valibtime = 8}}),
      hex("00 05") + int32Run(1, 8)},
     "onBagitemsChanged",
     "bagitems"},
    {{"onUpgdate_mails", values(std::vector{letter}), hex("00 0d 01000000") + letterBytes}, "onMailsChanged", "mails"},
    {{"onUpgdate_hall_mails", values(std::vector{hall_mail{.senderID = 1, .receiveID = 2, .mail = letter}}),
      hex("00 08 01000000") + int32Run(1, 2) + letterBytes},
     "on_hall_mailsChanged",
     "hall_mails"},
    {{"onUpgdate_ints", values(QString("dayrewards"), std::vector{1, -1}),
      hex("00 09") + "dayrewards" + hex("00 02000000 01000000 ffffffff")},
     "onUpgdate_ints",
     "dayrewards"},
    {{"onUpgdate_v3", values(QString("yunshu_detects"), std::vector<v3>{{.index = 1, .value = 2, .value2 = 3}}),
      hex("00 13") + "yunshu_detects" + hex("00 01000000") + int32Run(1, 3)},
     "onUpgdate_v3",
     "yunshu_detects"},
    {{"onUpgdate_unicode", values(QString("quitgame_show"), QString("关")),
      hex("00 12") + "quitgame_show" + hex("00 03000000 e585b3")},
     "onUpgdate_unicode",
     "quitgame_show"},
    {{"onUpgdate_yunshus", values(std::vector{convoy}), hex("00 18 01000000") + convoyBytes},
     "onUpgdate_yunshus",
     "yunshus"},
    {{"onUpgdate_v4",
      values(QString("specialEvents"),
             std::vector<timemission>{{.missionID = 2, .level = 3, .time = 4, .missioner = 5}}),
      hex("00 14") + "specialEvents" + hex("00") + int32Run(1, 5)},
     "onUpgdate_v4",
     "specialEvents"},
    {{"onUpgdate_zhandouliRankings",
      values(QString("baiyiRankings"),
             std::vector<zhandouliRanking>{{.rank = 2, .roleId = 3, .name = "a", .zhandouli = 4, .jifen = 5}}),
      hex("00 1a") + "baiyiRankings" + hex("00") + int32Run(1, 3) + hex("01000000 61") + int32Run(4, 5)},
     "onUpgdate_zhandouliRankings",
     "baiyiRankings"},
    {{"onUpgdate_jingjiRankings",
      values(QString("jingjiTargets"), std::vector<jingjiRanking>{{.roleId = 2, .name = "a", .group = 3, .score = 4}}),
      hex("00 0b") + "jingjiTargets" + hex("00") + int32Run(1, 2) + hex("01000000 61") + int32Run(3, 4)},
     "onUpgdate_jingjiRankings",
     "jingjiTargets"},
};

// Reads whatever the meta-object declares, inherited properties included, so two snapshots can be
// compared without a list of fields to keep up to date.
QVariantList stateOf(const Account& player) {
    QVariantList state;
    for (int i = 0; i < player.metaObject()->propertyCount(); ++i)
        state.append(player.metaObject()->property(i).read(&player));
    return state;
}

TEST_F(WireForm, Requests) {
    for (const auto& [name, arguments, bytes] : requests) {
        SCOPED_TRACE(qPrintable(name));
        // Called by name through the meta-object, so that one loop can serve methods with
        // different parameters.
        QObject* const proxy = player.baseEntityCall.get();
        base::invoke(proxy, base::findMethods(*proxy->metaObject(), name.toUtf8()).at(0), arguments);
        const QByteArray body = hex("e9030000 0000") + bytes;
        // The length counts the body alone, low byte first. For choujiang_1 that is 6 bytes of
        // prefix and 2 of method id, so 08 00.
        EXPECT_EQ(takeSent(), hex("2e01") + char(body.size() & 0xff) + char(body.size() >> 8) + body);

        // The reader expects the two bytes in front of the method id, but not the four before
        // those that a sent message also has.
        MemoryStream received(hex("0000") + bytes);
        const standin::Request request = standin::codec::readRequest(received);
        EXPECT_EQ(request.name, name);
        EXPECT_EQ(request.arguments, arguments);
        // length() is what is still unread, so zero means that the arguments used up the whole
        // message.
        EXPECT_EQ(received.length(), 0u);
    }
}

TEST_F(WireForm, Properties) {
    for (const auto& [name, value, bytes] : properties) {
        SCOPED_TRACE(qPrintable(name));
        update(bytes);
        EXPECT_EQ(player.property(qPrintable(name)), value.first());

        // Written from the row's value and not from the player's, so a mistake in reading does not
        // carry over into this half.
        MemoryStream pushed;
        standin::codec::writeProperty(pushed, name, value.first());
        EXPECT_EQ(pushed.getbuffer(), bytes);
    }
}

TEST_F(WireForm, ServerCalls) {
    for (const CallCase& row : serverCalls) {
        SCOPED_TRACE(qPrintable(row.name));
        // Reading has to stop at the last argument; what follows is ignored and must not cause an
        // error or a second event.
        call(row.bytes + "bytes behind the last argument");
        EXPECT_EQ(takeEvents(), QStringList{row.event});
        if (row.field)
            EXPECT_EQ(player.property(row.field), row.values.last());
        else
            EXPECT_EQ(eventArguments, row.values);

        MemoryStream pushed;
        standin::codec::writeServerCall(pushed, row.name, row.values);
        EXPECT_EQ(pushed.getbuffer(), row.bytes);
    }
}

TEST_F(WireForm, ABattleSlotAndAListOfTextsHaveFormsOfTheirOwn) {
    const QByteArray slot = hex("00 03") + "onQibing_2Changed" + hex("00") + generalBytes;
    call(slot);
    // The 2 in the name counts from one, so it leads to index 1. The name in the message is also
    // the event that fires, with the general as its only argument.
    EXPECT_EQ(player.wufang_bings.at(1), general);
    EXPECT_EQ(takeEvents(), QStringList{"onQibing_2Changed"});
    EXPECT_EQ(eventArguments, values(general));

    MemoryStream pushed;
    standin::codec::writeServerCall(pushed, "onBattleBingsUpdate", values(QString("onQibing_2Changed"), general));
    EXPECT_EQ(pushed.getbuffer(), slot);

    // The player has no list of texts, so only the stand-in's end shows this one.
    MemoryStream texts;
    // Texts in this list end with a zero byte and have no length in front, unlike those in
    // lueduodatas: after the count of 2, the text a is 61 00.
    standin::codec::writeServerCall(texts, "onUpgdate_strs", values(QString("names"), std::vector<QString>{"a", ""}));
    EXPECT_EQ(texts.getbuffer(), hex("00 10") + "names" + hex("00 02000000 6100 00"));
}

// Requires that a message is read to its end before a field is assigned or an event fired. A codec
// that stored its fields while reading would fail here.
TEST_F(WireForm, AMessageCutShortAnywhereChangesNothingAndFiresNothing) {
    const QVariantList before = stateOf(player);
    for (const Case& row : properties) {
        // Each size is a true prefix, down to one byte short of the whole. The empty message is
        // left out for properties but tried for server calls.
        for (qsizetype size = 1; size < row.bytes.size(); ++size)
            EXPECT_THROW(update(row.bytes.first(size)), base::Error) << qPrintable(row.name) << " at " << size;
    }
    for (const Case& row : serverCalls) {
        for (qsizetype size = 0; size < row.bytes.size(); ++size)
            EXPECT_THROW(call(row.bytes.first(size)), base::Error) << qPrintable(row.name) << " at " << size;
    }
    // Compared once after all the cuts, so a change left behind by one of them still shows here,
    // though not which one made it.
    EXPECT_EQ(stateOf(player), before);
    EXPECT_EQ(events, QStringList());
}

TEST_F(WireForm, AHugeCountIsRefusedBeforeAnyElementIsRead) {
    // Enough for several elements, so code that began to read them would leave fewer bytes behind.
    const QByteArray elements(4000, 0);
    // Each head ends right before the count of a list. The 188 zero bytes lead into a general as
    // far as its jdskills, so a list inside a record is covered as well.
    for (const QByteArray& head : {hex("00 06"), hex("00 1b") + QByteArray(188, 0), hex("00 24")}) {
        MemoryStream stream(head + hex("ffffffff") + elements);
        EXPECT_THROW(player.onRemoteMethodCall(stream), base::Error);
        // Just the count has been consumed when the error comes, so no room was filled and no
        // element read on the strength of it.
        EXPECT_EQ(stream.length(), elements.size());
    }
    EXPECT_EQ(events, QStringList());
}

TEST_F(WireForm, APushOfManyStreamsArrivesWhole) {
    // At 304 bytes each these come to 103,056 bytes, far beyond the 5836 characters that a single
    // request can carry.
    const std::vector generals(339, general);
    MemoryStream stream;
    standin::codec::writeServerCall(stream, "onUpgdate_bds", values(generals));
    player.onRemoteMethodCall(stream);
    EXPECT_EQ(player.bds, generals);
}

// Covers an unknown property, a number in place of a record, missing arguments and a text that is
// too long.
TEST(StandinCodec, RefusesWhatItCannotWriteAndLeavesTheStreamAlone) {
    MemoryStream stream;
    EXPECT_THROW(standin::codec::writeProperty(stream, "nothing", 1), base::Error);
    EXPECT_THROW(standin::codec::writeProperty(stream, "baihu", 1), base::Error);
    EXPECT_THROW(standin::codec::writeServerCall(stream, "show", {}), base::Error);
    EXPECT_THROW(standin::codec::writeServerCall(stream, "show", {QString(6000, 'x')}), base::Error);
    // One check for all four failures: even a writer that fails at a late argument must not leave
    // the start of a message in the stream.
    EXPECT_EQ(stream.length(), 0u);

    // The id reads as 20, low byte first, and belongs to no request.
    MemoryStream unassignedId(hex("0000 1400"));
    EXPECT_THROW(standin::codec::readRequest(unassignedId), base::Error);
}

} // namespace
