#pragma once

#include "base/Clock.h"
#include "platform/Sandbox.h"
#include "shell/Game.h"
#include "shell/Screen.h"
#include "standin/Server.h"
#include "support/screens/Pointer.h"

namespace test {

/// A fresh device, a stand-in and the game on a stepped clock, played as a player would. Every move returns when all
/// that it set off has been sent, answered and delivered, and throws when a player could not have made it.
class Session {
public:
    /// Monday 2026-03-02 12:00:00 in the game's zone.
    static constexpr qint64 startTime = 1'772'424'000;

    /// Configures the device for the stand-in. The game is not started yet, so that a test can configure more.
    Session();

    /// Starts the game, or quits it and starts it again on the same device. The login scene is up afterwards.
    void startGame();
    /// The short way in: starts the game, logs in and loads the main scene at once.
    void enterMainScene(const QString& accountName = standin::account::veteran);

    /// Begins a login again and runs its first frame, in which there is no player until the new one is announced.
    void beginLoginAgain();

    void frames(int count = 1);
    /// Lets that much game time pass, frame by frame.
    void wait(double seconds);
    /// Runs frames until `isDone`; throws when that takes more than two minutes of real time.
    void waitUntil(const std::function<bool()>& isDone);
    void settle();

    /// Taps the button with the mouse, scrolling to it first. A disabled button is tapped to no effect.
    void tap(const base::Ref<engine::Button>& button);
    /// Taps the first reachable button with that text, at or below `scope` if one is given.
    void tap(const QString& text, const base::Ref<engine::SceneObject>& scope = {});
    /// The button that `tap` would take; empty when there is none.
    base::Ref<engine::Button> button(const QString& text, const base::Ref<engine::SceneObject>& scope = {});
    /// Taps an entry of the main menus, opening the second one when it is there.
    void tapMenu(const QString& text);
    /// Taps the field, and types `text` in place of what it holds.
    void type(const base::Ref<engine::InputField>& field, const QString& text);
    /// Drags the slider's handle to a value.
    void slide(const base::Ref<engine::Slider>& slider, float value);

    /// Switches to a panel without the menus.
    void open(const QString& panelName);
    /// Changes the player on the server, which pushes the change.
    void edit(const std::function<void(standin::Player&)>& change);
    /// The requests that the server has received since the last call: "handle_mail(1)".
    std::vector<std::string> requests();

    /// Every text that is drawn, without its tags.
    QStringList texts();
    /// Whether a text that is drawn contains `text`.
    bool shows(const QString& text);
    /// The toasts that are alive, oldest first.
    QStringList toasts();

    /// The first `T` at or below the object of that name: `in<HX::BagManage>("BagPlane_zb")`.
    template <class T>
    static base::Ref<T> in(const QString& objectName) {
        return engine::findObject(objectName)->inChildren<T>();
    }
    /// The `T` of a list's cell, which is scrolled into sight.
    template <class T>
    static base::Ref<T> cell(const base::Ref<engine::ScrollList>& list, int index) {
        return reveal(list, index)->inChildren<T>();
    }
    static base::Ref<engine::SceneObject> reveal(const base::Ref<engine::ScrollList>& list, int index);

    platform::Sandbox device;
    base::clock::Manual clock;
    standin::Server server;

private:
    std::optional<shell::Game> m_game;
};

} // namespace test
