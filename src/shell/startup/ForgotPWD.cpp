/*
 * Mails a freshly drawn reset code to the typed address and keeps the code in _checkdata.
 */
#include "shell/startup/ForgotPWD.h"

#include "platform/Smtp.h"
#include "shell/Screen.h"
#include "shell/startup/MailedCode.h"

namespace HX {

void ForgotPWD::start() {
    PATCHABLE();
    send_btn->onClick.add(this, &ForgotPWD::SendEmail);
    reset_btn->onClick.add(this, &ForgotPWD::onResetHandle);
}

void ForgotPWD::SendEmail() {
    PATCHABLE();
    const QString address = mail_input->text();
    // mailCode() runs the lambda before it returns, if at all, so the local address can be
    // captured by reference. A second mail overwrites _checkdata, which leaves the latest code as
    // the one kept.
    mailCode(address, [&](const QString& code) {
        _checkdata = code;
        platform::smtp::send({.sender = platform::config().mail.resetSender,
                              .recipients = {address},
                              .subject = "Corvenna官方邮件_____重置密码",
                              .body = base::format("重置密码验证码  {0}", code)});
    });
}

void ForgotPWD::onResetHandle() {
    PATCHABLE();
    if (account_input->text().isEmpty())
        toast("帐号不能为空");
}

} // namespace HX

#include "moc_ForgotPWD.cpp"
