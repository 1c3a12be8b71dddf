/*
 * Drives the registration form, the password reset and the developers' test mail against local
 * game and mail servers. A registration checks its fields first, then the mailed code together
 * with its address, and only then asks the server for the account; a success hands the account
 * name to the login form. Login and registration share one connection, so several tests check
 * which of the two forms is freed when an attempt ends. The mail check is on unless a test turns
 * it off before the game starts.
 */
#include "base/Patch.h"
#include "net/events/Event.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "shell/SettingsKeys.h"
#include "shell/rw/SmallScene.h"
#include "shell/startup/CreateControl.h"
#include "shell/startup/ForgotPWD.h"
#include "shell/startup/LoginSceneTest.h"
#include "support/servers/SmtpServer.h"

#include <QScopeGuard>

namespace test {
namespace {

class Registration : public LoginSceneTest {
protected:
    static base::Ref<HX::CreateControl> panel() { return engine::find<HX::CreateControl>(); }

    /// Taps, and returns the toast that this brings.
    QString answerTo(const QString& caption) {
        // The number of toasts before the tap is the index of the next one. `value()` gives an
        // empty text if the tap brought none, so "" means that no message appeared.
        const qsizetype before = toasts().size();
        tap(caption);
        return toasts().value(before);
    }

    void enter(const QString& account, const QString& password) {
        type(panel()->account_input, account);
        type(panel()->password_input, password);
        type(panel()->passwordAgain_input, password);
    }

    void startWithoutMailCheck() {
        device.configure([](platform::Config& config) { config.mail.checkRegistration = false; });
        startGame();
        tap("注册帐号");
    }

    // Takes the last six characters of the newest mail; trimming first removes the line end that
    // would shift them.
    QString lastCode() { return smtp.mails().back().body.trimmed().right(6); }

    SmtpServer smtp;
};

TEST_F(Registration, OnlyTheLastCodeMailedToThatAddressRegistersTheAccount) {
    smtp.use();
    device.configure([](platform::Config& config) { config.contacts.appleGroup = "222"; });
    startGame();
    tap("注册帐号");
    // The fields are checked in a fixed order, so each is filled in only after its own refusal has
    // been seen.
    EXPECT_EQ(answerTo("注册"), "帐号不能为空");
    typeText("zhaoyun");
    EXPECT_EQ(answerTo("注册"), "密码不能为空");
    type(panel()->password_input, "changban-po");
    EXPECT_EQ(answerTo("注册"), "密码不一致");
    type(panel()->passwordAgain_input, "changban-po");
    type(panel()->checkdata, "123456");
    // The field holds six digits here, but no code has been mailed yet, and that is answered as a
    // missing code.
    EXPECT_EQ(answerTo("注册"), "验证码不能为空");
    type(panel()->mail_input, "zhaoyun@");
    EXPECT_EQ(answerTo("发送验证码"), "邮箱格式不正确");

    type(panel()->mail_input, "zhaoyun@example.com");
    EXPECT_EQ(answerTo("发送验证码"), "验证码发送成功");
    const ReceivedMail mail = smtp.mails().at(0);
    EXPECT_THAT(mail.recipients, ElementsAre("zhaoyun@example.com"));
    // The first digit is not 0, so the code has six digits and can be cut from the end of the
    // mail.
    EXPECT_THAT(mail.body.toStdString(), testing::MatchesRegex("官方Q群：222\r?\n帐号注册验证码  [1-9][0-9]{5}"));
    type(panel()->checkdata, lastCode());
    // The first code is in the field, so at least one more mail is sent. The loop goes on if the
    // new code happens to equal the old one, which would otherwise be accepted.
    while (lastCode() == panel()->checkdata->text())
        tap("发送验证码");
    EXPECT_EQ(answerTo("注册"), "验证码不正确");
    type(panel()->checkdata, lastCode());
    // The newest code is now in the field, but it was mailed to another address, so it must still
    // be refused.
    type(panel()->mail_input, "another@example.com");
    EXPECT_EQ(answerTo("注册"), "验证码不正确");
    EXPECT_THAT(server.takeMessages(), IsEmpty());

    type(panel()->mail_input, "zhaoyun@example.com");
    // Clicking directly lets the next line see the disabled button before any frame can bring the
    // server's answer.
    panel()->regist_btn->click();
    EXPECT_FALSE(panel()->regist_btn->isInteractable());
    panel()->account_input->edit("edited while waiting");
    frames(12);
    EXPECT_EQ(toasts().last(), "帐号创建成功");
    // The login form gets the name that was sent and not the text typed while waiting.
    EXPECT_EQ(form()->account(), "zhaoyun");
    // Creating an account does not store it on the device; that is left to a successful login.
    EXPECT_FALSE(platform::settings::contains(HX::keys::account));
    server.edit("zhaoyun", [](auto& player) { EXPECT_EQ(player.clientData, "zhaoyun@example.com"); });

    pressKey(Qt::Key_Return); // the keyboard is back in the login form
    wait(1.1);
    EXPECT_EQ(HX::currentPanelName(), "createRole");
    EXPECT_FALSE(hasLeaked("changban-po"));
    EXPECT_FALSE(hasLeaked(SmtpServer::authorizationCode));
}

TEST_F(Registration, WithoutTheMailCheckTheDeviceStandsForThePlayer) {
    startWithoutMailCheck();
    EXPECT_FALSE(button("发送验证码"));
    enter("veteran", "secret");
    EXPECT_EQ(answerTo("注册"), "邮箱或帐号已注册");
    enter("machao", "secret");
    EXPECT_EQ(answerTo("注册"), "帐号创建成功");
    server.edit("machao", [](auto& player) { EXPECT_EQ(player.clientData, platform::device::identifier().toUtf8()); });
}

TEST_F(Registration, ALostConnectionFreesOnlyTheFormThatWasWaiting) {
    device.configure([](platform::Config& config) { config.server.port = 1; });
    expectError("connect");
    startWithoutMailCheck();
    enter("machao", "secret");
    form()->login_btn->setInteractable(false); // as for a frozen account
    // The failed connection brings no message here. It frees the button of the waiting
    // registration and leaves the other form's button disabled.
    EXPECT_EQ(answerTo("注册"), "");
    EXPECT_TRUE(panel()->regist_btn->isInteractable());
    EXPECT_FALSE(form()->login_btn->isInteractable());
}

TEST_F(Registration, TakesTheConnectionFromALoginThatIsStillWaiting) {
    startWithoutMailCheck();
    enter("machao", "secret");
    form()->fill({"veteran", "123456"});
    // No frame runs between the two calls, so the login is still unanswered when the registration
    // starts. Its attempt must end without a message of its own.
    form()->login();
    panel()->regist();
    wait(1.1);
    EXPECT_THAT(toasts(), ElementsAre("帐号创建成功"));
    EXPECT_TRUE(form()->login_btn->isInteractable());
    EXPECT_FALSE(isSpinning());
}

TEST_F(Registration, TheButtonIsDisabledBeforeTheAccountIsAskedFor) {
    startWithoutMailCheck();
    enter("machao", "secret");
    std::optional<bool> wasInteractable;
    base::patch::install("Veltor::VeltorApp::createAccount", [&](const QVariantList&) {
        wasInteractable = panel()->regist_btn->isInteractable();
        // The refusal is fired from inside the call. If the button were disabled only after
        // `createAccount` returned, that would undo the release by the answer and leave the form
        // stuck.
        Veltor::Event::fireOut("onCreateAccountResult", quint16{20}, QByteArray()); // an answer at once
        return QVariant();
    });
    const auto restore = qScopeGuard([] { base::patch::removeAll(); });
    EXPECT_EQ(answerTo("注册"), "邮箱或帐号已注册");
    EXPECT_EQ(wasInteractable, false);
    EXPECT_TRUE(panel()->regist_btn->isInteractable());
}

using RegistrationForm = SmallScene;

TEST_F(RegistrationForm, StartsInASceneThatHasNoMailCheckFields) {
    // With `isMailCheck` false the form has to start although the scene sets nothing beyond these
    // inputs and buttons. All inputs point to the same field, which starts with a text.
    load(R"(CreateControl {
                id: form
                isMailCheck: false
                account_input: field; password_input: field; passwordAgain_input: field; mail_input: field
                checkdata: field; send_btn: button; regist_btn: button
            }
            InputWidget { id: field; text: "zhaoyun" }
            ButtonWidget { id: button })");
    const auto form = engine::find<HX::CreateControl>();
    // A change of the account empties the password. As both are the same field here, the text
    // "zhaoyun" must be gone.
    form->on_account_input();
    EXPECT_EQ(form->password_input->text(), "");
}

TEST_F(Registration, TheResetCodeComesFromItsOwnSender) {
    smtp.use();
    startGame();
    tap("忘记密码");
    EXPECT_EQ(answerTo("重置密码"), "帐号不能为空");
    const auto reset = engine::find<HX::ForgotPWD>();
    type(reset->mail_input, SmtpServer::unknownRecipient);
    expectError("mail not sent");
    EXPECT_EQ(answerTo("发送验证码"), "") << "a mail that fails ends the handler before its toast";
    // The code is set before the mail goes out, so it stays in place when the sending fails.
    EXPECT_EQ(reset->_checkdata.size(), 6) << "the code is kept";

    type(reset->mail_input, "zhaoyun@example.com");
    EXPECT_EQ(answerTo("发送验证码"), "验证码发送成功");
    const ReceivedMail mail = smtp.mails().at(0);
    // The reset mail logs in with a sender of its own, apart from the one used for registration
    // codes.
    EXPECT_EQ(mail.login, SmtpServer::resetSender);
    EXPECT_EQ(mail.subject, "Corvenna官方邮件_____重置密码");
    EXPECT_EQ(mail.body, "重置密码验证码  " + reset->_checkdata);
}

TEST_F(Registration, TheDevelopersTestMailCarriesTheScreenshot) {
    smtp.use();
    device.configure([](platform::Config& config) { config.quickLogin.accounts = QStringList{"veteran"}; });
    // The working folder belongs to the whole process, so the old one is captured here and
    // restored at the end. The data folder takes its place because "screen.png" is a relative
    // path.
    const auto goBack = qScopeGuard([folder = QDir::currentPath()] { QDir::setCurrent(folder); });
    QDir::setCurrent(platform::dataFolder());
    startGame();
    tap("快速登录");
    expectError("screen.png");
    tap("发送测试邮件");
    // Without the picture the sending must not report success, and the count of one mail at the
    // end confirms that nothing went out.
    EXPECT_THAT(loggedLines(), testing::Not(Contains("success")));

    QFile picture("screen.png");
    // The file is still open when the mail is sent, so it is written unbuffered; otherwise the
    // four bytes might not have reached the disk yet.
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    picture.write("\x89PNG");
    tap("发送测试邮件");
    EXPECT_THAT(loggedLines(), Contains("success"));
    ASSERT_EQ(smtp.mails().size(), 1u);
    EXPECT_THAT(smtp.mails()[0].recipients, ElementsAre(SmtpServer::resetSender));
    EXPECT_EQ(smtp.mails()[0].attachments.value("screen.png"), "\x89PNG");
}

} // namespace
} // namespace test
