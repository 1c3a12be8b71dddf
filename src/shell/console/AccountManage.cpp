/*
 * Carries out the account panel's commands. Those for a role ask `ChongZhiServer::commandTarget()`
 * for it at the moment of the click, and send nothing when there is none; `resetPassword` reads
 * the id field itself, and the maintenance notice needs no role. A password change also depends on
 * the console's log: the player's mail address is taken from the lines of the last look-up, so
 * that role must have been looked up first where the password is to be mailed.
 */
#include "shell/console/AccountManage.h"

#include "platform/Config.h"
#include "platform/Random.h"
#include "shell/Screen.h"
#include "shell/console/ChongZhiServer.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/TextControl.h"
#include "shell/rw/Util.h"
#include "shell/startup/VLTMain.h"

namespace HX {
namespace {

constexpr int lettersInPassword = 3;

base::Ref<ChongZhiServer> console() {
    return engine::find<ChongZhiServer>();
}

} // namespace

void AccountManage::start() {
    PATCHABLE();
    changePWD_btn->onClick.add(this, &AccountManage::onchangePWD);
    ramdonPWD_btn->onClick.add(this, &AccountManage::drawPassword);
    resumePWD_btn->onClick.add(this, &AccountManage::resetPassword);
    changeName_btn->onClick.add(this, &AccountManage::onchangeName);
    quitgame_btn->onClick.add(this, &AccountManage::onquitgame);
    quitgame_show_btn->onClick.add(this, &AccountManage::onquitgame_show);
    getPro_btn->onClick.add(this, &AccountManage::ongetPro);
    setPro_btn->onClick.add(this, &AccountManage::onsetPro);
    changeBindata_btn->onClick.add(this, &AccountManage::onchangeBindata);
}

// Runs each time `ChongZhiServer::toggleAccountPanel` opens the panel. The label shows the id as
// it stood then, while `onquitgame` reads it anew: for 12 the label says "强制12退出游戏".
void AccountManage::onactive() {
    PATCHABLE();
    const QString target = console()->isIdMode() ? console()->roleid_txt->text() : QString();
    quitgame_btn->setInteractable(!target.isEmpty());
    quitgamealone_time->setText(target.isEmpty() ? QString() : base::format("强制{0}退出游戏", target));
}

/// Text properties and the login password travel as ASCII, with "?" in place of any other character.
bool AccountManage::acceptAsAscii(const QString& text, const QString& what) {
    // Empty text passes, since `all_of` finds nothing to object to. "abc1" passes as well; "密" is
    // U+5BC6, far above 0x7F, and is refused.
    const bool isAscii = std::ranges::all_of(text, [](QChar character) { return character.unicode() < 0x80; });
    if (!isAscii)
        consol->addContent(what + "只能包含英文字母、数字和半角符号");
    return isAscii;
}

// Passwords.

void AccountManage::drawPassword() {
    // The letters "qzb" at a server time of 14:05:09 give "qzb050900". `str` must hold at least
    // one letter to draw from.
    QString password;
    for (int i = 0; i < lettersInPassword; ++i)
        password += base::at(std::as_const(str), platform::random::strongBetween(0, str.size()));
    // Minutes, seconds and hundredths, of which the server's time has none.
    pwd_txt->setText(password + MainUIData::fromTimedelta(account()->servertime).toString(u"mmss") + "00");
}

void AccountManage::onchangePWD() {
    PATCHABLE();
    const auto role = console()->commandTarget();
    if (!role)
        return;
    // This overwrites the address of an earlier change, with empty text when the log answers for
    // another role.
    mail_address = mailAddressOf(*role);
    // A password drawn here lands in `pwd_txt`, so the check, the request and the mail below all
    // read the same text.
    if (pwd_txt->text().isEmpty())
        drawPassword();
    if (!acceptAsAscii(pwd_txt->text(), "密码"))
        return;
    requests().test_changePWD(*role, pwd_txt->text());
    // The mail follows the request. When `mailPassword` throws for want of an address, the change
    // has been sent already, the log line is not written and the panel stays open.
    if (engine::find<VLTMain>()->ip == platform::config().mail.passwordServer)
        mailPassword();
    consol->addContent(base::format("已修改角色{0}的密码", *role));
    object().hide();
}

/// The address in the log is that of whoever was looked up last, and must get no other player's password.
QString AccountManage::mailAddressOf(quint64 role) const {
    // An empty `lookedUpRole()` is unequal to every role, so without a look-up no address is
    // returned.
    if (console()->lookedUpRole() != role)
        return {};
    for (const auto& line : consol->content_texts) {
        // The first line with the marker decides. The pattern stops at whitespace: "邮箱:x 等级:5"
        // gives "x".
        if (line->text().contains("邮箱:"))
            return RW::Util::get(line->text(), "邮箱:(\\S*)", 1);
    }
    return {};
}

void AccountManage::mailPassword() {
    if (!Veltor::VeltorApp::validEmail(mail_address))
        throw base::Error("the new password cannot be mailed: the player's address is not known");
    RW::Util::SendEmail(mail_address, pwd_txt->text());
    toast("已发送密码修改邮件");
}

/// Whatever the console's mode.
void AccountManage::resetPassword() {
    bool isNumber = false;
    // Empty, non-numeric or overflowing text leaves `isNumber` false and sends nothing.
    // `commandTarget` is passed by because it would refuse outside ID mode.
    if (const quint64 role = console()->roleid_txt->text().toULongLong(&isNumber); isNumber)
        requests().test_resumePWD(role);
}

// The role.

void AccountManage::onchangeName() {
    PATCHABLE();
    // The name goes out without the ASCII check that passwords and text properties get. The panel
    // closes only once a request was sent.
    if (const auto role = console()->commandTarget()) {
        requests().test_changeName(*role, name_txt->text());
        object().hide();
    }
}

void AccountManage::onquitgame() {
    PATCHABLE();
    if (const auto role = console()->commandTarget()) {
        requests().quitgame(*role);
        object().hide();
    }
}

void AccountManage::onchangeBindata() {
    PATCHABLE();
    if (const auto role = console()->commandTarget())
        requests().test_changeBindata(*role, {});
}

// Properties.

void AccountManage::ongetPro() {
    PATCHABLE();
    // The toggle must match the property's type, since text and integer properties have separate
    // requests.
    if (getPro_toggle->isOn())
        getProStringOf();
    else if (const auto role = console()->commandTarget())
        requests().getProOf(*role, pro_txt->text());
}

void AccountManage::onsetPro() {
    PATCHABLE();
    if (getPro_toggle->isOn())
        return setProStringOf();
    // The role is asked for first, so that outside ID mode the log says so even when the value is
    // no integer.
    const auto role = console()->commandTarget();
    // `value` is tested for being there, not for being nonzero: 0 is sent, while text that is no
    // integer sends nothing.
    if (const auto value = base::tryParseInt(pro_value_txt->text()); role && value)
        requests().setProOf(*role, pro_txt->text(), *value);
}

void AccountManage::getProStringOf() {
    PATCHABLE();
    if (const auto role = console()->commandTarget())
        requests().getProStringOf(*role, pro_txt->text());
}

void AccountManage::setProStringOf() {
    PATCHABLE();
    // The ASCII check comes second, so its message appears only when there is a role to send to.
    if (const auto role = console()->commandTarget(); role && acceptAsAscii(pro_value_txt->text(), "属性值"))
        requests().setProStringOf(*role, pro_txt->text(), pro_value_txt->text());
}

// The server.

void AccountManage::onquitgame_show() {
    PATCHABLE();
    const QString time = quitgame_show_time->text();
    // An empty time sends an empty notice, which lifts the current one, and leaves the panel open.
    // The time is free text: "02:00" gives "服务器将于(02:00)进行维护".
    if (time.isEmpty())
        return requests().setHallQuitgame_show({});
    requests().setHallQuitgame_show(base::format("服务器将于({0})进行维护", time));
    object().hide();
}

} // namespace HX

#include "moc_AccountManage.cpp"
