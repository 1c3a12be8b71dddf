#include "base/Error.h"
#include "base/Patch.h"
#include "net/app/AppFixture.h"
#include "net/events/Event.h"
#include "net/filter/BlowfishFilter.h"
#include "net/messages/Messages.h"
#include "net/transport/NetworkInterfaceBase.h"

#include <QtEndian>

#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

namespace {

using namespace Veltor;
using namespace std::chrono_literals;

class Handshake : public test::AppFixture {
protected:
    void reachLoginServer() {
        app->username = "u";
        app->password = "p";
        app->_clientdatas = "d";
        app->onConnectTo_loginapp_callback("127.0.0.1", 1, true, {});
    }
    void answerHello(const QString& version, const QString& digest = VeltorArgs().serverEntitydefMD5) {
        push(521, string(version) + string("0.2") + string("ignored") + string(digest) + hex("02000000"));
    }

    const QByteArray versions = string("2.5.8") + string("0.1.0");
    const QByteArray loginMessage = hex("0300 0a00 07 0100000064 7500 7000");
};

TEST_F(Handshake, EachServerGetsAHelloAndThenItsLogin) {
    reachLoginServer();
    EXPECT_EQ(sent(), hex("0400 1000") + versions + hex("00000000"));
    answerHello("2.5.9");
    EXPECT_EQ(sent(), loginMessage);
    EXPECT_EQ(app->serverVersion, "2.5.9");

    app->onConnectTo_baseapp_callback("127.0.0.1", 2, true, {});
    EXPECT_EQ(sent(), hex("c800 1000") + versions + hex("00000000"));
    answerHello("2.5.9");
    EXPECT_EQ(sent(), hex("ca00 0400 7500 7000"));

    createPlayer();
    app->onReConnectTo_baseapp_callback("127.0.0.1", 2, true, {});
    EXPECT_EQ(sent(), hex("cc00 1000 7500 7000 8877665544332211 07000000"));
    push(71, "0100000000000000");
    EXPECT_EQ(app->entity_uuid, 1U);
}

TEST_F(Handshake, AnotherDigestStopsTheLoginUnlessTheServerIsStillStarting) {
    listenTo({"onVersionNotMatch"});
    reachLoginServer();
    sent();
    answerHello("Getting", "other");
    EXPECT_EQ(sent(), loginMessage);
    EXPECT_EQ(app->serverVersion, "");

    test::expectError("digest not match!");
    answerHello("3.0", app->serverEntitydefMD5.toLower());
    app->update();
    EXPECT_EQ(sent(), "");
    EXPECT_EQ(heard(), "onVersionNotMatch(2.5.8, 3.0)");
}

TEST_F(Handshake, TheFilterStartsWithTheAnswerAndSurvivesASecondOne) {
    restart({.networkEncryptType = VeltorApp::ENCRYPT_TYPE_BLOWFISH});
    reachLoginServer();
    const QByteArray key = sent().last(16);
    EXPECT_EQ(app->networkInterface()->fileter(), nullptr);

    for (int answer = 0; answer < 2; ++answer) {
        answerHello("2.5.9");
        const auto filter = std::dynamic_pointer_cast<BlowfishFilter>(app->networkInterface()->fileter());
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(filter->key(), key);
    }
    app->hello();
    EXPECT_NE(sent().last(16), key);
}

TEST_F(Handshake, RefusalsReachTheScreensAtTheEndOfTheStep) {
    const struct {
        quint16 id;
        const char* body;
        QString event;
        const char* logLine;
    } cases[] = {
        {503, "1700 01000000ab", "onLoginFailed(23, ab)", "Client_onLoginFailed: failedcode(23:SERVER_ERR_"},
        {505, "0600", "onLoginBaseappFailed(6)", "Client_onLoginBaseappFailed: failedcode=6(SERVER_ERR_"},
        {8, "e803", "onReloginBaseappFailed(1000)", "Client_onReloginBaseappFailed: failedcode=1000()!"},
        {517, "0600", "onKicked(6)", "Client_onKicked: failedcode=6(SERVER_ERR_"},
        {523, "3900", "onVersionNotMatch(2.5.8, 9)", "Client_onVersionNotMatch: verInfo=2.5.8(server: 9)"},
        {522, "3900", "onScriptVersionNotMatch(0.1.0, 9)", "Client_onScriptVersionNotMatch: verInfo=0.1.0(server: 9)"},
    };
    for (const auto& [id, body, event, logLine] : cases) {
        listenTo({event.section('(', 0, 0)});
        test::allowError(logLine);
        push(id, body);
        EXPECT_EQ(heard(), "");
        app->update();
        EXPECT_EQ(heard(), event);
        EXPECT_TRUE(test::wasLogged(logLine)) << logLine;
    }
}

TEST_F(Handshake, ALoginAnswerThatIsCutOffOrOvertakenByAResetLeadsNowhere) {
    const QByteArray answer = string("name") + string("127.0.0.1") + hex("0100 0000 00000000");
    EXPECT_THROW(push(502, answer.chopped(1)), base::Error);
    EXPECT_EQ(app->username, "veltor");

    std::shared_ptr<NetworkInterfaceBase> fresh;
    on("onLoginBaseapp", [&] {
        app->reset();
        fresh = app->networkInterface();
    });
    push(502, answer);
    EXPECT_EQ(app->networkInterface(), fresh);
}

TEST_F(Handshake, ABaseServerThatCannotBeReachedLeavesTheClientOnTheLoginServer) {
    const int deaf = ::socket(AF_INET, SOCK_STREAM, 0); // bound, and not listening
    sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
    socklen_t size = sizeof address;
    ::bind(deaf, reinterpret_cast<sockaddr*>(&address), size);
    ::getsockname(deaf, reinterpret_cast<sockaddr*>(&address), &size);
    const quint16 port = ntohs(address.sin_port);
    test::expectError(QString("Veltor::login_baseapp(): connect 127.0.0.1:%1 error!").arg(port));
    test::allowError("connect to '127.0.0.1");
    test::allowError("connect error!");

    app->currserver = "loginapp";
    listenTo({"onConnectionState", "onDisconnected"});
    clock.advance(10s);
    QByteArray tcpPort(2, 0);
    qToLittleEndian(port, tcpPort.data());
    push(502, string("name") + string("127.0.0.1") + tcpPort + hex("0000 00000000"));
    QString events;
    for (int pass = 0; pass < 20000 && events.isEmpty(); ++pass) {
        std::this_thread::sleep_for(1ms);
        app->update();
        events = heard();
    }
    ::close(deaf);
    EXPECT_EQ(events, "onConnectionState(false)");
    EXPECT_EQ(app->currserver, "loginapp");
    EXPECT_FALSE(app->networkInterface()->connected);
    EXPECT_EQ(app->_lastTickCBTime, base::clock::steady());
    clock.advance(1h);
    app->update();
    EXPECT_EQ(sent(), "") << "no heartbeat on the unconnected interface";
}

class Heartbeat : public test::AppFixture {
protected:
    Heartbeat() { restart({.serverHeartbeatTick = 30}); }

    QByteArray sentAfter(std::chrono::milliseconds span) {
        clock.advance(span);
        app->update();
        return sent();
    }
};

TEST_F(Heartbeat, GoesEveryThirtyOneSecondsWhileItIsAnswered) {
    EXPECT_EQ(sentAfter(30999ms), "");
    EXPECT_EQ(sentAfter(1ms), hex("ce00"));
    push(72);
    clock.setUnixTime(0);
    app->currserver = "loginapp";
    EXPECT_EQ(sentAfter(30999ms), "");
    EXPECT_EQ(sentAfter(75s), hex("0b00"));

    test::expectError("sendTick: Receive appTick timeout!");
    EXPECT_EQ(sentAfter(30999ms), "");
    EXPECT_TRUE(app->networkInterface()->connected);
    EXPECT_EQ(sentAfter(1ms), "");
    EXPECT_FALSE(app->networkInterface()->connected);
}

TEST_F(Heartbeat, IsOffBelowOneSecondAndPutOffByAReloginThatIsNotNeeded) {
    clock.advance(30s);
    app->reloginBaseapp();
    EXPECT_EQ(sentAfter(30s), "");
    EXPECT_EQ(sentAfter(1s), hex("ce00"));

    restart({.serverHeartbeatTick = 0});
    EXPECT_EQ(sentAfter(1h), "");
}

TEST_F(Heartbeat, ABeatMissingFromTheTableCountsAsSent) {
    Messages::messages.erase("Baseapp_onClientActiveTick");
    EXPECT_EQ(sentAfter(31s), "");
    EXPECT_EQ(app->_lastTickTime, base::clock::steady());
    Messages::clear();
}

TEST_F(Heartbeat, MeasuresTheIntervalBeforeThePositionUpload) {
    base::patch::install("Veltor::VeltorApp::updatePlayerToServer", [&](const QVariantList&) {
        clock.advance(1s);
        return QVariant();
    });
    EXPECT_EQ(sentAfter(30500ms), "") << "the upload's second is not part of the interval";
    EXPECT_EQ(sentAfter(500ms), hex("ce00"));
    base::patch::removeAll();
}

class AccountRequests : public Handshake {};

TEST_F(AccountRequests, GoOutWithoutAHello) {
    reachLoginServer();
    sent();
    app->onConnectTo_createAccount_callback("127.0.0.1", 1, true, {});
    EXPECT_EQ(sent(), hex("0200 0900 7500 7000 0100000064"));
    app->onConnectTo_resetpassword_callback("127.0.0.1", 1, true, {});
    EXPECT_EQ(sent(), hex("0c00 0200 7500"));

    test::expectError("Veltor::createAccount_loginapp(): connect 127.0.0.1:1 error!");
    app->onConnectTo_createAccount_callback("127.0.0.1", 1, false, {});
    EXPECT_EQ(sent(), "");

    createPlayer();
    Event::fireIn("newPassword", "p", "q");
    Event::fireIn("bindAccountEmail", "e");
    app->update();
    EXPECT_EQ(sent(), hex("3500 0800 07000000 7000 7100  3200 0800 07000000 7000 6500"));
}

TEST_F(AccountRequests, OnlyACreationIsAnnounced) {
    listenTo({"onCreateAccountResult"});
    push(501, "0700 01000000ab");
    EXPECT_EQ(heard(), "onCreateAccountResult(7, ab)");
    EXPECT_TRUE(test::wasLogged("veltor create is failed! code=7(SERVER_ERR_"));

    push(68, "0000");
    EXPECT_TRUE(test::wasLogged("Client_onReqAccountResetPasswordCB: veltor success!"));
    test::expectError("Client_onReqAccountNewPasswordCB: veltor failed! code=6(SERVER_ERR_");
    push(70, "0600");
}

TEST(EmailAddress, IsCheckedWhole) {
    for (const char* good : {"a.b-c_d@mail.example.info", "a@[10.0.0.1]", "a@b.12"})
        EXPECT_TRUE(VeltorApp::validEmail(good)) << good;
    for (const char* bad : {"", "a@b", "a@b.c", "a@b.abcde", "a b@c.de", "@b.cd", "a@@b.cd", "a@b.cd\n"})
        EXPECT_FALSE(VeltorApp::validEmail(bad)) << bad;
}

} // namespace
