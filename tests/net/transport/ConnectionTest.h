#pragma once

#include "base/Error.h"
#include "net/app/VeltorApp.h"
#include "net/events/Event.h"
#include "net/transport/NetworkInterfaceBase.h"
#include "net/transport/SocketJobs.h"
#include "support/LogGuard.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

namespace test {

/// A bare blocking socket on the loopback address, so that the far end shares no code with the client.
class RawSocket {
public:
    /// Bound to a free port.
    static RawSocket bound(int type) {
        RawSocket socket(::socket(AF_INET, type, 0));
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        EXPECT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        return socket;
    }

    explicit RawSocket(int descriptor = -1) : m_descriptor(descriptor) {
        const timeval patience{20, 0};
        for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
            ::setsockopt(descriptor, SOL_SOCKET, option, &patience, sizeof patience);
    }
    RawSocket(RawSocket&& other) { *this = std::move(other); }
    RawSocket& operator=(RawSocket&& other) {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~RawSocket() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    operator int() const { return m_descriptor; }

    int port() const {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        ::getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&address), &size);
        return ntohs(address.sin_port);
    }

private:
    int m_descriptor = -1;
};

/// Notes the out-events of a connection. The servers' stream-data notices serve as messages that are easy to see.
class ConnectionListener : public QObject {
    Q_OBJECT

public:
    ConnectionListener() {
        for (const char* name : {"onConnectionState", "onDisconnected", "onStreamDataCompleted", "onStreamDataRecv"})
            Veltor::Event::registerOut(name, this, name);
    }

    QStringList events;
    QByteArray data;
    std::function<void()> afterMessage = [] {};

public Q_SLOTS:
    void onConnectionState(bool success) { events.append(success ? "connected" : "failed"); }
    void onDisconnected() { events.append("disconnected"); }
    void onStreamDataCompleted(qint16 id) {
        events.append(QString::number(id));
        afterMessage();
    }
    void onStreamDataRecv(qint16, const QByteArray& bytes) { data += bytes; }
};

/// A client application whose interface the test connects by hand.
class ConnectionTest : public testing::Test {
protected:
    void TearDown() override {
        app.reset();
        Veltor::socketJobs::join();
        Veltor::Event::clear();
    }

    Veltor::NetworkInterfaceBase& connection() { return *app->networkInterface(); }

    void connectTo(const QString& host, int port) {
        connection().connectTo(host, port, [this](const QString& ip, int, bool success, const QVariant&) {
            callbacks.append(ip + (success ? " connected" : " failed"));
        });
    }

    bool send(const QByteArray& bytes) {
        Veltor::MemoryStream stream(bytes);
        return connection().send(stream);
    }

    /// Waits for the socket threads, without a processing pass.
    static void waitUntil(const std::function<bool()>& isDone) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!isDone()) {
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error("waited in vain");
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    void runUntil(const std::function<bool()>& isDone) {
        waitUntil([&] {
            app->update();
            return isDone();
        });
    }

    /// Runs until the event has come, and a pass more for whatever should not follow it. Gives all since the last call.
    QStringList eventsUpTo(const QString& event) {
        runUntil([&] { return listener.events.contains(event); });
        app->update();
        return std::exchange(listener.events, {});
    }

    std::unique_ptr<Veltor::VeltorApp> app = Veltor::VeltorApp::create({});
    ConnectionListener listener;
    QStringList callbacks;
};

/// The numbers of this process's threads and descriptors.
inline std::pair<ptrdiff_t, ptrdiff_t> resources() {
    const auto count = [](const char* folder) {
        return std::distance(std::filesystem::directory_iterator(folder), {});
    };
    return {count("/proc/self/task"), count("/proc/self/fd")};
}

/// Bytes without a short period, so that a misplaced run shows.
inline QByteArray noise(int size) {
    QByteArray bytes;
    for (quint32 state = 1; bytes.size() < size; state = state * 1664525 + 1013904223)
        bytes.append(static_cast<char>(state >> 24));
    return bytes;
}

/// A message in the extended form that delivers 100,000 bytes of `noise` as stream data.
inline QByteArray largeMessage() {
    return QByteArray::fromHex("0302 ffff a6860100  0100 a0860100") + noise(100'000);
}

} // namespace test
