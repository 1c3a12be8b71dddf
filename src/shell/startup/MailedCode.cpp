/*
 * Checks the address, draws the code and reports the sending, leaving storage and mail to the
 * caller's function.
 */
#include "shell/startup/MailedCode.h"

#include "platform/Random.h"
#include "shell/Screen.h"
#include "shell/startup/CreateControl.h"

namespace HX {

void mailCode(const QString& address, const std::function<void(const QString& code)>& send) {
    if (!CreateControl::ismail(address))
        return toast("邮箱格式不正确");
    // From 100000 up, no code needs a leading zero.
    const QString code = base::toText(platform::random::strongBetween(100'000, 999'999));
    send(code);
    toast("验证码发送成功");
}

} // namespace HX
