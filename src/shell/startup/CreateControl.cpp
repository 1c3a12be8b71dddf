/*
 * Checks the registration form, sends it to the login server and handles the answer. With the mail
 * check on, SendEmail must first mail a code, which objection compares with the typed one. regist
 * then begins an attempt and locks the button until endAttempt. On success the credentials kept by
 * the attempt fill the login form.
 */
#include "shell/startup/CreateControl.h"

#include "net/app/VeltorApp.h"
#include "platform/Device.h"
#include "platform/Smtp.h"
#include "shell/Screen.h"
#include "shell/rw/Util.h"
#include "shell/startup/LoginControl.h"
#include "shell/startup/MailedCode.h"
#include "shell/startup/PlatformSet.h"

namespace HX {

void CreateControl::start() {
    PATCHABLE();
    Veltor::Event::registerOut("onCreateAccountResult", this, "onCreateAccountResult");
    regist_btn->onClick.add(this, &CreateControl::regist);
    if (mailCheck_go)
        mailCheck_go->setActive(isMailCheck);
}

bool CreateControl::ismail(const QString& text) {
    PATCHABLE_STATIC_R(bool, text);
    return platform::smtp::isAddress(text);
}

void CreateControl::SendEmail() {
    PATCHABLE();
    const QString address = mail_input->text();
    // The lambda holds address by reference, so mailCode must call it before it returns. A new
    // code replaces the last one, which is then refused.
    mailCode(address, [&](const QString& code) {
        _checkdata = code;
        m_codeAddress = address;
        RW::Util::SendEmail(address, base::format("{1}\n帐号注册验证码  {0}", code, RW::PlatformSet::QQ()));
    });
}

void CreateControl::on_account_input() {
    PATCHABLE();
    password_input->setText({});
}

QString CreateControl::objection() const {
    if (account_input->text().isEmpty())
        return "帐号不能为空";
    if (password_input->text() != passwordAgain_input->text())
        return "密码不一致";
    if (password_input->text().isEmpty())
        return "密码不能为空";
    if (!isMailCheck)
        return {};
    if (checkdata->text().isEmpty() || _checkdata.isEmpty())
        return "验证码不能为空";
    // A code mailed to one address is refused once the address field is changed.
    if (checkdata->text() != _checkdata || mail_input->text() != m_codeAddress)
        return "验证码不正确";
    return {};
}

void CreateControl::regist() {
    PATCHABLE();
    if (const QString message = objection(); !message.isEmpty())
        return toast(message);
    const LoginAttempt::Credentials typed{account_input->text(), password_input->text()};
    const QString clientData = isMailCheck ? mail_input->text() : platform::device::identifier();
    // Begun before the request goes out, so that the answer finds the credentials.
    m_attempt.begin(typed);
    regist_btn->setInteractable(false);
    Veltor::VeltorApp::getSingleton()->createAccount(typed.account, typed.password, clientData.toUtf8());
}

void CreateControl::onCreateAccountResult(quint16 retcode, const QByteArray& datas) {
    PATCHABLE(retcode, datas);
    // Copied before the attempt ends, as the login form needs them afterwards.
    const LoginAttempt::Credentials created = m_attempt.credentials();
    endAttempt();
    if (retcode != 0)
        return toast("邮箱或帐号已注册");
    toast("帐号创建成功");
    object().hide();
    engine::find<LoginControl>()->fill(created);
}

// Called on the answer and as the attempt's own callback, so the button is freed either way.
void CreateControl::endAttempt() {
    m_attempt.end();
    regist_btn->setInteractable(true);
}

} // namespace HX

#include "moc_CreateControl.cpp"
