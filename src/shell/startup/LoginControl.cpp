/*
 * Sends the typed name and password to the server and follows the attempt until it fails or the
 * player is announced. login() opens the attempt, locks the button and shows the spinner; the
 * failure handlers undo this through endAttempt(), which a lost connection runs as well.
 * onaccountInit() saves the accepted credentials and, after a delay, enterGame() leaves the form.
 * The announcement is downloaded independently of all this.
 */
#include "shell/startup/LoginControl.h"

#include "net/app/VeltorApp.h"
#include "platform/Credentials.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/Screen.h"
#include "shell/SettingsKeys.h"
#include "shell/patch/HotFixScript.h"
#include "shell/rw/SetTimeOut.h"
#include "shell/rw/UIControle.h"
#include "shell/rw/Util.h"
#include "shell/startup/Announcement.h"
#include "shell/startup/LoadManage.h"
#include "shell/startup/Loadshow.h"

namespace HX {
namespace {

/// Gives the player's properties time to arrive.
constexpr float entranceSeconds = 1;

/// The server's error codes that have a message of their own.
enum Refusal : quint16 { WrongNameOrPassword = 4, WrongPassword = 6, AccountFrozen = 15, AccountNotFound = 23 };

QString messageFor(quint16 refusal) {
    switch (refusal) {
    case WrongNameOrPassword:
    case WrongPassword: return "用户名或密码错误";
    case AccountFrozen: return "帐号被冻结";
    case AccountNotFound: return "找不到该帐号";
    default: return "资源努力加载中";
    }
}

engine::SceneObject& spinner() {
    return engine::find<LoadManage>()->loadshow->object();
}

} // namespace

QString LoginControl::account() const {
    PATCHABLE_R(QString);
    return account_input->text();
}

void LoginControl::setAccount(const QString& value) {
    PATCHABLE(value);
    account_input->setText(value);
    platform::settings::setText(keys::account, value);
}

QString LoginControl::password() const {
    PATCHABLE_R(QString);
    return password_input->text();
}

// Unlike the account name, the password goes to the credential store and not to the settings.
void LoginControl::setPassword(const QString& value) {
    PATCHABLE(value);
    password_input->setText(value);
    platform::credentials::write(keys::password, value);
}

QString LoginControl::ANNOUNCEMENT() {
    PATCHABLE_STATIC_R(QString);
    return platform::settings::text(keys::announcement);
}

void LoginControl::setANNOUNCEMENT(const QString& value) {
    PATCHABLE_STATIC(value);
    platform::settings::setText(keys::announcement, value);
}

void LoginControl::fill(const LoginAttempt::Credentials& credentials) {
    account_input->setText(credentials.account);
    password_input->setText(credentials.password);
}

void LoginControl::start() {
    PATCHABLE();
    Veltor::Event::registerOut("Accountinit", this, "onaccountInit");
    // Each of these events is named exactly like the slot that takes it, so one string serves as
    // both, and renaming such a slot breaks its registration.
    for (const char* event : {"onLoginFailed", "onLoginBaseappFailed", "onVersionNotMatch", "onScriptVersionNotMatch"})
        Veltor::Event::registerOut(event, this, event);
    login_btn->onClick.add(this, &LoginControl::login);
    fill({platform::settings::text(keys::account), platform::credentials::read(keys::password)});

    announcement_btn->setInteractable(false);
    announcement_btn->onClick.add(this, [this] {
        if (!announcement.isEmpty())
            comfirm_MSG->init(announcement);
    });
    loadannouncement();
}

void LoginControl::on_account_input() {
    PATCHABLE();
    password_input->setText({});
}

void LoginControl::loadannouncement() {
    PATCHABLE();
    HotFixScript& loader = *HotFixScript::Instance;
    if (!isloadannouncement)
        return;
    // The download is the loader's, and may outlive this form.
    const auto receive = [form = base::Ref(this)](const QString& text) {
        // Saved before the form is looked at, so the text is kept even if the form has gone by
        // now.
        setANNOUNCEMENT(text);
        if (form)
            form->showAnnouncement(text);
    };
    loader.startTask(RW::Util::loadFile(loader.addressOf("announcement.txt"), receive));
}

void LoginControl::showAnnouncement(const QString& text) {
    announcement = text;
    // Unlocked before the click, whose handler from start() opens the dialog. With an empty text
    // the handler opens nothing.
    announcement_btn->setInteractable(!text.isEmpty());
    announcement_btn->click();
}

void LoginControl::login() {
    PATCHABLE();
    const LoginAttempt::Credentials typed{account(), password()};
    if (typed.account.isEmpty() || typed.password.isEmpty())
        return;
    base::log::info("login");
    // Begun before the button is locked: an attempt displaced here may be this form's own, and its
    // loss unlocks the button and hides the spinner.
    m_attempt.begin(typed);
    login_btn->setInteractable(false);
    Veltor::VeltorApp::getSingleton()->login(typed.account, typed.password, platform::device::identifier().toUtf8());
    spinner().show();
}

void LoginControl::onLoginFailed(quint16 failedcode, const QByteArray& serverdatas) {
    PATCHABLE(failedcode, serverdatas);
    base::log::info(base::format("failedcode:{0}", failedcode));
    endAttempt();
    toast(messageFor(failedcode));
    // Comes after endAttempt(), which has just unlocked the button: code 15 locks it again, the
    // others leave it free for another try.
    if (failedcode == AccountFrozen)
        login_btn->setInteractable(false);
}

void LoginControl::onLoginBaseappFailed(quint16 failedcode) {
    PATCHABLE(failedcode);
    // Without a running attempt here, the failure is not this form's to report.
    if (!m_attempt.isRunning())
        return;
    endAttempt();
    toast("进入游戏失败，请稍后再试");
}

void LoginControl::onVersionNotMatch(const QString& verInfo, const QString& serVerInfo) {
    PATCHABLE(verInfo, serVerInfo);
    const QString message = "版本不一致，请下载最新版本。";
    isVersionNotMatch = true;
    toast(message);
    base::log::info(message);
    endAttempt();
}

void LoginControl::onScriptVersionNotMatch(const QString& verInfo, const QString& serVerInfo) {
    PATCHABLE(verInfo, serVerInfo);
    if (m_attempt.isRunning())
        onVersionNotMatch(verInfo, serVerInfo);
}

// After a loss the attempt has already ended and the first call changes nothing; the button and
// the spinner are still reset.
void LoginControl::endAttempt() {
    m_attempt.end();
    login_btn->setInteractable(true);
    spinner().hide();
}

void LoginControl::onaccountInit() {
    PATCHABLE();
    // Read while the attempt runs: once it has ended, credentials() gives the client's values
    // instead of those sent.
    const LoginAttempt::Credentials accepted = m_attempt.credentials();
    setAccount(accepted.account);
    setPassword(accepted.password);
    // The login has succeeded: a connection lost from now on is the main screen's to mend.
    m_attempt.end();
    // The button stays locked and the spinner visible during the delay, since only the attempt was
    // ended and endAttempt() was not called.
    engine::find<RW::UIControle>()->startTask(
        RW::SetTimeOut::CallWithDelay(entranceSeconds, [form = base::Ref(this)] { form->enterGame(); }));
}

void LoginControl::enterGame() {
    toast("登陆成功");
    object().hide();
    spinner().hide();
    // Qualified, since the member account() would hide the function of the namespace.
    if (HX::account()->haveRole <= 0)
        openPanel("createRole");
    else
        engine::find<LoadManage>()->login();
}

} // namespace HX

#include "moc_LoginControl.cpp"
