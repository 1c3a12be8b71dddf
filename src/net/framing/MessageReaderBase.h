#pragma once

#include <QByteArrayView>
#include <QObject>

namespace Veltor {

/// Takes the bytes that arrive from a server, in chunks of any size.
class MessageReaderBase {
    Q_GADGET

public:
    MessageReaderBase() = default;
    virtual ~MessageReaderBase() = default;
    Q_DISABLE_COPY_MOVE(MessageReaderBase)

    /// Consumes `length` bytes of `datas` from `offset` on. After it has thrown, the place in the byte stream is lost.
    Q_INVOKABLE virtual void process(QByteArrayView datas, quint32 offset, quint32 length) = 0;

    /// Dispatches nothing more, not even the rest of the chunk at hand: a handler may end its own connection.
    void stop() { m_isStopped = true; }
    bool isStopped() const { return m_isStopped; }

    /// How many bytes it has consumed.
    qint64 bytesRead() const { return m_bytesRead; }

protected:
    qint64 m_bytesRead = 0;

private:
    bool m_isStopped = false;
};

} // namespace Veltor
