#include "standin/transport/Connection.h"

#include "base/Text.h"
#include "net/messages/Messages.h"
#include "standin/services/Service.h"

namespace standin {

using Veltor::MemoryStream;
using Veltor::Message;

namespace {

// The maps of `Messages` come and go with the client application; its table is always there.
template <class Test>
const Message* findInTable(Test test) {
    const auto table = Veltor::Messages::table();
    const auto found = std::ranges::find_if(table, test);
    return found == table.end() ? nullptr : &*found;
}

} // namespace

Connection::Connection(Service& service, Transport transport, quint16 clientPort)
    : m_service(service), m_transport(transport), m_clientPort(clientPort) {}

bool Connection::comesFrom(Transport transport, quint16 clientPort) const {
    return transport == m_transport && clientPort == m_clientPort;
}

void Connection::write(MemoryStream& body, const MemoryStream& value) {
    body.append(value.unread(), 0, value.length());
}

void Connection::sendMessage(const char* name, QByteArrayView body) {
    const Message* message = findInTable([&](const Message& each) { return each.name == QLatin1String(name); });
    if (!message)
        throw base::Error(base::format("there is no message {0}", name));

    MemoryStream framed;
    framed.writeUint16(message->id);
    if (message->msglen == Message::variableLength) {
        framed.writeUint16(std::min<qsizetype>(body.size(), Message::extendedLengthMark));
        if (body.size() >= Message::extendedLengthMark)
            framed.writeUint32(body.size());
    }
    framed.append(body, 0, body.size());
    sendRaw(framed.unread());
}

void Connection::sendRaw(QByteArrayView bytes) {
    while (!bytes.empty() && !isStopped()) {
        const qsizetype size = std::min<qsizetype>(bytes.size(), MemoryStream::BUFFER_MAX);
        MemoryStream chunk(bytes.first(size));
        if (m_filter)
            m_filter->encrypt(chunk);
        transmit(chunk.unread());
        m_bytesSent += size;
        bytes = bytes.sliced(size);
    }
}

void Connection::startFilter(const QByteArray& key) {
    const size_t size = key.size();
    if (m_filter || size < Veltor::Blowfish::MIN_KEY_SIZE || size > Veltor::Blowfish::MAX_KEY_SIZE)
        throw base::Error("a second key, or one of an unusable size");
    m_filter.emplace(key);
}

void Connection::hangUp() {
    stop();
    m_service.forget(*this);
}

void Connection::take(std::span<quint8> bytes) {
    const bool wasUnderstood = base::guarded("stand-in: a client's message", [&] {
        if (m_filter)
            m_filter->recv(this, bytes);
        else
            process(QByteArrayView(bytes.data(), std::ssize(bytes)), 0, bytes.size());
    });
    if (!wasUnderstood)
        hangUp();
}

const Message* Connection::findMessage(quint16 id) const {
    return findInTable([&](const Message& each) { return each.id == id && each.recipient() == m_service.role(); });
}

void Connection::dispatch(const Message& message, MemoryStream& body) {
    m_service.receive(*this, message.name, body);
}

} // namespace standin
