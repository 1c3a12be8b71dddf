#pragma once

#include "base/Text.h"

/// Every key of the device's settings store. Installed clients hold values under them, so none may change; nor may the
/// path (`engine::SceneObject::path`) of an object that has one.
namespace HX::keys {

/// Text: the account of the last successful login.
inline const QString account = "LoginControlaccount";
/// Its password: an entry of the credential store, never of the settings store.
inline const QString password = "LoginControlpassword";
/// Text: the last announcement that was downloaded.
inline const QString announcement = "announcement";

// Texts: what a rewarded video has earned, kept until the next login claims it. Empty when nothing is pending.

/// The tier of the online reward to claim doubled.
inline const QString pendingOnlineReward = "OnlineManage_onADSComplete";
/// The relay-station slot, from 1, to finish for free.
inline const QString pendingRelayFinish = "YizhanItem_onADSComplete_complete_btn";
/// The convoy refresh: "1" for the high grade, "2" for the top grade.
inline const QString pendingConvoyRefresh = "YunshuItem_onADSComplete_refesh";
/// The role id of the owner whose convoy to scout for free.
inline const QString pendingConvoyScouting = "YunshuItem_onADSComplete_detect_btn";
/// The welfare reward: holds `pendingWelfareMarker`.
inline const QString pendingWelfareReward = "FuliManage_onADSComplete";
inline const QString pendingWelfareMarker = "onADSComplete";

/// Integer: all the gold bought so far.
inline const QString goldBought = "GoogleChongZhiItemonpurchaseComplete";
/// Integer: the sum of the monthly-card purchases.
inline const QString monthlyCardsBought = "GoogleChongZhiItemonpurchaseComplete_yueka";
/// Integer: how often that amount of gold was bought.
inline QString purchasesOf(int gold) {
    return base::format("GoogleChongZhiItem{0}", gold);
}

/// What the settings of a relay-station slot, counted from 1, begin with.
inline QString relayQueue(int slot) {
    return base::format("YizhanItem{0}", slot);
}
/// Integer, -1 by default: the general remembered for the relay-station slot whose settings begin with `queue`.
inline QString relayGeneral(const QString& queue) {
    return queue + "default_BDindex";
}
inline QString relayGeneral(int slot) {
    return relayGeneral(relayQueue(slot));
}

/// Text: a formation's ten role values, joined by ",".
inline QString formationRoles(quint64 playerId, const QString& panelPath) {
    return base::format("{0}setPos{1}", playerId, panelPath);
}
/// Integer: the general in a formation slot, 0 for none.
inline QString formationSlot(quint64 playerId, const QString& slotPath) {
    return base::toText(playerId) + slotPath;
}

/// The `key` of a menu's toggle button and of a settings row.
inline QString toggleButton(const QString& path) {
    return "BtnState" + path;
}
inline QString settingsRow(const QString& path) {
    return "SetItem" + path;
}
/// Integer, 1 by default: the switch with one of those two keys is on while this is above 0.
inline QString stateOf(const QString& switchKey) {
    return switchKey + "state";
}

/// Text: when the daily callback last ran, as `RW::NetWorkTime::saveTime` writes it.
inline QString dailyCallback(const QString& path) {
    return "FixedTimeCallback" + path;
}
/// Integer, 1 by default: above 0 when the daily callback with that key has run today.
inline QString hasRunToday(const QString& callbackKey) {
    return callbackKey + "isoncallbacked";
}

/// Integer, 1 by default: 0 once the widget of that name (not path) has handled the first run.
inline QString firstRun(const QString& objectName) {
    return objectName + "firstGame";
}

} // namespace HX::keys
