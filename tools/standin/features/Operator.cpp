/*
 * Answers the requests of operators, who can credit, inspect, change, ban and rename roles. Most
 * handlers are built by `command`, which checks the sender's rights, looks up the role and sends
 * the reply line by line, or by `order`, which adds a fixed success message. Pending recharges and
 * the maintenance notice do not fit that shape and call `checkRights` themselves. Properties are
 * found by name through the list of account properties.
 */
#include "base/Clock.h"
#include "base/Text.h"
#include "standin/ErrorCode.h"
#include "standin/Feature.h"
#include "standin/Settings.h"
#include "standin/World.h"
#include "tables/ItemId.h"

namespace standin {
namespace {

using base::format;

constexpr int lowestOperatorLevel = 2;
// A month counts as 30 days, whatever the calendar says.
constexpr int month = 30 * 24 * 3600;
/// What a credit of random generals or gear draws, every time.
constexpr int drawnGeneral = 1;
constexpr int drawnGear = ItemId::FineGear.first;

// The refusal is sent from here, so callers only have to return.
bool checkRights(Player& sender) {
    if (sender.managerLevel < lowestOperatorLevel)
        sender.test_console("没有管理权限");
    return sender.managerLevel >= lowestOperatorLevel;
}

/// Makes the answer to a request that names a role. `act` gets that role and the other arguments, and returns the
/// reply, a line at a time.
template <class Act>
auto command(Act act) {
    // The handler keeps its own copy of `act`, and the open argument list lets one template serve
    // requests of different shapes.
    return [act](Player& sender, quint64 roleId, const auto&... arguments) {
        if (!checkRights(sender))
            return;
        Player* role = sender.world().findById(roleId);
        // An unknown id gives null and is answered here, so an act can rely on having a role.
        const QString reply = role ? act(*role, arguments...) : QString("角色不存在");
        for (const QString& line : reply.split(u'\n'))
            sender.test_console(line);
    };
}

/// The same for an act that has nothing to report.
template <class Act>
auto order(Act act) {
    // The success line is sent whatever the act did: kicking a role that is offline reports
    // success too.
    return command([act](Player& role, const auto&... arguments) {
        act(role, arguments...);
        return format("角色{0}：操作成功", role.dbid);
    });
}

QString describeRole(Player& role) {
    // The account name fills placeholder 3 twice, once by itself and once in the mail line.
    return format("角色:{0} ID:{1} 等级:{2}\n帐号:{3} {4}\n邮箱:{3}@example.com\n元宝:{5} 白银:{6}", role.playername,
                  role.dbid, role.level, role.accountName, role.isOnline() ? "在线" : "离线", role.huangjin,
                  role.baiyi);
}

void kick(Player& role) {
    if (role.isOnline())
        role.kick(errorCode::illegalLogin);
}

// Credits.

auto credit(int PlayerState::*purse) {
    // The member pointer selects the balance, so one function serves all the plain currencies. An
    // amount below zero lowers the balance.
    return order([purse](Player& role, int amount) { role.*purse += amount; });
}

// Not wrapped in `order`, because `creditDrawnGeneral` calls it directly with a role it already
// has. The hooks that name a general wrap it themselves.
auto creditGeneral(Veltor::st Veltor::bd::*stars) {
    return [stars](Player& role, int general, int amount) { (role.addGeneral(general).*stars).num += amount; };
}

auto creditDrawnGeneral(Veltor::st Veltor::bd::*stars) {
    return order([stars](Player& role, int amount) { creditGeneral(stars)(role, drawnGeneral, amount); });
}

void answerCredits(Hooks& on) {
    on.chongzhi_huangjin(credit(&Player::huangjin));
    on.chongzhi_baiyi(credit(&Player::baiyi));
    on.chongzhi_jifen(credit(&Player::jifen));
    on.chongzhi_onlinepoint(credit(&Player::onlinePoint));
    on.chongzhi_jingongdian(credit(&Player::jingongdian));
    on.chongzhi_weiwang(credit(&Player::weiwang));
    on.chongzhi_jinqian(credit(&Player::jinqian));
    on.chongzhi_tiekuang(credit(&Player::tiekuang));
    on.chongzhi_liangshi(credit(&Player::liangshi));
    // A card still running is extended from its end, an expired one from now. With the server time
    // at 1000 and an end at 500, one month leads to 1000 + 2,592,000 = 2,593,000.
    on.chongzhi_yueka(order(
        [](Player& role, int months) { role.yuekatime = std::max(role.yuekatime, role.servertime) + months * month; }));

    on.chongzhi_star5(creditDrawnGeneral(&Veltor::bd::st5));
    on.chongzhi_star6(creditDrawnGeneral(&Veltor::bd::st6));
    on.chongzhi_star7(creditDrawnGeneral(&Veltor::bd::st7));
    on.chongzhi_star5_of(order(creditGeneral(&Veltor::bd::st5)));
    on.chongzhi_star6_of(order(creditGeneral(&Veltor::bd::st6)));
    on.chongzhi_star7_of(order(creditGeneral(&Veltor::bd::st7)));

    // Two requests share this handler, as both name an item and an amount.
    const auto creditItem = order([](Player& role, int item, int amount) { role.addItem(item, amount); });
    on.chongzhi_nzb(order([](Player& role, int amount) { role.addItem(drawnGear, amount); }));
    on.chongzhi_nzb_of(creditItem);
    on.chongzhi_sheet2_index_of(creditItem);
}

// Pending recharges.

void seedPendingRecharges(Player& player) {
    // Only the role with id 1 gets these recharges to decide on.
    if (player.dbid != 1)
        return;
    const int now = static_cast<int>(base::clock::unixTime());
    player.hall_mails = {{1001, 1001, {"充值", "元宝600", "", now - 7200, 600}},
                         {1, 1002, {"充值", "元宝3000", "", now - 600, 3000}}};
}

void handlePendingRecharge(Player& sender, int row, int isConfirmed) {
    if (!checkRights(sender))
        return;
    const Veltor::hall_mail& recharge = sender.hall_mails.at(row);
    // Only a confirmed recharge for a known role is paid. The entry leaves the list in either
    // case.
    if (Player* buyer = sender.world().findById(recharge.receiveID); buyer && isConfirmed)
        buyer->huangjin += recharge.mail.data;
    // This must come last: `recharge` refers to the very entry that is erased.
    sender.hall_mails.erase(sender.hall_mails.begin() + row);
}

// Properties.

/// The role's property of that name and type, or null.
template <class Value>
Value* findProperty(Player& role, const QString& wanted) {
    Value* found = nullptr;
    // Called once for each property in the list. Fields of another type are dropped at compile
    // time, since their address could not be assigned to `found`.
    const auto consider = [&]<class Field>(const char* name, Field& field) {
        if constexpr (std::is_same_v<Field, Value>)
            found = wanted == name ? &field : found;
    };
// Turns each entry of the property list into one call, with the member's name both as text and as
// the field itself. A property added to the list can thus be found without a change here.
#define CONSIDER(alias, utype, Wire, name, ...) consider(#name, role.name);
    ACCOUNT_PROPERTIES(CONSIDER, CONSIDER)
#undef CONSIDER
    return found;
}

// A property of another type counts as missing: asking for a number by way of the text request
// gives the same reply as an unknown name.
template <class Value>
QString readProperty(Player& role, const QString& name) {
    const Value* property = findProperty<Value>(role, name);
    return property ? format("{0}={1}", name, *property) : format("没有属性{0}", name);
}

template <class Value>
QString writeProperty(Player& role, const QString& name, const Value& value) {
    // The reply is read back afterwards, so it shows the stored value, or says that there is no
    // such property.
    if (Value* property = findProperty<Value>(role, name))
        *property = value;
    return readProperty<Value>(role, name);
}

/// Every client reports its own device this way, which takes no rights and gets no reply.
void writeTextProperty(Player& sender, quint64 roleId, const QString& name, const QString& value) {
    // A role's own `deviceID` is dropped without being stored. Another name or another role's id
    // goes through `command` and so needs rights.
    if (roleId != sender.dbid || name != u"deviceID")
        command(writeProperty<QString>)(sender, roleId, name, value);
}

// Accounts, and the server as a whole.

void setMaintenanceNotice(Player& sender, const QString& notice) {
    // No role is named here, so `command` does not fit and the rights are checked directly.
    if (!checkRights(sender))
        return;
    for (Player& player : sender.world().players())
        player.quitgame_show = notice;
}

const Feature operatorConsole([](Hooks& on) {
    on.veteran(seedPendingRecharges);
    answerCredits(on);
    on.handle_hall_mails(handlePendingRecharge);
    on.setHallQuitgame_show(setMaintenanceNotice);

    // An account and its role share one id here.
    on.test_accountMsg(command(describeRole));
    on.test_roleMsg(command(describeRole));
    // The mark is set whether or not the role is online; `kick` then acts only on one that is.
    on.test_fenghao(order([](Player& role) {
        role.isBanned = true;
        kick(role);
    }));
    on.quitgame(order(kick));
    on.test_changePWD(order([](Player& role, const QString& password) { role.setPassword(password); }));
    // The settings are built at each request, not once when the hooks are set.
    on.test_resumePWD(order([](Player& role) { role.setPassword(Settings().password); }));
    on.test_changeName(order([](Player& role, const QString& name) { role.playername = name; }));
    on.test_changeBindata(order([](Player& role, const QString& data) { role.clientData = data.toUtf8(); }));

    // The type given to the template decides which properties a request can reach: numbers here,
    // text in the next line.
    on.getProOf(command(readProperty<int>));
    on.getProStringOf(command(readProperty<QString>));
    on.setProOf(command(writeProperty<int>));
    // Registered without `command`, since a client's report about its own device must pass without
    // rights.
    on.setProStringOf(writeTextProperty);
});

} // namespace
} // namespace standin
