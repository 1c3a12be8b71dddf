#pragma once

#include "defs/Account.h"
#include "engine/Component.h"

namespace RW {
class TextControl;
}

namespace HX {

/// The way to the player and to the other players that the client knows. As a component, it keeps the chat log.
class ChatManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(RW::TextControl, textControl)

public Q_SLOTS:
    /// Empty from the start of every login until the server has announced the player.
    static base::Ref<Account> account();
    static base::Ref<Account> playerOf(quint64 dbid);
    static base::Ref<Account> playerOf(const QString& name);
    /// Those whose name contains `part`.
    static std::vector<base::Ref<Account>> playersOf(const QString& part);

    void onListen(Account* player, const QString& content);

private:
    void start() override;
};

} // namespace HX
