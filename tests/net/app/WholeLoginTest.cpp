#include "net/transport/NetworkInterfaceKCP.h"
#include "standin/ErrorCode.h"
#include "support/OnlineFixture.h"

#include <thread>

namespace {

using namespace std::chrono_literals;
using standin::Player;
using testing::ElementsAre;
using testing::IsEmpty;
using Veltor::VeltorArgs;

// One second more than the heartbeat tick of 30 set in args(): at 30.999 s no heartbeat has gone
// out yet, at 31 s it has.
constexpr auto heartbeatPeriod = 31s;

struct Wire {
    const char* name;
    bool isKcp;
    bool isFiltered;
};

// GoogleTest finds this function by the type of its argument and prints the name for a failing
// parameter instead of the bytes of the struct.
void PrintTo(const Wire& wire, std::ostream* out) {
    *out << wire.name;
}

/// The client against the stand-in, over one of the four kinds of connection.
class WholeLogin : public test::OnlineFixture, public testing::WithParamInterface<Wire> {
protected:
    WholeLogin() {
        restart(args());
        // Failure events are listened to as well, so an exact list of expected events also proves
        // that none of them came.
        listenTo({"onConnectionState", "onLoginBaseapp", "Accountinit", "onLoginFailed", "onLoginBaseappFailed",
                  "onVersionNotMatch", "onKicked", "onDisconnected", "onReloginBaseapp", "onReloginBaseappSuccessfully",
                  "onReloginBaseappFailed", "onCreateAccountResult"});
    }

    VeltorArgs args() const {
        VeltorArgs args = server.clientArgs();
        args.forceDisableUDP = !GetParam().isKcp;
        args.networkEncryptType =
            GetParam().isFiltered ? VeltorArgs::ENCRYPT_TYPE_BLOWFISH : VeltorArgs::ENCRYPT_TYPE_NONE;
        args.serverHeartbeatTick = 30;
        return args;
    }

    // Empties both lists after the login, so the test that follows sees only its own events and
    // messages.
    void logInUnheard() {
        test::logIn(server);
        heard();
        server.takeMessages();
    }

    /// Lets the client find out that the server has hung up, which over UDP only a missed heartbeat can tell it.
    void noticeTheLoss() {
        test::settle(server);
        if (GetParam().isKcp) {
            test::expectError("Receive appTick timeout!");
            // The first period sends a heartbeat that nobody answers. Only when the next one is
            // due does the client see the missing answer and give up, so one period is not enough.
            pass(heartbeatPeriod);
            pass(heartbeatPeriod);
        }
    }

    /// A request goes up and a push comes down.
    void expectTrafficBothWays() {
        account().baseEntityCall->getfulima("虎符");
        // Adding to the old value makes each call push a real change. A test can therefore call
        // this helper twice without the second check passing on a stale value.
        server.edit([](Player& player) { player.huangjin += 7; });
        test::settle(server);
        EXPECT_THAT(server.takeRequests(), ElementsAre(R"(getfulima("虎符"))"));
        EXPECT_EQ(account().huangjin, server.player().huangjin);
    }
};

INSTANTIATE_TEST_SUITE_P(Over, WholeLogin,
                         testing::Values(Wire{"Tcp", false, false}, Wire{"FilteredTcp", false, true},
                                         Wire{"Kcp", true, false}, Wire{"FilteredKcp", true, true}));

TEST_P(WholeLogin, PassesBothServersAndEndsWithThePlayer) {
    test::logIn(server);

    EXPECT_THAT(server.takeMessages(),
                ElementsAre("Loginapp_hello", "Loginapp_login", "Baseapp_hello", "Baseapp_loginBaseapp"));
    // The connection state is reported twice because the client opens a second connection, to the
    // base server, once the login server has accepted it.
    EXPECT_THAT(heard(),
                ElementsAre("onConnectionState true", "onLoginBaseapp", "onConnectionState true", "Accountinit"));
    const auto link = client->networkInterface();
    // Checks the transport and the filter really in use, so that falling back to another kind of
    // connection cannot pass unnoticed.
    EXPECT_EQ(link->inherits("Veltor::NetworkInterfaceKCP"), GetParam().isKcp);
    EXPECT_EQ(link->fileter() != nullptr, GetParam().isFiltered);
    server.edit([](Player& player) { EXPECT_EQ(player.clientData, "test device"); });
    // Far more than a ring, a datagram, a packet or a 16-bit length can hold.
    EXPECT_TRUE(account().bds == server.player().bds);
    expectTrafficBothWays();
}

TEST_P(WholeLogin, HeartbeatsKeepTheConnectionUntilOneGoesUnanswered) {
    logInUnheard();
    for (int beat = 0; beat < 3; ++beat) {
        pass(heartbeatPeriod - 1ms);
        EXPECT_THAT(server.takeMessages(), IsEmpty());
        pass(1ms);
        EXPECT_THAT(server.takeMessages(), ElementsAre("Baseapp_onClientActiveTick"));
    }

    // The heartbeat after this change is still sent and its missing answer raises nothing yet. The
    // loss shows one period later, when the next heartbeat is due.
    server.setScript({.answersHeartbeats = false});
    pass(heartbeatPeriod);
    EXPECT_THAT(heard(), IsEmpty());
    test::expectError("Receive appTick timeout!");
    pass(heartbeatPeriod);
    EXPECT_THAT(heard(), ElementsAre("onDisconnected"));
    test::expectError("Bundle::send: networkInterface invalid!"); // the logout at the end finds no connection
}

TEST_P(WholeLogin, AKickArrivesBeforeTheDisconnectAndANewLoginFindsThePlayerAsHeWas) {
    logInUnheard();
    // Changed on the server just before the kick, so the value found after the new login must come
    // from the player the server kept.
    server.edit([](Player& player) { player.baiyi = 12345; });
    server.kick(standin::errorCode::loggedInElsewhere);
    noticeTheLoss();
    EXPECT_THAT(heard(), ElementsAre("onKicked 9", "onDisconnected"));

    test::logIn(server);
    EXPECT_THAT(heard(), testing::Contains("Accountinit"));
    EXPECT_EQ(account().baiyi, 12345);
    expectTrafficBothWays();
}

TEST_P(WholeLogin, AHandlerOfTheDisconnectCanLogInAgain) {
    logInUnheard();
    // The login starts inside the event handler, while the client is still dealing with the lost
    // connection. That cleanup must not take the new connection down with it.
    on("onDisconnected", [&](const QVariantList&) { client->login("newcomer", server.settings().password, {}); });
    server.drop();
    noticeTheLoss();
    // The id belongs to the newcomer, which shows that the account of the second login has
    // replaced the first.
    EXPECT_EQ(account().dbid, 1002);
    expectTrafficBothWays();
}

TEST_P(WholeLogin, AReloginKeepsTheEntityAndSaysNoHello) {
    logInUnheard();
    const base::Ref<Account> before = &account();
    // A successful relogin replaces this value. The copy is then out of date and serves further
    // down to provoke a refusal.
    const quint64 ticket = client->entity_uuid;
    server.drop();
    noticeTheLoss();
    // Changed while the client is offline, so the new level can only reach it through the relogin.
    server.edit([](Player& player) { player.level = 56; });

    client->reloginBaseapp();
    test::settle(server);
    // Neither onLoginBaseapp nor Accountinit appears: the client connects straight to the base
    // server and goes on with the entity it has, at the same address.
    EXPECT_THAT(heard(), ElementsAre("onDisconnected", "onReloginBaseapp", "onConnectionState true",
                                     "onReloginBaseappSuccessfully"));
    EXPECT_THAT(server.takeMessages(), ElementsAre("Baseapp_reloginBaseapp"));
    EXPECT_EQ(&account(), before.get());
    EXPECT_NE(client->entity_uuid, ticket);
    EXPECT_EQ(account().level, 56);
    expectTrafficBothWays();

    server.drop();
    noticeTheLoss();
    test::expectError("Client_onReloginBaseappFailed");
    // Puts the replaced value back, which the server refuses with code 3.
    client->entity_uuid = ticket;
    client->reloginBaseapp();
    test::settle(server);
    EXPECT_EQ(heard().back(), "onReloginBaseappFailed 3");
}

TEST_P(WholeLogin, EachRefusalEndsInItsEventAndNoPlayer) {
    const QString password = server.settings().password;
    // The first two rows fail on the account data itself. The next two have the script refuse at
    // the login server and then at the base server. In the last one the server's definitions
    // differ from the client's, which ends in a version event instead of a login failure.
    const struct {
        const char* account;
        QString password;
        standin::Script script;
        const char* event;
    } cases[] = {
        {"nobody", password, {}, "onLoginFailed 23"},
        {"veteran", "wrong", {}, "onLoginFailed 6"},
        {"veteran", password, {.loginRefusal = 20}, "onLoginFailed 20"},
        {"veteran", password, {.baseLoginRefusal = 2}, "onLoginBaseappFailed 2"},
        {"veteran", password, {.hasOtherDefinitions = true}, "onVersionNotMatch 2.5.8"},
    };
    for (const char* error : {"Client_onLoginFailed", "Client_onLoginBaseappFailed", "digest not match"})
        test::expectError(error);
    for (const auto& refused : cases) {
        // Set anew for each row, so a refusal scripted for one case does not carry over into the
        // next.
        server.setScript(refused.script);
        client->login(refused.account, refused.password, {});
        test::settle(server);
        EXPECT_EQ(heard().back(), refused.event);
        EXPECT_FALSE(client->player());
    }
}

TEST_P(WholeLogin, AnAccountIsCreatedOnceAndCanThenLogIn) {
    // The same request is made twice: the first creates the account and gives 0, the second finds
    // it taken and gives 7.
    for (const char* result : {"onCreateAccountResult 0", "onCreateAccountResult 7"}) {
        client->createAccount("zhaoyun", "changshan", "zhao@example.com");
        test::settle(server);
        EXPECT_EQ(heard().back(), result);
    }
    // Creating the account does not log it in, so this takes a request of its own.
    client->login("zhaoyun", "changshan", {});
    test::settle(server);
    EXPECT_EQ(account().haveRole, 0);
}

TEST_P(WholeLogin, AnUnknownMessageGivesOneDisconnectAndNothingAfterIt) {
    logInUnheard();
    test::expectError("unknown message id 513");
    // Little-endian ids: 0102 is the unknown 513, and 0502 is 517, a kick with code 9. Both arrive
    // together, and the missing "onKicked 9" shows that the rest of the data is dropped after the
    // unknown id.
    server.sendRaw(QByteArray::fromHex("0102 0502 0900")); // then a kick
    test::settle(server);
    EXPECT_THAT(heard(), ElementsAre("onDisconnected"));
    test::expectError("Bundle::send: networkInterface invalid!"); // the logout at the end finds no connection
}

TEST_P(WholeLogin, TheLastRequestAndTheLogoutReachTheServerWhenTheClientEnds) {
    logInUnheard();
    account().baseEntityCall->getfulima("last");
    // Ends the client right after the request, with no settling in between, so its shutdown has to
    // get both the waiting request and the logout out.
    client.reset();

    // No client is left to settle, and the system may still hold the bytes.
    bool isOnline = true;
    // Polls at least a millisecond apart until the logout has taken the player offline. After 5000
    // rounds it gives up, and the check below then reports what is missing.
    for (int wait = 0; isOnline && wait < 5000; ++wait) {
        std::this_thread::sleep_for(1ms);
        server.edit([&](Player& player) { isOnline = player.isOnline(); });
    }
    EXPECT_THAT(server.takeMessages(), ElementsAre("Entity_onRemoteMethodCall", "Baseapp_logoutBaseapp"));
}

} // namespace
