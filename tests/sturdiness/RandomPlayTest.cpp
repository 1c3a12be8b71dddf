// CORVENNA_SEED chooses the run, and CORVENNA_STEPS the number of moves in each test.

#include "net/app/VeltorApp.h"
#include "platform/Credentials.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/SettingsKeys.h"
#include "shell/main/MainUIData.h"
#include "standin/ErrorCode.h"
#include "standin/Feature.h"
#include "sturdiness/AbsurdServer.h"
#include "sturdiness/Complaints.h"
#include "sturdiness/Environment.h"
#include "sturdiness/RandomHand.h"
#include "support/Network.h"
#include "support/screens/ScreenTest.h"

#include <QDeadlineTimer>

#include <set>

namespace test {
namespace {

using namespace std::chrono_literals;
using standin::Player;

/// All that an ordinary server gives cause for: taps during a re-login, and the news of a kick.
const QStringList ordinaryErrors{"there is no Account", "Client_onKicked"};
const QStringList anyError{""};

class RandomPlay : public GameTest {
protected:
    // `make` returns what it did. An empty text means that there was nothing to do, and
    // makeAnyMove() then draws again.
    struct Move {
        int weight;
        const char* name;
        std::function<QString()> make;
    };

    // An exception between the two calls in changeFocus() would otherwise leave the pretended
    // device in force after this test.
    ~RandomPlay() override { platform::device::pretendToBe({}); }

    // logIn() settles, so the account is there when its role is looked at. A role created here is
    // settled too before the main scene loads.
    void enterAs(const QString& account) {
        startGame();
        platform::settings::setText(HX::keys::account, account);
        platform::credentials::write(HX::keys::password, server.settings().password);
        logIn(server, account);
        if (HX::account()->haveRole == 0)
            HX::requests().createRole("新主公", 1, 2, 3, 50, 50);
        settle();
        engine::stage().loadScene(shell::Game::MainScene);
        frames();
    }

    // Weights count only relative to each other. These add up to 858, so about 70 of 100 draws are
    // plain taps.
    void addPlayersMoves() {
        moves.insert(moves.end(), {{600, "tap", [this] { return hand.tap(); }},
                                   {20, "tap at", [this] { return hand.tapAnywhere(); }},
                                   {20, "tap twice", [this] { return tapWithoutWaiting(); }},
                                   {60, "type", [this] { return hand.type(); }},
                                   {60, "slide", [this] { return hand.slide(); }},
                                   {50, "scroll", [this] { return hand.scroll(); }},
                                   {15, "press", [this] { return hand.pressKey(); }},
                                   {30, "wait", [this] { return letTimePass(); }},
                                   {3, "leave and return to", [this] { return changeFocus(); }}});
    }

    void addConnectionTrouble() {
        moves.insert(moves.end(), {{3, "drop, then tap", [this] { return drop(); }},
                                   {2, "kick, then tap", [this] { return kick(); }}});
    }

    // The closures hold `absurd` by reference, so it must live until play() has returned. With all
    // three groups added the weights total 1078, and about one draw in five is a distorted push or
    // call.
    void addAbsurdities(AbsurdServer& absurd) {
        // The local name hides the member function, hence `this->` in its body.
        const auto recover = [&] {
            this->recover(absurd);
            return "its senses";
        };
        moves.insert(moves.end(), {{70, "push", [&] { return absurd.distortProperty(); }},
                                   {70, "push", [&] { return absurd.distortList(); }},
                                   {70, "call", [&] { return absurd.call(); }},
                                   {5, "the server comes to", recover}});
    }

    // Errors are looked at after every move and its frames, so a complaint carries the number and
    // description of the move that preceded it.
    void play(const QStringList& toleratedErrors) {
        Complaints complaints(toleratedErrors);
        const int steps = numberFromEnvironment("CORVENNA_STEPS", isSanitized ? 150 : 600);
        std::set<QString> panels;
        for (int step = 1; step <= steps; ++step) {
            // Brings the scene up to date first, since the hand aims at items where they lie now.
            render();
            const QString done = makeAnyMove();
            frames();
            complaints.afterMove(base::format("{0}: {1}", step, done));
            panels.insert(HX::currentPanelName());
            noteRequests();
        }
        // The seed is printed so that a run can be repeated through CORVENNA_SEED.
        std::cout << "Seed " << seed << ": " << steps << " moves reached " << panels.size() << " panels and sent "
                  << m_requests.size() << " kinds of request.\n";
    }

    // The client may have lost its player by now, and only then is a new login needed.
    void recover(AbsurdServer& absurd) {
        absurd.recover();
        if (!HX::account())
            HX::logInAgain();
    }

    /// Whatever was left open can be closed by taps, and then a tap gets to the server and its answer to the screen.
    void expectUsableGame() {
        Complaints complaints(anyError);
        // The button is looked up anew each time because every tap may change the screen. After
        // 300 taps the assertion leaves this function, so the mail check below never runs without
        // the menus.
        for (int taps = 0; !button("更多", engine::findObject("menus")); ++taps) {
            ASSERT_LT(taps, 300) << "no way back to the menus from: " << texts().join(" | ").toStdString();
            tapTheWayBack();
            frames();
        }
        wait(3);
        // One known mail replaces whatever the account had, so that the texts and the request
        // checked below cannot stem from the random play.
        edit([](Player& player) {
            player.quitgame_show.clear();
            player.mails = {{"久别的信", "别来无恙", "", player.servertime + 3600, 0}};
        });
        tapMenu("邮件");
        EXPECT_TRUE(shows("久别的信"));
        // Discards the requests made so far, so that the next look shows only what the tap on the
        // mail's button sent.
        requests();
        tap("领取");
        EXPECT_THAT(requests(), ElementsAre("handle_mail(0)"));
        EXPECT_FALSE(shows("别来无恙"));
    }

    // The order of these members matters: the dice are made from the seed, and the hand keeps a
    // reference to the dice.
    const int seed = numberFromEnvironment("CORVENNA_SEED", 1);
    Dice dice{static_cast<quint32>(seed)};
    RandomHand hand{dice};
    std::vector<Move> moves;

private:
    /// What a player who wants to go back taps: a way out where he sees one, else anything. The random hand alone
    /// shuns the closing buttons after a long run, since it prefers what it has seldom tapped.
    void tapTheWayBack() {
        // The first of these captions with a usable button wins. A button that is found but cannot
        // be used does not end the search, and the next caption is tried.
        for (const char* wayOut : {"关闭", "返回", "取消"}) {
            if (const auto found = button(wayOut); found && found->isInteractable())
                return tap(found);
        }
        hand.tap();
    }

    // Draws a move evenly, then keeps it with a chance of its weight over the heaviest. With 600
    // as the heaviest, a weight of 30 survives about one draw in twenty, and a weight of 600
    // always does. `moves` must not be empty, and at least one entry must be able to do something,
    // or the loop would not end.
    QString makeAnyMove() {
        const int heaviest = std::ranges::max(moves, {}, &Move::weight).weight;
        while (true) {
            const Move& move = dice.pick(moves);
            if (dice.below(heaviest) >= move.weight)
                continue;
            // A move that did nothing is not counted as a step.
            if (const QString done = move.make(); !done.isEmpty())
                return base::format("{0} {1}", move.name, done);
        }
    }

    // No frame passes between the taps, so the second meets the screen before the client has
    // processed an answer to the first. The separator keeps the result from being empty, so this
    // counts as a move even if neither tap found a target.
    QString tapWithoutWaiting() {
        const QString first = hand.tap();
        return base::format("{0}; {1}", first, hand.tap());
    }

    // Advances second by second with frames in between, so that what falls due in one second is
    // handled before the next begins.
    QString letTimePass() {
        const int seconds = dice.between(1, 3);
        for (int second = 0; second < seconds; ++second) {
            clock.advance(1s);
            frames();
        }
        return base::format("{0} s", seconds);
    }

    // The device is pretended before the focus goes and until after it is back, so that both
    // changes are handled as on the same kind of device.
    QString changeFocus() {
        using platform::device::Kind;
        const bool isAndroid = dice.oneIn(2);
        platform::device::pretendToBe(isAndroid ? Kind::Android : Kind::Desktop);
        engine::stage().setFocused(false);
        frames();
        engine::stage().setFocused(true);
        platform::device::pretendToBe({});
        return isAndroid ? "Android" : "a desktop";
    }

    QString drop() {
        server.drop();
        return tapWhileOffline();
    }

    // Without a player there is nobody to kick, and the empty result makes makeAnyMove() draw
    // again.
    QString kick() {
        if (!HX::account())
            return {};
        server.kick(standin::errorCode::loggedInElsewhere);
        return tapWhileOffline();
    }

    // Updates the client until the account is no longer the one it started with, then taps at that
    // very moment. The limit of 20 seconds is real time, as the game's clock stands still here.
    // With no player to begin with, the taps come at once.
    QString tapWhileOffline() {
        const auto player = HX::account();
        for (const QDeadlineTimer deadline(20s); player && HX::account() == player;) {
            if (deadline.hasExpired())
                throw base::Error("the client does not notice that its connection is gone");
            Veltor::VeltorApp::getSingleton()->update();
        }
        return tapWithoutWaiting();
    }

    void noteRequests() {
        static const QStringList unanswered = standin::Hooks::requestsWithoutAnswer();
        for (const standin::Request& request : server.takeDecodedRequests()) {
            // `second` is true only the first time a name is inserted, so an unanswered kind of
            // request is reported once and not at every step.
            if (m_requests.insert(request.name).second) {
                EXPECT_THAT(unanswered, testing::Not(Contains(request.name)));
            }
        }
        // The result is dropped on purpose: the messages are taken only so that they do not pile
        // up over the run.
        server.takeMessages();
    }

    std::set<QString> m_requests;
};

// Nobody is logged in beforehand, so drops and kicks are left out, and there are no menus to
// return to at the end.
TEST_F(RandomPlay, TheLoginSceneMeetsNoError) {
    startGame();
    addPlayersMoves();
    // No mail server is configured here, so a code to be mailed fails as it should: with a logged error and no toast.
    play({"Client_onLoginFailed", "mail not sent"});
}

TEST_F(RandomPlay, ANewcomerMeetsNoError) {
    enterAs(standin::account::newcomer);
    addPlayersMoves();
    addConnectionTrouble();
    play(ordinaryErrors);
    expectUsableGame();
}

TEST_F(RandomPlay, AVeteranMeetsNoError) {
    enterAs(standin::account::veteran);
    addPlayersMoves();
    addConnectionTrouble();
    play(ordinaryErrors);
    expectUsableGame();
}

TEST_F(RandomPlay, TheGameOutlastsAnAbsurdServer) {
    enterAs(standin::account::admin);
    // Shares the dice with the hand, so that one seed determines the player's moves and the
    // server's alike.
    AbsurdServer absurd(server, dice);
    addPlayersMoves();
    addConnectionTrouble();
    addAbsurdities(absurd);
    play(anyError);

    allowError("");
    // The last random move may have left the server distorted or the client without a player, so
    // both are put right before the game is judged.
    recover(absurd);
    settle();
    expectUsableGame();
}

} // namespace
} // namespace test
