#pragma once

#include "standin/services/BaseService.h"
#include "standin/services/LoginService.h"
#include "standin/transport/Connection.h"
#include "standin/transport/LoopbackSocket.h"

#include <poll.h>

#include <mutex>
#include <thread>

namespace standin {

/// The machine that both servers run on: their sockets, their connections and the thread that serves them.
class Host {
public:
    explicit Host(const Settings& settings);

    /// Runs `action` with the thread held off: after all that is waiting has been served, and before what the action
    /// sends is moved on. The members below may be used only inside such an action.
    void act(const std::function<void()>& action);
    const Settings& settings() const { return m_backend.settings; }
    quint16 loginPort() const { return m_loginListener.port(); }

    Backend& backend() { return m_backend; }
    BaseService& baseService() { return m_baseService; }
    /// The newest connection from that port, or null.
    Connection* findConnection(Transport transport, quint16 clientPort);
    void hangUpOnAll();

private:
    void run(const std::stop_token& stop);
    void serve();
    void serveConnections();
    void accept(LoopbackSocket& listener, Service& service);
    void receiveDatagrams();
    void answerUdpHello(quint16 clientPort);
    void dropConnections(const std::function<bool(const Connection&)>& isToGo);
    std::vector<pollfd> watchedSockets() const;

    std::mutex m_mutex;
    LoopbackSocket m_loginListener;
    LoopbackSocket m_baseListener = LoopbackSocket::listening(0);
    LoopbackSocket m_datagramSocket = LoopbackSocket::forDatagrams();
    Backend m_backend;
    LoginService m_loginService;
    BaseService m_baseService;
    std::vector<std::unique_ptr<Connection>> m_connections;
    quint32 m_lastConversation = 0;
    /// Last, so that it starts after and ends before all that it uses.
    std::jthread m_thread;
};

} // namespace standin
