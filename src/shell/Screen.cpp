/*
 * Gives the screens short calls for the player, the login, the shared dialogs and the panels. A
 * component belongs to the panel whose `RW::UIItem` encloses it, and counts as current while that
 * panel's object name equals `currentUIName`; `whenPanelOpens` puts the same test before each
 * refresh.
 */
#include "shell/Screen.h"

#include "net/app/VeltorApp.h"
#include "platform/Credentials.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/SettingsKeys.h"
#include "shell/dialogs/Comfirm_cacle_MSG.h"
#include "shell/main/ChatManage.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/MSGManage.h"
#include "shell/rw/UIControle.h"
#include "shell/rw/UIItem.h"
#include "shell/rw/Util.h"

namespace HX {

base::Ref<Account> account() {
    return ChatManage::account();
}

// An empty `player` is never logged in, even while `account()` is empty too and the two would
// compare equal.
bool isLoggedIn(const base::Ref<Account>& player) {
    return player && account() == player;
}

// The reference belongs to the player of this moment, so fetch it for each request instead of
// keeping it across a re-login.
Veltor::EntityBaseEntityCall_AccountBase& requests() {
    return *base::Ref(account()->baseEntityCall.get());
}

void logInAgain() {
    Veltor::VeltorApp::getSingleton()->login(platform::settings::text(keys::account),
                                             platform::credentials::read(keys::password),
                                             platform::device::identifier().toUtf8());
}

base::Ref<MainUIData> hub() {
    return engine::find<MainUIData>();
}

void toast(const QString& text) {
    engine::find<RW::MSGManage>()->show(text);
}

void confirm(const QString& question, std::function<void()> onOk) {
    hub()->comfirm_cancle_MSG->init(question)->add(std::move(onOk));
}

void openPanel(const QString& name) {
    engine::find<RW::UIControle>()->setCurrentUIByName(name);
}

void opensPanel(const base::Ref<engine::Button>& button, const QString& name) {
    // The name is captured by value because the click comes after the caller's string may be gone.
    button->onClick.add([name] { openPanel(name); });
}

QString currentPanelName() {
    return engine::find<RW::UIControle>()->currentUIName;
}

QString panelNameOf(const engine::Component& component) {
    const auto panel = component.object().inParents<RW::UIItem>();
    return panel ? panel->object().name() : QString();
}

bool isInCurrentPanel(const engine::Component& component) {
    // Without the test for an empty name, a component outside every panel would count as current
    // whenever `currentUIName` is empty.
    const QString name = panelNameOf(component);
    return !name.isEmpty() && name == currentPanelName();
}

void whenPanelOpens(engine::Component* screen, std::function<void()> refresh) {
    engine::find<RW::UIControle>()->onSwitchUI.add(screen, [screen, refresh = std::move(refresh)] {
        if (isInCurrentPanel(*screen))
            refresh();
    });
}

int numberInName(const engine::Component& component) {
    return RW::Util::numberIn(component.object().name());
}

} // namespace HX
