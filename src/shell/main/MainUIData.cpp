/*
 * Routes server events to the main scene's panels and dialogs, converts server times and hands out
 * generals' details. start() registers the handlers by name, shows what is already known and ends
 * by checking the connection. A detail is requested by showBDdetail() and comes back through
 * onshowBDdetail(), which stores it, offers it to the waiting callbacks and only then considers
 * the detail panel.
 */
#include "shell/main/MainUIData.h"

#include "army/arena/ArmyGroupManage.h"
#include "army/arena/Jingji_army_select.h"
#include "army/detail/SkillPlane.h"
#include "army/draw/ChoujiangPlane.h"
#include "army/formation/BuduiPlane.h"
#include "base/Clock.h"
#include "items/beasts/Playerplane.h"
#include "items/detail/DetailBagitemManage.h"
#include "shell/Screen.h"
#include "shell/dialogs/Comfirm_MSG.h"
#include "shell/dialogs/Comfirm_cacle_MSG.h"
#include "shell/dialogs/Confirm_msg.h"
#include "shell/dialogs/NumSelect.h"
#include "shell/reroll/RefeshNZJS.h"
#include "shell/rw/MSGManage.h"
#include "shell/rw/TextControl.h"
#include "shell/rw/UIControle.h"
#include "shell/startup/PlatformSet.h"

namespace HX {
namespace {

// Each is handled by the method of the same name. The header's two come first: they show at once what arrived
// before the main scene.
constexpr std::array headerEvents{"onCurentZhanyiChanged", "onPropertiesChanged"};
constexpr std::array otherEvents{"onchoujiang",         "onDisconnected", "onConnectionState", "onKicked",
                                 "onshowBDdetail",      "test_console",   "oncomfirm_MSG",     "setCurrentUIByName",
                                 "onServertimeChanged", "onRefeshNZJS",   "onshowplayerplane"};

} // namespace

void MainUIData::start() {
    PATCHABLE();
    version_txt->setText(RW::PlatformSet::versionLabel());
    engine::find<RW::UIControle>()->onSwitchUI.add(this, &MainUIData::enforceMaintenance);
    for (const char* event : headerEvents)
        Veltor::Event::registerOut(event, this, event);
    // Both handlers dereference the player, so they may run here only if he is known; otherwise
    // the events just registered have to bring the values.
    if (account()) {
        onCurentZhanyiChanged();
        onPropertiesChanged();
    }
    for (const char* event : otherEvents)
        Veltor::Event::registerOut(event, this, event);
    // Last, because it may log in again, and what follows needs the handlers registered above.
    recoverLostConnection();
}

// Runs at each panel switch and does nothing while `quitgame_show` is empty.
void MainUIData::enforceMaintenance() {
    const auto player = account();
    if (!player || player->quitgame_show.isEmpty())
        return;
    engine::find<RW::MSGManage>()->show2(
        base::format("{0}\n<size=16>详细维护时间请留意群内信息或游戏公告</size>", player->quitgame_show));
    for (const auto& panel : engine::find<RW::UIControle>()->uiItems) {
        if (panel)
            panel->resumePosition();
    }
}

// Server times.

QDateTime MainUIData::startTime() {
    return base::clock::gameDate(0);
}

QDateTime MainUIData::fromTimedelta(int seconds) {
    PATCHABLE_STATIC_R(QDateTime, seconds);
    // 86400 gives the moment 24 hours after startTime().
    return startTime().addSecs(seconds);
}

int MainUIData::totalSeconds(const QDateTime& time) {
    PATCHABLE_STATIC_R(int, time);
    // Drops the fraction: 1999 ms after the start gives 1.
    return base::truncate(static_cast<double>(startTime().msecsTo(time)) / 1000);
}

double MainUIData::nowTimedelta() {
    PATCHABLE_STATIC_R(double);
    return base::clock::unixTime();
}

// The server's calls into the screens.

void MainUIData::setCurrentUIByName(const QString& uiName) {
    PATCHABLE(uiName);
    openPanel(uiName);
}

void MainUIData::oncomfirm_MSG(const QString& text) {
    PATCHABLE(text);
    comfirm_MSG->init(text);
}

void MainUIData::test_console(const QString& text) {
    PATCHABLE(text);
    consol->addContent(text);
}

void MainUIData::onRefeshNZJS(int neizheng, int junshi, int type) {
    PATCHABLE(neizheng, junshi, type);
    refeshNZJS->init(neizheng, junshi, type);
}

void MainUIData::onchoujiang(const std::vector<Veltor::bd>& bds) {
    PATCHABLE(bds);
    // Removes the previous draw before the new generals are added one by one.
    choujiangPlane->clear();
    for (const Veltor::bd& general : bds)
        choujiangPlane->addDisplay(general);
    choujiangPlane->object().show();
}

void MainUIData::onshowplayerplane(int index) {
    PATCHABLE(index);
    playerplane->init(index);
}

// A general's detail.

void MainUIData::showBDdetail(int index, int value, DetailHandler callback) {
    PATCHABLE(index, value, callback);
    // Who gives no callback only wants the request; an empty one in the list would end the handling of every reply.
    if (callback)
        callbacks.push_back(std::move(callback));
    // Sent after the callback is queued, so even an immediate reply finds it waiting.
    requests().showBDdetail(index, value);
}

void MainUIData::onshowBDdetail(const Veltor::bd& bd, int value, const std::vector<int>& pros) {
    PATCHABLE(bd, value, pros);
    // Stored before the callbacks run, so they can already read this reply from bdDetails.
    bdDetails.insert_or_assign(bd.index, BDdetail::init(bd, pros));
    if (offerToCallbacks(bd.index, pros))
        return;
    // Nobody claimed the reply. With `value` 2 it opens the panel on tab 2, but only while the
    // current panel's name contains ku_bings; a silent query, 0, opens nothing.
    if (value != 0 && currentPanelName().contains(u"ku_bings"))
        detailPlane->init(bd, value, pros);
}

// Asks the callbacks oldest first and stops at the first that returns true. If the second of three
// accepts, it is removed, the first stays for a later reply and the third is not asked.
bool MainUIData::offerToCallbacks(int index, const std::vector<int>& pros) {
    // By position and on a copy, because a callback may ask for another detail. Who asks now waits for the next reply.
    const qsizetype waiting = std::ssize(callbacks);
    for (qsizetype i = 0; i < waiting; ++i) {
        if (const DetailHandler callback = callbacks.at(i); callback(index, pros)) {
            // The index still fits after the call, as showBDdetail() only appends.
            callbacks.erase(callbacks.begin() + i);
            return true;
        }
    }
    return false;
}

} // namespace HX

#include "moc_MainUIData.cpp"
