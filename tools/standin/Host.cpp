/*
 * Runs the login and base servers on one thread. Each round catches the world up, takes in new
 * clients and datagrams, serves the connections, drops those that are over, then sleeps in `poll`.
 * The mutex guards all of that state; `act` takes it to let another thread work between rounds.
 */
#include "standin/Host.h"

#include "net/transport/ByteSpan.h"
#include "standin/transport/KcpConnection.h"
#include "standin/transport/TcpConnection.h"

namespace standin {
namespace {

/// How long the thread waits for bytes before it looks at the clock, at KCP's timers and at unsent bytes again.
constexpr int longestWaitMs = 10;

} // namespace

// The base listener and datagram socket are members declared earlier, so their ports are known
// when the login service is built. Port 0 stands for no UDP on offer.
Host::Host(const Settings& settings)
    : m_loginListener(LoopbackSocket::listening(settings.loginPort)), m_backend(settings),
      m_loginService(m_backend, m_baseListener.port(), settings.offersUdp ? m_datagramSocket.port() : 0),
      m_baseService(m_backend), m_thread([this](const std::stop_token& stop) { run(stop); }) {}

void Host::act(const std::function<void()>& action) {
    // The mutex is not recursive, so an action must not call `act` again.
    const std::scoped_lock lock(m_mutex);
    serve();
    action();
    serveConnections();
}

// Searches from the back, where the newest connections are, since a port may be used again by a
// later client.
Connection* Host::findConnection(Transport transport, quint16 clientPort) {
    const auto found = std::find_if(m_connections.rbegin(), m_connections.rend(),
                                    [&](const auto& each) { return each->comesFrom(transport, clientPort); });
    return found == m_connections.rend() ? nullptr : found->get();
}

// Removes nothing from the list; the thread does that once a connection reports that it is over.
void Host::hangUpOnAll() {
    for (const auto& connection : m_connections)
        connection->hangUp();
}

void Host::run(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
        std::unique_lock lock(m_mutex);
        base::guarded("stand-in", [this] { serve(); });
        dropConnections(&Connection::isOver);
        std::vector<pollfd> sockets = watchedSockets();
        // Released before the wait, so that `act` can get in meanwhile. The descriptors were
        // copied under the lock.
        lock.unlock();
        ::poll(sockets.data(), sockets.size(), longestWaitMs);
    }
}

void Host::serve() {
    m_backend.world.catchUp(m_backend.script.runsTicks);
    accept(m_loginListener, m_loginService);
    accept(m_baseListener, m_baseService);
    receiveDatagrams();
    serveConnections();
}

void Host::serveConnections() {
    for (const auto& connection : m_connections)
        connection->serve();
}

void Host::accept(LoopbackSocket& listener, Service& service) {
    while (auto client = listener.accept())
        m_connections.push_back(std::make_unique<TcpConnection>(service, std::move(client->first), client->second));
}

void Host::receiveDatagrams() {
    std::array<quint8, Deps::maxDatagramSize> buffer;
    // The loop empties the socket, and `bytes` must be used up before the next round refills the
    // buffer. Datagrams that are neither a greeting nor from a known client are dropped.
    while (const auto datagram = m_datagramSocket.receiveDatagram(buffer)) {
        const auto& [bytes, clientPort] = *datagram;
        if (QLatin1String(QByteArrayView(bytes.data(), std::ssize(bytes))) == settings().agreed.UDP_HELLO)
            answerUdpHello(clientPort);
        else if (Connection* connection = findConnection(Transport::Kcp, clientPort))
            static_cast<KcpConnection*>(connection)->input(bytes);
    }
}

void Host::answerUdpHello(quint16 clientPort) {
    // A client that has gone without a word may have left this port to the next one.
    if (const Connection* stale = findConnection(Transport::Kcp, clientPort))
        dropConnections([&](const Connection& each) { return &each == stale; });
    // Incremented before use, so conversations count from 1, and the reply below carries the same
    // number.
    m_connections.push_back(
        std::make_unique<KcpConnection>(m_baseService, m_datagramSocket, clientPort, ++m_lastConversation));

    Veltor::MemoryStream answer;
    answer.writeString(settings().agreed.UDP_HELLO_ACK);
    answer.writeString(Service::version);
    answer.writeUint32(m_lastConversation);
    m_datagramSocket.sendDatagram(Veltor::bytesOf(answer.unread()), clientPort);
}

void Host::dropConnections(const std::function<bool(const Connection&)>& isToGo) {
    std::erase_if(m_connections, [&](const auto& connection) {
        const bool goes = isToGo(*connection);
        // Hung up before `erase_if` destroys it, so the connection is still whole when it says
        // goodbye.
        if (goes)
            connection->hangUp();
        return goes;
    });
}

std::vector<pollfd> Host::watchedSockets() const {
    std::vector<pollfd> sockets;
    for (const LoopbackSocket* socket : {&m_loginListener, &m_baseListener, &m_datagramSocket})
        sockets.push_back({socket->descriptor(), POLLIN, 0});
    for (const auto& connection : m_connections)
        sockets.push_back({connection->descriptor(), POLLIN, 0});
    return sockets;
}

} // namespace standin
