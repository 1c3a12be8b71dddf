#include "support/Network.h"

#include "base/Error.h"
#include "net/app/VeltorApp.h"
#include "net/transport/NetworkInterfaceKCP.h"
#include "net/transport/Socket.h"

#include <thread>

namespace test {
namespace {

using namespace std::chrono_literals;

/// In real time. It only keeps a broken test from hanging.
constexpr auto patience = 30s;

/// Whether both ends of the client's connection have handled all that the other has sent.
bool isQuiet(standin::Server& server, Veltor::NetworkInterfaceBase& link) {
    if (!link.sock())
        return true;
    if (!link.connected)
        return false;

    const bool isKcp = dynamic_cast<Veltor::NetworkInterfaceKCP*>(&link);
    if (isKcp)
        link.flush(); // by itself it would wait for the clock
    const auto traffic =
        server.serveNow(isKcp ? standin::Transport::Kcp : standin::Transport::Tcp, link.sock()->localPort());
    // A TCP client is about to notice that the server has hung up. A KCP client is not.
    if (!traffic)
        return isKcp;
    if (traffic->isClosing)
        return isKcp && traffic->sent == link.bytesRead();
    return traffic->sent == link.bytesRead() && traffic->received == link.bytesSent();
}

} // namespace

void settle(standin::Server& server) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    Veltor::VeltorApp& client = *Veltor::VeltorApp::getSingleton();
    // Events that handlers fire may wait in the bus's queues for a pass, so one quiet pass is not enough.
    for (int quietPasses = 0; quietPasses < 2;) {
        client.update();
        if (isQuiet(server, *client.networkInterface())) {
            ++quietPasses;
            continue;
        }
        quietPasses = 0;
        if (std::chrono::steady_clock::now() > deadline)
            throw base::Error("the client and the stand-in never came to rest");
        std::this_thread::sleep_for(50us); // for the socket jobs
    }
}

void logIn(standin::Server& server, const QString& accountName) {
    Veltor::VeltorApp::getSingleton()->login(accountName, server.settings().password, "test device");
    settle(server);
}

} // namespace test
