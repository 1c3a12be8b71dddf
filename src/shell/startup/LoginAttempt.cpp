/*
 * Tracks which form owns the shared connection through one static reference, running. begin()
 * claims it, end() gives it up, and a lost connection reaches the owner's callback through lose().
 */
#include "shell/startup/LoginAttempt.h"

#include "net/app/VeltorApp.h"
#include "net/events/EventTypes.h"
#include "shell/Screen.h"

namespace HX {

LoginAttempt::LoginAttempt(std::function<void()> onLost, QString failureToast)
    : m_onLost(std::move(onLost)), m_failureToast(std::move(failureToast)) {}

void LoginAttempt::begin(const Credentials& sent) {
    // The earlier attempt hears of its loss before the new one is installed, and without a toast,
    // since only onDisconnected() shows one.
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
    if (!m_failureToast.isEmpty())
        toast(m_failureToast);
}

void LoginAttempt::lose() {
    // Ended first, so that isRunning() is already false inside the callback.
    end();
    m_onLost();
}

} // namespace HX

#include "moc_LoginAttempt.cpp"
