/*
 * Compares the bytes that client requests put on the connection with literal hex, and checks the
 * cases in which nothing may go out. Each expectError stands before the call that reports the
 * error. After a refused request, expectNothingSentOrPending sends a small known one, whose bytes
 * must come out alone. The last test replaces methods and codecs through patch slots instead.
 */
#include "defs/EntityCallHallBase.h"
#include "defs/EntityDef.h"
#include "defs/PlayerFixture.h"

using namespace Veltor;
using test::hex;

namespace {

class Request : public test::PlayerFixture {
protected:
    /// Nothing of an earlier request has gone out, or goes out with the next.
    void expectNothingSentOrPending() {
        // A remainder of an earlier request would show up beside these bytes. The length 0800 is
        // 8: four bytes of e9030000, two zeros and the method id 3.
        player.baseEntityCall->choujiang_1();
        EXPECT_EQ(takeSent(), hex("2e01 0800 e9030000 0000 0300"));
    }
};

TEST_F(Request, IsDroppedOnTheLoginServerWithoutAModuleAndWithoutAConnection) {
    test::expectError("Hall::newCall: entity-module(Hall)");
    EntityBaseEntityCall_HallBase(7, "Hall").yunshu_take({}, 1);

    test::expectError("Account::newCall(getYueKa), currserver=!loginapp");
    // Put back right after the call, because the check that follows has to be able to send.
    app->currserver = VeltorApp::loginServer;
    player.baseEntityCall->getYueKa();
    app->currserver = VeltorApp::baseServer;
    expectNothingSentOrPending();

    test::expectError("Bundle::send: networkInterface invalid!");
    connection->isOpen = false;
    player.baseEntityCall->use_bag(5, 0, 131, 0, 0, 3, 1);
    connection->isOpen = true;
    expectNothingSentOrPending();
}

TEST_F(Request, WithATextTooLongForAStreamIsNotSent) {
    player.baseEntityCall->getfulima(QString(5836, 'x'));
    // The 16 bytes are the 12 of a request without arguments and 4 for the length of the text. One
    // character more is already refused.
    EXPECT_EQ(takeSent().size(), 16 + 5836);

    test::expectError("not sent");
    player.baseEntityCall->createRole(QString(5837, 'x'), 1, 2, 3, 4, 5);
    player.baseEntityCall->setProOf(1, QString(5840, 'x'), 2);
    expectNothingSentOrPending();
}

TEST_F(Request, WritesRecordsAndListsByTheCodecsThatTheDefinitionsHoldForThem) {
    player.baseEntityCall->setchuzhan({7}, {1, 2});
    // 1800 is 24: eight bytes up to the method id, a count of 1 with its element 7, and the two
    // fields of the record.
    EXPECT_EQ(takeSent(), hex("2e01 1800 e9030000 0000 2100 01000000 07000000 01000000 02000000"));

    // A list of INT32s under another type id is another type.
    test::expectError("in place of the codec of AnonymousArray_81");
    EntityDef::id2datatypes[81] = EntityDef::id2datatypes.at(57);
    player.baseEntityCall->setchuzhan({7}, {1, 2});
    test::expectError("in place of the codec of AnonymousArray_83");
    // A missing codec is reported in the same way as a wrong one.
    EntityDef::id2datatypes.erase(83);
    player.baseEntityCall->mythzb_ronghe({}, {}, {});
    expectNothingSentOrPending();
}

TEST_F(Request, ByNameSendsBasicValuesButNoRecordOrListPresentOrAbsent) {
    player.baseCall("test_changeName", {2.5, "a"});
    // 2.5 goes out as the 8-byte integer 2, without its fraction.
    EXPECT_EQ(takeSent(), hex("2e01 1500 e9030000 0000 1f00 0200000000000000 01000000 61"));

    test::expectError("args is error(arg0: Veltor.DATATYPE_mythzb)");
    player.baseCall("mythzb_lock", {QVariant::fromValue(mythzb{}), 1});
    test::expectError("args is error(arg1: Veltor.DATATYPE_AnonymousArray_89)");
    // The type comes from the definition, so even an empty QVariant is named as the list that it
    // should have been.
    player.baseCall("yunshu_select", {1, QVariant()});
    expectNothingSentOrPending();
}

TEST_F(Request, RowsCarryPatchSlotsUnderTheirOwnNames) {
    QVariantList seen;
    const auto record = [&](const QVariantList& arguments) {
        seen.append(arguments.last());
        return QVariant();
    };
    base::patch::install("Veltor::EntityBaseEntityCall_AccountBase::gxBuyOf", record);
    // The slot runs in place of the method, so nothing is sent.
    player.baseEntityCall->gxBuyOf(100, 2);
    expectNothingSentOrPending();

    base::patch::install("Veltor::AccountBase::onJinqianChanged", record);
    player.jinqian = 7;
    update(hex("00 27 09000000"));
    // 2 is the last argument of gxBuyOf; 7 is what jinqian held before the update to 9, so the
    // slot is handed the old value.
    EXPECT_EQ(seen, (QVariantList{2, 7}));

    base::patch::install("Veltor::DATATYPE_mythzb::createFromStreamEx", [](const QVariantList&) {
        return QVariantMap{{"type", 4}};
    });
    // No value follows the property id, because the slot stands in for the reading.
    update(hex("00 0a"));
    EXPECT_EQ(player.baihu.type, 4);

    // A list inside a record has no codec, but a slot all the same; this one reads nothing.
    base::patch::install("Veltor::DATATYPE_bd::DATATYPE__bd_jdskills_ArrayType_ChildArray::createFromStreamEx",
                         [](const QVariantList&) { return QVariantList{9}; });
    // 188 bytes come before the count of jdskills and 104 after it; the 4 bytes of the count
    // itself are left out.
    call(hex("00 1b") + QByteArray(188 + 104, 0));
    EXPECT_EQ(player.bds.at(0).jdskills, std::vector{9});
    EXPECT_EQ(base::patch::names().filter("_ArrayType_ChildArray::").size(), 2 * 11);
}

} // namespace
