#pragma once

#include "engine/Engine.h"
#include "platform/Config.h"
#include "shell/startup/LoginAttempt.h"

namespace HX {

/// The registration form. The login server creates the account; the player then logs in as usual.
class CreateControl : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCRIPT_FIELD(QString, key, "LoginControl")
    SCENE_REF(engine::InputField, account_input)
    SCENE_REF(engine::InputField, password_input)
    SCENE_REF(engine::InputField, passwordAgain_input)
    SCENE_REF(engine::InputField, mail_input)
    /// Whether the player must prove a mail address, which then stands in place of the device's identifier.
    SCENE_VALUE(bool, isMailCheck, platform::config().mail.checkRegistration)
    /// The fields of that proof, if the scene wants them shown only while it is asked for.
    SCENE_OPTIONAL_REF(engine::SceneObject, mailCheck_go)
    /// The code that the player has typed, and the one that was mailed last.
    SCENE_REF(engine::InputField, checkdata)
    SCRIPT_FIELD(QString, _checkdata)
    SCENE_REF(engine::Button, send_btn)
    SCENE_REF(engine::Button, regist_btn)

public Q_SLOTS:
    static bool ismail(const QString& text);
    void SendEmail();
    void regist();
    void on_account_input();
    void onCreateAccountResult(quint16 retcode, const QByteArray& datas);

private:
    void start() override;
    /// The first thing that is wrong with the form; empty when it can be sent.
    QString objection() const;
    void endAttempt();

    LoginAttempt m_attempt{[this] { endAttempt(); }};
    /// Where `_checkdata` went: it proves no other address.
    QString m_codeAddress;
};

} // namespace HX
