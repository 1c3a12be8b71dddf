/*
 * Plays the game from outside on a manual clock: frames advances the clock and the stage together,
 * and settle delivers Qt's posted events and lets the server catch up. The input moves render
 * first, look for the place to press, throw base::Error when they cannot get there, and settle
 * afterwards. They act on the stage of the game held in m_game, so startGame or enterMainScene has
 * to come first.
 */
#include "support/screens/Session.h"

#include "platform/Settings.h"
#include "support/Network.h"

#include <QDeadlineTimer>
#include <QtGui/qtestsupport_gui.h>

namespace test {
namespace {

using namespace std::chrono_literals;

/// Over TCP a dropped connection is noticed at once, and nothing waits for a timer.
standin::Settings serverSettings(base::clock::Manual& clock) {
    // The clock is set before the server is built from these settings, so the server starts out at
    // startTime.
    clock.setUnixTime(Session::startTime);
    standin::Settings settings;
    settings.offersUdp = false;
    return settings;
}

} // namespace

// The header declares clock before server, so the clock already exists when serverSettings uses
// it. The port goes into the device's configuration in the body, because it is known only once the
// server is up.
Session::Session() : server(serverSettings(clock)) {
    device.configure([this](platform::Config& config) {
        config.server.port = server.loginPort();
        config.server.logLevel = platform::Config::LogLevel::Error;
        config.simulate = {.videos = true, .purchases = true};
    });
}

void Session::startGame() {
    // Ends the running game before the settings are reloaded, so the old and the new one do not
    // overlap.
    m_game.reset();
    platform::settings::reload();
    QQuickWindow& window = m_game.emplace().stage().window();
    window.show();
    window.requestActivate();
    if (!QTest::qWaitForWindowActive(&window))
        throw base::Error("the window does not come up");
    frames();
}

void Session::enterMainScene(const QString& accountName) {
    startGame();
    logIn(server, accountName);
    engine::stage().loadScene(shell::Game::MainScene);
    frames();
    render();
}

// Runs the frame by hand instead of through frames, which would settle and so let the server's
// answer in.
void Session::beginLoginAgain() {
    HX::logInAgain();
    clock.advance(engine::Stage::frameTime);
    engine::stage().frame();
}

void Session::frames(int count) {
    // The server is heard often enough for its heartbeat and its once-a-second pushes, and at the end.
    constexpr int framesBetweenSettles = 6;
    // Settles after each sixth frame and after the last: 13 frames settle after 6, 12 and 13, and
    // a single frame settles once. A count of 0 does nothing, not even settle.
    for (int frame = 1; frame <= count; ++frame) {
        clock.advance(engine::Stage::frameTime);
        engine::stage().frame();
        if (frame % framesBetweenSettles == 0 || frame == count)
            settle();
    }
}

void Session::wait(double seconds) {
    // Rounds up, so a fraction of a frame costs a whole one and no less than the requested time
    // passes.
    frames(qCeil(seconds / std::chrono::duration<double>(engine::Stage::frameTime).count()));
}

void Session::waitUntil(const std::function<bool()>& isDone) {
    // The condition is tested before the first frame, so one that already holds costs no game
    // time. The deadline runs on real time, which the manual clock does not affect.
    for (const QDeadlineTimer deadline(120s); !isDone(); frames()) {
        if (deadline.hasExpired())
            throw base::Error("what the test waits for does not happen");
        QCoreApplication::processEvents();
    }
}

void Session::settle() {
    QCoreApplication::sendPostedEvents();
    // Deferred deletions have to be asked for by type, since sending the posted events in general
    // leaves them to an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    test::settle(server);
}

// Scrolls only when the button is out of reach, so that a visible one stays where it is. The point
// is looked up again after scrolling, because the layout has moved.
void Session::tap(const base::Ref<engine::Button>& button) {
    render();
    if (!reach(*button)) {
        scrollTo(*button);
        render();
    }
    const auto point = reach(*button);
    if (!point)
        throw base::Error(base::format("the button \"{0}\" in {1} is out of reach", button->text(), button->path()));
    clickAt(*point);
    settle();
    frames();
}

void Session::tap(const QString& text, const base::Ref<engine::SceneObject>& scope) {
    const auto found = button(text, scope);
    if (!found)
        throw base::Error(base::format("no button \"{0}\" is in reach among: {1}", text, texts().join(" | ")));
    tap(found);
}

base::Ref<engine::Button> Session::button(const QString& text, const base::Ref<engine::SceneObject>& scope) {
    render();
    auto candidates = (scope ? *scope : engine::stage().root()).allInChildren<engine::Button>();
    std::erase_if(candidates, [&](const auto& each) { return !each->isVisible() || each->text() != text; });
    // The first pass takes only what is in reach as the scene stands, the second scrolls to each
    // candidate. If the first of two buttons with the same text is scrolled away and the second is
    // in sight, the second is returned.
    for (const bool mayScroll : {false, true}) {
        for (const auto& candidate : candidates) {
            if (mayScroll)
                scrollTo(*candidate);
            if (reach(*candidate))
                return candidate;
        }
    }
    return {};
}

void Session::tapMenu(const QString& text) {
    const auto menus = engine::findObject("menus");
    // Both lookups stay within the menus, so a button with the same text in a panel is not taken.
    if (!button(text, menus))
        tap("更多", menus);
    tap(text, menus);
}

void Session::type(const base::Ref<engine::InputField>& field, const QString& text) {
    render();
    scrollTo(*field);
    clickAt(field->mapToScene(field->boundingRect().center()).toPoint());
    // Focus shows whether the click arrived: it must lie on an item inside the field, and no focus
    // at all counts as a miss.
    if (!field->isAncestorOf(engine::stage().window().activeFocusItem()))
        throw base::Error(base::format("a field in {0} is out of reach", field->path()));
    // Selects the old content so that the typed text replaces it. Empty text would replace
    // nothing, hence the Backspace.
    pressKey(Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        pressKey(Qt::Key_Backspace);
    else
        typeText(text);
    settle();
}

void Session::slide(const base::Ref<engine::Slider>& slider, float value) {
    render();
    const auto grip = reach(*slider);
    if (!grip)
        throw base::Error(base::format("a slider in {0} is out of reach", slider->path()));
    // The handle's centre travels from half a handle after the left edge to half a handle before
    // the right one. With a width of 200 and a handle of 20, value 0.5 gives 10 + 180 * 0.5 = 100,
    // and value 1 gives 190.
    const qreal handle = slider->property("handleLength").toReal();
    const QPointF goal(handle / 2 + (slider->width() - handle) * value, slider->height() / 2);
    dragBetween(*grip, slider->mapToScene(goal).toPoint());
    settle();
}

void Session::open(const QString& panelName) {
    HX::openPanel(panelName);
    frames();
    render();
}

void Session::edit(const std::function<void(standin::Player&)>& change) {
    server.edit(change);
    settle();
}

std::vector<std::string> Session::requests() {
    // Requests still on their way are let in first, so that they count for this call and not for
    // the next.
    settle();
    return server.takeRequests();
}

base::Ref<engine::SceneObject> Session::reveal(const base::Ref<engine::ScrollList>& list, int index) {
    // Rows that come into sight may turn out taller than the list had assumed, and push the wanted one away again.
    for (int pass = 0; pass < 3; ++pass) {
        render();
        list->reveal(index);
    }
    return list->cellAt(index);
}

QStringList Session::texts() {
    return textsOf(engine::stage().root());
}

bool Session::shows(const QString& text) {
    return std::ranges::any_of(texts(), [&](const QString& shown) { return shown.contains(text); });
}

QStringList Session::toasts() {
    return textsOf(*engine::findObject("toasts"));
}

} // namespace test
