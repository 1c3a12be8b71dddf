// How the hub keeps the player connected.

#include "defs/BattleSlot.h"
#include "net/app/VeltorApp.h"
#include "net/transport/NetworkInterfaceBase.h"
#include "platform/Device.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/TextControl.h"

namespace HX {
namespace {

/// How many frames may pass without a push of the server's time before the spinner shows.
constexpr int patienceInFrames = 300;

/// Tells the battle view's cards again what the enemy's slots hold. A copy, since a card that hears its slot may start
/// a login, which drops the player and his slots.
void announceEnemySlots(const std::vector<Veltor::bd> generals) {
    for (int slot = 0; slot < Account::battleSlotCount; ++slot)
        Veltor::Event::fireOut(Veltor::BattleSlot{.index = slot, .isEnemy = true}.name(), generals.at(slot));
}

} // namespace

bool MainUIData::isconnect() {
    PATCHABLE_STATIC_R(bool);
    return Veltor::VeltorApp::app != nullptr;
}

void MainUIData::update() {
    PATCHABLE();
    loadshow->object().setActive(++losttick > patienceInFrames);
}

void MainUIData::onApplicationFocus(bool hasFocus) {
    PATCHABLE(hasFocus);
    if (hasFocus && platform::device::kind() == platform::device::Kind::Android)
        logInAgain();
}

/// Nobody hears of a connection that is lost during role creation or loading.
void MainUIData::recoverLostConnection() {
    if (!Veltor::VeltorApp::getSingleton()->networkInterface()->valid())
        onDisconnected();
}

void MainUIData::onDisconnected() {
    PATCHABLE();
    logInAgain();
    const QString news = "连接中断，正在尝试连接...";
    textControl->addContent(news);
    toast(news);
}

void MainUIData::onConnectionState(bool success) {
    PATCHABLE(success);
    textControl->addContent(success ? "连接成功" : "连接失败");
    if (!success)
        logInAgain();
    else if (const auto player = account())
        announceEnemySlots(player->difang_bings);
}

void MainUIData::onKicked(quint16 code) {
    PATCHABLE(code);
    base::log::info(base::format("onKicked:{0}", code));
}

} // namespace HX
