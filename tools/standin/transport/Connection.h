#pragma once

#include "net/filter/BlowfishFilter.h"
#include "net/framing/MessageReaderTCP.h"
#include "standin/Traffic.h"

namespace standin {

class Service;

/// One client's connection to one of the two servers: framing and the filter, above either transport.
class Connection : private Veltor::MessageReaderTCP {
public:
    Connection(Service& service, Transport transport, quint16 clientPort);

    bool comesFrom(Transport transport, quint16 clientPort) const;
    Traffic traffic() const { return {bytesRead(), m_bytesSent, isStopped()}; }

    /// Sends the message of that name. A QString goes as STRING, a QByteArray as BLOB, a stream as it is.
    template <class... Fields>
    void send(const char* message, const Fields&... fields) {
        Veltor::MemoryStream body;
        (write(body, fields), ...);
        sendMessage(message, body.unread());
    }
    void sendRaw(QByteArrayView bytes);

    /// From now on both directions are enciphered with the client's key.
    void startFilter(const QByteArray& key);
    /// Takes nothing more from the client and sends nothing new; what was sent so far still arrives.
    void hangUp();

    /// Moves whatever bytes can be moved without waiting.
    virtual void serve() = 0;
    /// Whether nothing is left to do for this connection.
    virtual bool isOver() const = 0;
    /// The socket that is this connection's alone, or -1.
    virtual int descriptor() const { return -1; }

protected:
    quint16 clientPort() const { return m_clientPort; }
    /// Hands received bytes to the service. Malformed ones are logged and end the connection.
    void take(std::span<quint8> bytes);
    virtual void transmit(QByteArrayView bytes) = 0;

private:
    static void write(Veltor::MemoryStream& body, quint16 value) { body.writeUint16(value); }
    static void write(Veltor::MemoryStream& body, qint32 value) { body.writeInt32(value); }
    static void write(Veltor::MemoryStream& body, quint64 value) { body.writeUint64(value); }
    static void write(Veltor::MemoryStream& body, const QString& value) { body.writeString(value); }
    static void write(Veltor::MemoryStream& body, const QByteArray& value) { body.writeBlob(value); }
    static void write(Veltor::MemoryStream& body, const Veltor::MemoryStream& value);

    void sendMessage(const char* name, QByteArrayView body);

    const Veltor::Message* findMessage(quint16 id) const override;
    void dispatch(const Veltor::Message& message, Veltor::MemoryStream& body) override;

    Service& m_service;
    Transport m_transport;
    quint16 m_clientPort;
    std::optional<Veltor::BlowfishFilter> m_filter;
    qint64 m_bytesSent = 0;
};

} // namespace standin
