#pragma once

#include "engine/Engine.h"

namespace RW {
class TextControl;
}

namespace HX {

/// The console's account panel: the commands that act on the console's target role, and the maintenance notice.
class AccountManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::InputField, pwd_txt)
    SCENE_REF(engine::Button, ramdonPWD_btn)
    SCENE_REF(engine::Button, changePWD_btn)
    SCENE_REF(engine::Button, resumePWD_btn)
    /// Forces the target out of the game; the text is its label.
    SCENE_REF(engine::Button, quitgame_btn)
    SCENE_REF(engine::Text, quitgamealone_time)
    /// Publishes the maintenance notice with that time, or lifts it when there is none.
    SCENE_REF(engine::Button, quitgame_show_btn)
    SCENE_REF(engine::InputField, quitgame_show_time)
    SCENE_REF(engine::InputField, name_txt)
    SCENE_REF(engine::Button, changeName_btn)
    SCENE_REF(engine::Button, changeBindata_btn)
    /// On for a text property, off for an integer one.
    SCENE_REF(engine::Toggle, getPro_toggle)
    SCENE_REF(engine::InputField, pro_txt)
    SCENE_REF(engine::InputField, pro_value_txt)
    SCENE_REF(engine::Button, getPro_btn)
    SCENE_REF(engine::Button, setPro_btn)
    SCENE_REF(RW::TextControl, consol)
    /// The letters of random passwords.
    SCRIPT_FIELD(QString, str, "abcdefghijklmnopqrstuvwxyz")
    /// Where the last new password was to be mailed.
    SCRIPT_FIELD(QString, mail_address)

public Q_SLOTS:
    void onactive();
    void onchangePWD();
    void onchangeName();
    void onquitgame();
    void onquitgame_show();
    void ongetPro();
    void onsetPro();
    void getProStringOf();
    void setProStringOf();
    void onchangeBindata();

private:
    void start() override;
    void drawPassword();
    void resetPassword();
    QString mailAddressOf(quint64 role) const;
    void mailPassword();
    bool acceptAsAscii(const QString& text, const QString& what);
};

} // namespace HX
