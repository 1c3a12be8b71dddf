#pragma once

#include "engine/Engine.h"

namespace HX {

/// The form that mails a password-reset code. The client itself changes no password.
class ForgotPWD : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::InputField, account_input)
    SCENE_REF(engine::InputField, mail_input)
    /// The code that the player has typed, and the one that was mailed last.
    SCENE_REF(engine::InputField, checkdata)
    SCRIPT_FIELD(QString, _checkdata)
    SCENE_REF(engine::Button, send_btn)
    SCENE_REF(engine::Button, reset_btn)

public Q_SLOTS:
    void SendEmail();
    void onResetHandle();

private:
    void start() override;
};

} // namespace HX
