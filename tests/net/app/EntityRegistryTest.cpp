#include "base/Patch.h"
#include "defs/Account.h"
#include "net/app/AppFixture.h"

namespace {

using namespace Veltor;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

/// Property 11 is the silver, `baiyi`, and property 15 the current campaign.
class EntityRegistry : public test::AppFixture {
protected:
    int silverOf(qint32 id) const { return dynamic_cast<Account&>(entity(id)).baiyi; }
};

TEST_F(EntityRegistry, TheFirstEarlyUpdateIsAppliedSilentlyBeforeThePlayerIsAnnounced) {
    listenTo({"Accountinit", "onCurentZhanyiChanged"});
    push(511, "07000000 000b 05000000 000f 09000000");
    test::expectError("Veltor::Client_onUpdatePropertys: entity(7) not found!");
    push(511, "07000000 000b 06000000");
    EXPECT_EQ(app->player(), nullptr);

    on("Accountinit", [&] {
        EXPECT_EQ(silverOf(playerId), 5);
        EXPECT_FALSE(app->player()->inited);
    });
    createPlayer();
    EXPECT_EQ(heard(), "Accountinit() onCurentZhanyiChanged()");
    EXPECT_THAT(app->_bufferedCreateEntityMessages, IsEmpty());

    push(504, hex("0100000000000000 07000000") + string("Account"));
    EXPECT_EQ(heard(), "") << "a repeated announcement runs no hook";
    EXPECT_EQ(app->entity_uuid, 1U);
}

TEST_F(EntityRegistry, TheHooksOfANewEntityCanBeLeftOut) {
    restart({.isOnInitCallPropertysSetMethods = false});
    listenTo({"onCurentZhanyiChanged"});
    createPlayer();
    EXPECT_EQ(heard(), "");
    EXPECT_TRUE(app->player()->inited);
}

TEST_F(EntityRegistry, PushesThatNameNothingKnownAreLoggedAndDropped) {
    const struct {
        quint16 id;
        QByteArray body;
        const char* error;
    } cases[] = {
        {506, hex("09000000 0001"), "Client_onRemoteMethodCall: entity(9) not found!"},
        {10, hex("00 0001"), "Client_onRemoteMethodCall: entity(0) not found!"},
        {507, hex("09000000 01"), "Client_onEntityEnterWorld: entity(9) not found!"},
        {507, hex("09000000 02"), "Client_onEntityEnterWorld: not found module(2)!"},
        {508, hex("09000000"), "Client_onEntityLeaveWorld: entity(9) not found!"},
        {509, hex("09000000 01000000"), "Client_onEntityEnterSpace: entity(9) not found!"},
        {510, hex("09000000"), "Client_onEntityLeaveSpace: entity(9) not found!"},
        {524, hex("09000000 01"), "Client_onControlEntity: entity(9) not found!"},
        {512, hex("09000000"), "Client_onEntityDestroyed: entity(9) not found!"},
        {12, hex("09000000"), "Client_onSetEntityPosAndDir: entity(9) not found!"},
        {16, hex("00"), "Client_onUpdateData: entity(0) not found!"},
        {44, hex("00 40"), "_updateVolatileData: entity(0) not found!"},
        {504, hex("0000000000000000 09000000") + string("Hall"), "Client_onCreatedProxies: not found module(Hall)!"},
    };
    for (const auto& [id, body, error] : cases) {
        test::expectError(error);
        push(id, body);
    }
    EXPECT_THAT(app->entities, IsEmpty());
}

TEST_F(EntityRegistry, AliasesFollowTheOrderInWhichEntitiesEnteredTheWorld) {
    createPlayerInWorld();
    for (const quint8 id : {20, 21, 22})
        createOther(id);
    push(11, "02 000b 01000000");
    EXPECT_EQ(silverOf(22), 1);

    push(9, "00");
    push(512, "15000000");
    EXPECT_THAT(app->_entityIDAliasIDList, ElementsAre(21, 22)) << "leaving frees an alias, destruction does not";
    push(11, "01 000b 02000000");
    EXPECT_EQ(silverOf(22), 2);

    app->_entityIDAliasIDList.resize(256);
    push(11, "16000000 000b 03000000");
    EXPECT_EQ(silverOf(22), 3);

    restart({.useAliasEntityID = false});
    createPlayer();
    push(11, "07000000 000b 04000000");
    EXPECT_EQ(silverOf(playerId), 4);
}

TEST_F(EntityRegistry, AnEarlyUpdateOfAnySizeIsKeptWhenItNamesItsEntityByAlias) {
    createPlayerInWorld();
    app->_entityIDAliasIDList = {20};
    push(11, hex("00") + hex("000b 01000000").repeated(2000) + hex("000b 02000000"));
    push(507, "14000000 01 00");
    EXPECT_EQ(silverOf(20), 2);
    EXPECT_TRUE(entity(20).inWorld);
    EXPECT_FALSE(entity(20).isOnGround);
}

TEST_F(EntityRegistry, AnEarlyUpdateIsReplayedAsAPlainUpdateAndKeptUntilItIsApplied) {
    createPlayerInWorld();
    app->_entityIDAliasIDList = {20};
    push(11, "00 000b 01000000");
    QStringList replayed;
    base::patch::install("Veltor::VeltorApp::Client_onUpdatePropertys", [&](const QVariantList& values) {
        replayed += base::fromVariant<MemoryStream*>(values[1])->getbuffer().toHex();
        return QVariant();
    });
    push(507, "14000000 01");
    base::patch::removeAll();
    EXPECT_THAT(replayed, ElementsAre("14000000000b01000000"));

    app->reset();
    push(511, "07000000 000b 0100");
    EXPECT_ANY_THROW(createPlayer()) << "the update is cut short";
    EXPECT_THAT(app->_bufferedCreateEntityMessages, ElementsAre(Key(playerId)));
}

TEST_F(EntityRegistry, ThePlayerEntersTheWorldAfterAPatchableClearing) {
    createPlayer();
    createOther(20);
    QVariantList clearings;
    base::patch::install("Veltor::VeltorApp::clearEntities", [&](const QVariantList& values) {
        clearings += values[1];
        return QVariant();
    });
    push(507, "07000000 01");
    base::patch::removeAll();
    EXPECT_EQ(clearings, QVariantList{false});
    EXPECT_TRUE(app->player()->inWorld);
}

TEST_F(EntityRegistry, OthersGoWhenThePlayerEntersOrLeaves) {
    createPlayer();
    createOther(20);
    listenTo({"onEnterWorld", "onLeaveWorld", "onEnterSpace", "onLeaveSpace", "set_position", "set_direction"});
    push(507, "07000000 01");
    EXPECT_EQ(heard(), "onLeaveWorld(#20) onEnterWorld(#7) set_direction(#7) set_position(#7)");
    EXPECT_THAT(app->_entityIDAliasIDList, IsEmpty());

    createOther(21);
    push(507, "07000000 01");
    push(508, "07000000");
    EXPECT_EQ(heard(), "onEnterWorld(#21) set_direction(#21) set_position(#21) onLeaveWorld(#7) onLeaveWorld(#21)");
    EXPECT_THAT(app->entities, ElementsAre(Key(playerId)));
    EXPECT_EQ(app->player()->getCellEntityCall(), nullptr);

    push(509, "07000000 03000000");
    EXPECT_EQ(heard(), "onEnterSpace(#7) set_position(#7) set_direction(#7)");
    EXPECT_EQ(app->spaceID, 3U);
    createOther(22);
    push(510, "07000000");
    EXPECT_EQ(heard(), "onEnterWorld(#22) set_direction(#22) set_position(#22) onLeaveSpace(#7) onLeaveWorld(#22)");
    EXPECT_EQ(app->spaceID, 0U);
}

TEST_F(EntityRegistry, ADroppedEntityLeavesTheControlledListWhole) {
    createPlayerInWorld();
    listenTo({"onControlled", "onLoseControlledEntity"});
    push(524, "07000000 01");
    EXPECT_EQ(heard(), "onControlled(#7, true)");

    for (const quint16 farewell : {508, 512}) {
        createOther(20);
        for (const char* notice : {"14000000 01", "14000000 ff", "14000000 01", "14000000 00"})
            push(524, notice);
        EXPECT_EQ(app->_controlledEntities.size(), 2U);
        heard();
        push(farewell, "14000000");
        EXPECT_EQ(heard(), "onLoseControlledEntity(#20)");
        EXPECT_THAT(app->_controlledEntities, IsEmpty());
    }
}

TEST_F(EntityRegistry, AHandlerMayResetTheClientAtAnyEvent) {
    bool isArmed = false;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"onPropertiesChanged", [&] { push(511, "07000000 000b 01000000 000b 02000000"); }},
        {"onEnterWorld", [&] { createOther(30); }},
        {"onLeaveWorld", [&] { app->clearEntities(true); }},
        {"onLeaveWorld", [&] { push(508, "07000000"); }},
        {"onLeaveWorld", [&] { push(512, "07000000"); }},
        {"onLeaveWorld", [&] { push(65, hex("03000000") + string("k") + string("v")); }},
        {"onControlled", [&] { push(524, "14000000 01"); }},
        {"set_direction", [&] { push(61, "00 000000 0000 01"); }},
    };
    for (const auto& [event, cause] : cases) {
        SCOPED_TRACE(event);
        createPlayerInWorld();
        createOther(20);
        createOther(21);
        const std::weak_ptr<Entity> player = app->entities.at(playerId);
        on(event, [&] {
            if (std::exchange(isArmed, false))
                app->reset();
        });
        isArmed = true;
        cause();
        EXPECT_THAT(app->entities, IsEmpty());
        EXPECT_EQ(app->spaceID, 0U);
        EXPECT_TRUE(player.expired());
    }
}

TEST_F(EntityRegistry, APlayerDroppedWhileItIsAnnouncedFiresNothingMore) {
    listenTo({"onCurentZhanyiChanged"});
    on("Accountinit", [&] { app->reset(); });
    createPlayer();
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(app->player(), nullptr);
}

} // namespace
