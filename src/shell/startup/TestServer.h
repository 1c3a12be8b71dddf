#pragma once

#include "engine/Engine.h"
#include "platform/Config.h"

namespace RW {
class TextControl;
}

namespace HX {

/// The developers' quick-login panel: a button for each test account, and one that wipes the device.
class TestServer : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Its children are the buttons, each named after its account.
    SCENE_REF(engine::SceneObject, btns)
    SCENE_REF(RW::TextControl, consol)
    SCRIPT_FIELD(QString, test_password, platform::config().quickLogin.password)
    Q_PROPERTY(QStringList accounts READ accounts CONSTANT)

public:
    static QStringList accounts() { return platform::config().quickLogin.accounts; }

public Q_SLOTS:
    void toggle();
    void changeLogin(engine::Button* button);
    /// Deletes every setting and the saved password.
    void clear();

    // Places for patches.
    void msg(const QString& content);
    void bindAccountEmail();

private:
    void start() override;
};

} // namespace HX
