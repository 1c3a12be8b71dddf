#include "shell/startup/LoginAttempt.h"

#include "net/app/VeltorApp.h"
#include "net/events/EventTypes.h"
#include "shell/Screen.h"

namespace HX {

LoginAttempt::LoginAttempt(std::function<void()> onLost) : m_onLost(std::move(onLost)) {}

void LoginAttempt::begin(const Credentials& sent) {
    if (running)
        running->lose();
    running = this;
    m_sent = sent;
    Veltor::Event::registerOut(Veltor::EventOutTypes::onConnectionState, this, "onConnectionState");
    Veltor::Event::registerOut(Veltor::EventOutTypes::onDisconnected, this, "onDisconnected");
}

void LoginAttempt::end() {
    if (isRunning())
        running = nullptr;
}

LoginAttempt::Credentials LoginAttempt::credentials() const {
    const Veltor::VeltorApp& client = *Veltor::VeltorApp::getSingleton();
    return isRunning() ? m_sent : Credentials{client.username, client.password};
}

void LoginAttempt::onConnectionState(bool success) {
    if (!success)
        onDisconnected();
}

void LoginAttempt::onDisconnected() {
    if (!isRunning())
        return;
    lose();
    toast("无法连接服务器，请稍后再试");
}

void LoginAttempt::lose() {
    end();
    m_onLost();
}

} // namespace HX

#include "moc_LoginAttempt.cpp"
