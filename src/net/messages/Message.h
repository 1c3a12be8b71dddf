#pragma once

#include "base/Patch.h"
#include "base/Reflection.h"

#include <vector>

namespace Veltor {

class MemoryStream;

/// One row of the protocol's message table.
class Message {
    Q_GADGET
    Q_PROPERTY(quint16 id MEMBER id CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(qint16 msglen MEMBER msglen CONSTANT)
    Q_PROPERTY(qint8 argsType MEMBER argsType CONSTANT)
    Q_PROPERTY(std::vector<quint8> argtypes MEMBER argtypes CONSTANT)

public:
    using Handler = void (*)(MemoryStream& body);
    enum class Recipient { Client, Loginapp, Baseapp };

    /// The `msglen` of a message whose id is followed by the length of its body.
    static constexpr qint16 variableLength = -1;
    /// The value of that 16-bit length which announces a 32-bit one.
    static constexpr quint16 extendedLengthMark = 0xFFFF;
    /// The two values of `argsType`: the body is the list in `argtypes`, or has code of its own.
    static constexpr qint8 listedArguments = 0;
    static constexpr qint8 customArguments = -1;

    /// Messages have static storage, as their patch slots must.
    Message(quint16 id, const char* name, qint16 msglen, qint8 argsType, std::vector<quint8> argtypes = {},
            Handler handler = nullptr);

    /// Hands a received body to the client application's method of this message's name.
    Q_INVOKABLE void handleMessage(Veltor::MemoryStream& msgstream) const;

    Recipient recipient() const;

    /// Unique among the messages of one recipient only.
    const quint16 id;
    const QString name;
    const qint16 msglen;
    const qint8 argsType;
    /// Wire type ids.
    const std::vector<quint8> argtypes;

private:
    Handler m_handler;
    std::string m_slotName;
    mutable base::patch::Slot m_slot;
};

} // namespace Veltor
