/*
 * Stores the description of a message and runs its handler on a received body.
 */
#include "net/messages/Message.h"

#include "net/stream/MemoryStream.h"

namespace Veltor {

SCRIPT_CLASS(Message)

Message::Message(quint16 id, const char* name, qint16 msglen, qint8 argsType, std::vector<quint8> argtypes,
                 Handler handler)
    : id(id), name(name), msglen(msglen), argsType(argsType), argtypes(std::move(argtypes)), m_handler(handler),
      m_slotName(std::string("Veltor::Message_") + name + "::handleMessage"), m_slot(m_slotName.c_str()) {}

void Message::handleMessage(MemoryStream& msgstream) const {
    PATCHABLE_AT(m_slot, void, this, msgstream);
    // The table gives messages to a server no handler, so their bodies are ignored here.
    if (m_handler)
        m_handler(msgstream);
}

Message::Recipient Message::recipient() const {
    if (name.startsWith(u"Client_"))
        return Recipient::Client;
    // Baseapp is the fallback, so names that begin with `Entity_` belong there too.
    return name.startsWith(u"Loginapp_") ? Recipient::Loginapp : Recipient::Baseapp;
}

} // namespace Veltor

#include "moc_Message.cpp"
