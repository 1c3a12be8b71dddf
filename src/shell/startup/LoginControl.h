#pragma once

#include "engine/Engine.h"
#include "platform/Config.h"
#include "shell/startup/LoginAttempt.h"

namespace HX {

class Announcement;

/// The login form. Once the server has announced the player, it leads to role creation or to the main scene.
class LoginControl : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The keys of the saved credentials begin with this.
    SCRIPT_FIELD(QString, key, "LoginControl")
    SCENE_VALUE(bool, isloadannouncement,
                platform::config().patch.announcement && !platform::config().patch.server.isEmpty())
    SCRIPT_FIELD(QString, announcement)
    SCENE_REF(HX::Announcement, comfirm_MSG)
    SCRIPT_FIELD(bool, isVersionNotMatch)
    SCENE_REF(engine::InputField, account_input)
    SCENE_REF(engine::InputField, password_input)
    SCENE_REF(engine::Button, login_btn)
    SCENE_REF(engine::Button, create_btn)
    SCENE_REF(engine::Button, announcement_btn)
    Q_PROPERTY(QString account READ account WRITE setAccount)
    Q_PROPERTY(QString password READ password WRITE setPassword)
    Q_PROPERTY(QString ANNOUNCEMENT READ ANNOUNCEMENT WRITE setANNOUNCEMENT)

public:
    // The fields' texts. Writing one also saves it on the device.
    QString account() const;
    void setAccount(const QString& value);
    QString password() const;
    void setPassword(const QString& value);

    /// The last announcement that was downloaded, in this run or an earlier one.
    static QString ANNOUNCEMENT();
    static void setANNOUNCEMENT(const QString& value);

    /// Fills both fields and saves nothing.
    void fill(const LoginAttempt::Credentials& credentials);

public Q_SLOTS:
    void login();
    void on_account_input();
    void loadannouncement();

    void onaccountInit();
    void onLoginFailed(quint16 failedcode, const QByteArray& serverdatas);
    void onLoginBaseappFailed(quint16 failedcode);
    void onVersionNotMatch(const QString& verInfo, const QString& serVerInfo);
    void onScriptVersionNotMatch(const QString& verInfo, const QString& serVerInfo);

private:
    void start() override;
    void showAnnouncement(const QString& text);
    void endAttempt();
    void enterGame();

    LoginAttempt m_attempt{[this] { endAttempt(); }, "无法连接服务器，请稍后再试"};
};

} // namespace HX
