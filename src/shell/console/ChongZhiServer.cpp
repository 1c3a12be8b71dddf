/*
 * Turns the target field and its two toggles into a role, and sends the operator's commands for
 * it. `credit` and `ban` go through `commandTarget`, which yields a role in ID mode only.
 * `onCheck` starts a look-up and remembers its role, which tells `AccountManage` whose mail
 * address the log holds. Crediting is driven by two tables that pair an amount row with its
 * request; `afterChongzhi` walks the same tables to zero the rows, so a new row needs an entry in
 * one of them.
 */
#include "shell/console/ChongZhiServer.h"

#include "shell/Screen.h"
#include "shell/console/AccountManage.h"
#include "shell/console/_Chongzhiitem.h"
#include "shell/main/ChatManage.h"
#include "shell/rw/TextControl.h"
#include "shell/rw/Util.h"

namespace HX {
namespace {

using Requests = Veltor::EntityBaseEntityCall_AccountBase;
using Row = base::Ref<_Chongzhiitem> ChongZhiServer::*;

/// Only the first two roles are shown the pending recharges.
constexpr quint64 lastTreasurerId = 2;
/// The list's two places: in sight, and slid out to the right.
constexpr QPointF pendingListShown{0, -504.5};
// `slidePendingList` compares with this x to tell which way to slide.
constexpr QPointF pendingListHidden{900, -504.5};

// Pairs a row with its request, both as member pointers so that the table can be constant. The
// type is taken from one request, so every request in the table must share its signature: role,
// amount.
struct PlainCredit {
    Row row;
    decltype(&Requests::chongzhi_baiyi) send;
};

/// A credit of the general or the item that the row's dropdown names.
struct ChosenCredit {
    Row row;
    // These requests take the role, the chosen number and the amount, in that order.
    decltype(&Requests::chongzhi_nzb_of) send;
    // Tells `chosenNumber` which form the dropdown's caption has.
    bool isGeneral;
};

// In the order in which they are sent. Together they are every row of the console.
constexpr PlainCredit plainCredits[] = {
    {&ChongZhiServer::yueka, &Requests::chongzhi_yueka},
    {&ChongZhiServer::baiyi, &Requests::chongzhi_baiyi},
    {&ChongZhiServer::huangjing, &Requests::chongzhi_huangjin},
    {&ChongZhiServer::jifen, &Requests::chongzhi_jifen},
    {&ChongZhiServer::onlinepoint, &Requests::chongzhi_onlinepoint},
    {&ChongZhiServer::jingongdian, &Requests::chongzhi_jingongdian},
    {&ChongZhiServer::weiwang, &Requests::chongzhi_weiwang},
    {&ChongZhiServer::star6, &Requests::chongzhi_star6},
    {&ChongZhiServer::star5, &Requests::chongzhi_star5},
    {&ChongZhiServer::star7, &Requests::chongzhi_star7},
    {&ChongZhiServer::nzb, &Requests::chongzhi_nzb},
    {&ChongZhiServer::jinqian, &Requests::chongzhi_jinqian},
    {&ChongZhiServer::tiekuang, &Requests::chongzhi_tiekuang},
    {&ChongZhiServer::liangshi, &Requests::chongzhi_liangshi},
};
constexpr ChosenCredit chosenCredits[] = {
    {&ChongZhiServer::star6_custom, &Requests::chongzhi_star6_of, true},
    {&ChongZhiServer::star5_custom, &Requests::chongzhi_star5_of, true},
    {&ChongZhiServer::star7_custom, &Requests::chongzhi_star7_of, true},
    {&ChongZhiServer::nzb_custom, &Requests::chongzhi_nzb_of, false},
    {&ChongZhiServer::sheet2_index, &Requests::chongzhi_sheet2_index_of, false},
};

// "42" gives 42; empty text, "12a" and numbers too large for 64 bits give none. Zero counts as an
// id.
std::optional<quint64> parseId(const QString& text) {
    bool isNumber = false;
    const quint64 id = text.toULongLong(&isNumber);
    return isNumber ? std::optional(id) : std::nullopt;
}

/// The number in the caption of the row's dropdown. Throws when there is none.
int chosenNumber(const _Chongzhiitem& row, bool isGeneral) {
    const QString caption = row.object().inChildren<engine::Dropdown>()->text();
    if (!isGeneral)
        return RW::Util::numberIn(caption);
    // A general's caption has the form that `Star_select_DD` writes: in "六星12:name" the digits
    // right after "星" are the number, here 12.
    const int general = base::parseInt(RW::Util::get(caption, "星(\\d+)", 1));
    base::log::info(base::format("{0}_{1}", general, caption));
    return general;
}

} // namespace

void ChongZhiServer::start() {
    PATCHABLE();
    check2_btn->onClick.add(this, &ChongZhiServer::slidePendingList);
    pwd_btn->onClick.add(this, &ChongZhiServer::toggleAccountPanel);
    chongzhi_btn->onClick.add(this, &ChongZhiServer::credit);
    fenhao_btn->onClick.add(this, &ChongZhiServer::ban);
    Veltor::Event::registerOut("on_hall_mailsChanged", this, "on_hall_mailsChanged");
    // Shows the recharges that were there before the event was registered.
    on_hall_mailsChanged();
}

void ChongZhiServer::toggle() {
    PATCHABLE();
    object().setActive(!object().isActive());
}

// The target.

bool ChongZhiServer::isIdMode() const {
    // With both toggles on the target is an account id, so the account toggle wins and the
    // commands stay locked.
    return idtoggle->isOn() && !accounttoggle->isOn();
}

std::optional<quint64> ChongZhiServer::commandTarget() {
    if (isIdMode())
        return parseId(roleid_txt->text());
    consol->addContent("此功能只在ID模式下开放");
    return std::nullopt;
}

void ChongZhiServer::onIdToggle() {
    PATCHABLE();
    // The old target goes first, since the same digits would mean something else in the new mode.
    afterChongzhi();
    accounttoggle->setOn(false);
    // Must follow the change of the account toggle, as it reads both.
    restrictInput();
    if (!idtoggle->isOn())
        consol->addContent("名字查找模式只有效于在线玩家");
}

void ChongZhiServer::onAccountToggle() {
    PATCHABLE();
    afterChongzhi();
    // The ID toggle stays as it is, so switching the account toggle off again returns to the mode
    // chosen before.
    restrictInput();
}

void ChongZhiServer::restrictInput() {
    // Only a search by name, with both toggles off, needs other characters than digits.
    roleid_txt->setIntegerOnly(idtoggle->isOn() || accounttoggle->isOn());
}

void ChongZhiServer::onCheck() {
    PATCHABLE();
    chongzhiPlane->hide();
    consol->clear();
    // Reset together with the log, and before the test for an empty target: a role left here would
    // let `AccountManage` take the next log's address for that role's.
    m_lookedUpRole.reset();
    const QString target = roleid_txt->text();
    if (target.isEmpty())
        return;

    const auto id = parseId(target);
    // Names are searched among the players that `ChatManage` knows, without a request. The two id
    // modes ask the server, and do nothing when the text is no number.
    if (!idtoggle->isOn() && !accounttoggle->isOn()) {
        for (const auto& player : ChatManage::playersOf(target))
            consol->addContent(base::format("{0}:{1}", player->dbid, player->playername));
    } else if (id && accounttoggle->isOn()) {
        requests().test_accountMsg(*id);
    } else if (id) {
        requests().test_roleMsg(*id);
        // Only a role look-up is remembered and opens the amounts; after an account look-up no
        // role is known.
        m_lookedUpRole = id;
        chongzhiPlane->show();
    }
}

// The commands.

void ChongZhiServer::credit() {
    const auto role = commandTarget();
    if (!role)
        return;
    // All is read before anything is sent: a credit that stopped half way would be repeated by the next press.
    std::vector<std::function<void()>> credits;
    // Rows at 0 are skipped. With 2000 in `baiyi`, and 1 in `star6_custom` whose caption is
    // "六星12:name", the list becomes `chongzhi_baiyi(role, 2000)` and then `chongzhi_star6_of(role,
    // 12, 1)`. The second loop throws when a caption holds no number, at which point nothing has
    // been sent.
    for (const auto& [row, send] : plainCredits) {
        if (const int amount = (this->*row)->value(); amount > 0)
            credits.emplace_back(std::bind_front(send, &requests(), *role, amount));
    }
    for (const auto& [row, send, isGeneral] : chosenCredits) {
        if (const int amount = (this->*row)->value(); amount > 0)
            credits.emplace_back(
                std::bind_front(send, &requests(), *role, chosenNumber(*(this->*row), isGeneral), amount));
    }
    for (const auto& send : credits)
        send();
    // With target and amounts emptied, a second press cannot repeat the credits.
    afterChongzhi();
}

// The log and `m_lookedUpRole` stay, as they still belong together.
void ChongZhiServer::afterChongzhi() {
    PATCHABLE();
    roleid_txt->setText({});
    for (const auto& credit : plainCredits)
        (this->*credit.row)->setValue(0);
    for (const auto& credit : chosenCredits)
        (this->*credit.row)->setValue(0);
}

void ChongZhiServer::ban() {
    // Leaves before `commandTarget`, so an empty field writes no message about the mode.
    if (roleid_txt->text().isEmpty())
        return;
    if (const auto role = commandTarget())
        requests().test_fenghao(*role);
}

// The two further pages.

void ChongZhiServer::slidePendingList() {
    // Only an x of exactly 900 counts as hidden; from any other place the click hides the list.
    check2_plane->setPosition(check2_plane->x() == pendingListHidden.x() ? pendingListShown : pendingListHidden);
}

void ChongZhiServer::on_hall_mailsChanged() {
    PATCHABLE();
    // For other players the list is never filled, though the button still slides it.
    if (account()->dbid <= lastTreasurerId)
        check2_plane_scrollPlane->refill(std::ssize(account()->hall_mails));
}

void ChongZhiServer::toggleAccountPanel() {
    pwd_plane->setActive(!pwd_plane->isActive());
    // Only on opening: the panel's label and button must match the present target.
    if (pwd_plane->isActive())
        pwd_plane->get<AccountManage>()->onactive();
}

} // namespace HX

#include "moc_ChongZhiServer.cpp"
