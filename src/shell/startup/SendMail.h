#pragma once

#include "engine/Component.h"

namespace HX {

/// The developers' check that mail can be sent.
class SendMail : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public Q_SLOTS:
    /// The password-reset sender mails itself "screen.png" of the working directory.
    void SendEmail();
};

} // namespace HX
