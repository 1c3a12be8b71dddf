#pragma once

#include "net/messages/Message.h"

#include <map>
#include <span>

namespace Veltor {

/// The fixed table of the messages that the client and the servers exchange.
class Messages {
    Q_GADGET

public:
    using ById = std::map<quint16, const Message*>;

    /// Every row. Needs no `init` and never changes, so any thread may read it at any time.
    static std::span<const Message> table();

    /// Fills the four maps from the table.
    Q_INVOKABLE static bool init();
    /// Empties the maps and fills them again.
    Q_INVOKABLE static void clear();

    /// The entry of `messages`. Throws when there is none.
    static const Message& named(const QString& name);

    static inline std::map<QString, const Message*> messages;
    static inline ById clientMessages;
    static inline ById loginappMessages;
    static inline ById baseappMessages;
};

} // namespace Veltor
