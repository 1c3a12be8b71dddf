#pragma once

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "defs/Account.h"
#include "engine/Engine.h"
#include "net/events/Event.h"

/// What nearly every screen does, said once. Each of these looks its subject up anew and throws when it is absent.
namespace HX {

class MainUIData;

/// The player. Empty during every re-login, when using it ends the running handler.
base::Ref<Account> account();
/// Whether `player` is still the one logged in. A re-login, even one that has ended, makes another.
bool isLoggedIn(const base::Ref<Account>& player);
/// The player's requests to the server: `requests().handle_mail(row)`.
Veltor::EntityBaseEntityCall_AccountBase& requests();

/// Starts a new login with the saved credentials. There is no player until it ends in "Accountinit".
void logInAgain();

/// The main screen's hub, which holds the shared dialogs and pickers. Empty in the login scene.
base::Ref<MainUIData> hub();

void toast(const QString& text);
/// Asks in the shared OK/cancel box. `onOk` must capture by value: a push can arrive while the box is open.
void confirm(const QString& question, std::function<void()> onOk);

void openPanel(const QString& name);
/// Adds a switch to that panel to the button's click.
void opensPanel(const base::Ref<engine::Button>& button, const QString& name);
QString currentPanelName();
/// The name of the panel that `component` lies in; empty when it lies in none.
QString panelNameOf(const engine::Component& component);
bool isInCurrentPanel(const engine::Component& component);

/// Runs `refresh` after every panel switch that leaves the panel of `screen` current.
void whenPanelOpens(engine::Component* screen, std::function<void()> refresh);
template <class Screen, class Method>
requires std::is_member_function_pointer_v<Method>
void whenPanelOpens(Screen* screen, Method refresh) {
    whenPanelOpens(screen, std::function<void()>([screen, refresh] { (screen->*refresh)(); }));
}

/// The number in the name of a component's object: 3 for "slot_3". Throws when there is none.
int numberInName(const engine::Component& component);

} // namespace HX
