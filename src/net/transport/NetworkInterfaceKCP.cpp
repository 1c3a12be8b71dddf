/*
 * Opens a KCP conversation with a hello exchange over UDP, then moves messages through KCP on the
 * logic thread. The hello strings are first copied into the connect state; the pool job sends the
 * hello and judges the answer, and the callback on the logic thread builds KCP from the id it
 * brought. From then on `send` queues bytes in KCP, `process` drives its clock, and the datagrams
 * it puts out reach the socket through `outputKCP` and the packet sender. `reset` and `close` take
 * KCP down before the rest of the connection.
 */
#include "net/transport/NetworkInterfaceKCP.h"

#include "base/Clock.h"
#include "base/Patch.h"
#include "base/Text.h"
#include "net/Dbg.h"
#include "net/app/VeltorApp.h"
#include "net/filter/EncryptionFilter.h"
#include "net/stream/MemoryStream.h"
#include "net/transport/ByteSpan.h"
#include "net/transport/ConnectState.h"
#include "net/transport/PacketReceiverKCP.h"
#include "net/transport/PacketSenderKCP.h"
#include "net/transport/Socket.h"

namespace Veltor {
namespace {

using std::chrono::milliseconds;

constexpr std::chrono::seconds helloTimeout(3);

/// The first datagram from the server; nothing when none comes in time.
std::optional<QByteArray> awaitAnswer(const NetworkInterfaceBase::ConnectState& state) {
    const auto deadline = base::clock::steady() + helloTimeout;
    QByteArray buffer(NetworkInterfaceBase::UDP_PACKET_MAX, 0);
    // The deadline is fixed, so datagrams from other sources cannot prolong the wait. Rounding up
    // turns a last 0.4 ms into a wait of 1 ms, where truncation would make it 0.
    while (state.socket->waitUntilReadable(std::chrono::ceil<milliseconds>(deadline - base::clock::steady()))) {
        const auto datagram = state.socket->receiveFrom(writableBytesOf(buffer));
        // An empty datagram from the server counts as an answer too; `onAsyncConnect` tells it
        // apart from a timeout.
        if (datagram && datagram->source == state.server)
            return buffer.first(static_cast<qsizetype>(datagram->size));
    }
    return std::nullopt;
}

void refuse(NetworkInterfaceBase::ConnectState& state, const QString& error, const QString& explanation) {
    Dbg::ERROR_MSG(base::format("NetworkInterfaceKCP::_asyncConnect(), failed to connect to '{0}:{1}'! {2}",
                                state.connectIP, state.connectPort, explanation));
    state.error = error;
}

// The stream holds token, version and id in this order, and all three are read before the checks.
// Only the first check that fails is reported.
void checkAnswer(NetworkInterfaceBase::ConnectState& state, MemoryStream answer) {
    NetworkInterfaceBase::ConnectState::Hello& hello = state.hello;
    const QString token = answer.readString();
    const QString version = answer.readString();
    hello.connID = answer.readUint32();

    if (token != hello.answerToken)
        refuse(state, "hello-ack mismatch!",
               base::format("receive hello-ack({0}!={1}) mismatch!", token, hello.answerToken));
    else if (version != hello.serverVersion)
        refuse(state, "version mismatch!", base::format("version({0}!={1}) mismatch!", version, hello.serverVersion));
    else if (hello.connID == 0)
        refuse(state, "kcp conv error!", "conv is 0!");
}

} // namespace

SCRIPT_CLASS(NetworkInterfaceKCP)

quint32 NetworkInterfaceKCP::iclock() {
    // The cast keeps the low 32 bits, so the value wraps after 4,294,967,296 ms, about 49.7 days.
    // Compare two of them with `Deps::ahead`, not with `<`.
    return static_cast<quint32>(std::chrono::round<milliseconds>(base::clock::steady()).count());
}

std::shared_ptr<Deps::KCP> NetworkInterfaceKCP::kcp() const {
    PATCHABLE_R(std::shared_ptr<Deps::KCP>);
    return kcp_;
}

bool NetworkInterfaceKCP::valid() const {
    PATCHABLE_R(bool);
    return kcp_ && _socket && connected;
}

bool NetworkInterfaceKCP::send(MemoryStream& stream) {
    PATCHABLE_R(bool, stream);
    if (!valid())
        throw base::Error("invalid socket!");
    // Counted before the filter rewrites the stream, which may change its length.
    m_bytesSent += stream.length();
    if (_filter)
        _filter->encrypt(stream);
    nextTickKcpUpdate = 0;
    return kcp_->send(bytesOf(stream.unread()));
}

void NetworkInterfaceKCP::process() {
    PATCHABLE();
    if (!valid())
        return;
    // With an update due at 1000, nothing happens at 990 and the update runs from 1000 on. A due
    // time of 0 skips the comparison: `send` and the receiver set it so that the next pass deals
    // with their data at once.
    if (const quint32 now = iclock(); nextTickKcpUpdate == 0 || Deps::ahead(now, nextTickKcpUpdate) >= 0)
        nextTickKcpUpdate = kcp_->update(now);
    NetworkInterfaceBase::process();
}

void NetworkInterfaceKCP::flush() {
    if (valid())
        kcp_->flush(iclock());
}

void NetworkInterfaceKCP::reset() {
    PATCHABLE();
    finiKCP();
    NetworkInterfaceBase::reset();
}

void NetworkInterfaceKCP::close() {
    PATCHABLE();
    // Without KCP `valid` is false, so a `send` attempted while the base closes throws instead of
    // queuing bytes.
    finiKCP();
    NetworkInterfaceBase::close();
}

bool NetworkInterfaceKCP::initKCP() {
    PATCHABLE_R(bool);
    const VeltorArgs& args = VeltorApp::getSingleton()->getInitArgs();
    // The callback holds a bare `this`, because a shared pointer would form a cycle: the interface
    // owns KCP, and KCP owns the callback.
    kcp_ = std::make_shared<Deps::KCP>(
        connID, [this](Deps::ByteView datagram) { outputKCP(datagram); }, args.getUDPSendBufferSize(),
        args.getUDPRecvBufferSize());
    nextTickKcpUpdate = 0;
    return true;
}

bool NetworkInterfaceKCP::finiKCP() {
    PATCHABLE_R(bool);
    kcp_.reset();
    connID = 0;
    nextTickKcpUpdate = 0;
    remoteEndPint = {};
    return true;
}

void NetworkInterfaceKCP::outputKCP(Deps::ByteView datagram) {
    PATCHABLE(datagram);
    static_cast<PacketSenderKCP&>(usableSender()).sendto(datagram);
}

std::shared_ptr<Socket> NetworkInterfaceKCP::createSocket(base::AddressFamily family) {
    return std::make_shared<Socket>(family, Socket::Kind::Datagram);
}

std::shared_ptr<PacketReceiverBase> NetworkInterfaceKCP::createPacketReceiver() {
    // The receiver copies the KCP pointer and the server's address when it is made, so it has to
    // be made after `onAsyncConnectCB` has set both.
    return std::make_shared<PacketReceiverKCP>(*this);
}

std::shared_ptr<PacketSenderBase> NetworkInterfaceKCP::createPacketSender() {
    return std::make_shared<PacketSenderKCP>(*this);
}

void NetworkInterfaceKCP::prepareConnect(ConnectState& state) {
    const auto app = VeltorApp::getSingleton();
    state.hello = {app->getInitArgs().UDP_HELLO, app->getInitArgs().UDP_HELLO_ACK, app->serverVersion};
}

void NetworkInterfaceKCP::onAsyncConnect(ConnectState& state) const {
    state.socket->sendTo(bytesOf(state.hello.token.toLatin1()), state.server);
    const std::optional<QByteArray> answer = awaitAnswer(state);
    if (!answer) {
        Dbg::ERROR_MSG(base::format("NetworkInterfaceKCP::_asyncConnect(), connect to '{0}:{1}' timeout!'",
                                    state.connectIP, state.connectPort));
        state.error = "timeout!";
    } else if (answer->isEmpty()) {
        refuse(state, "receive hello-ack error!", "receive hello-ack error!");
    } else {
        checkAnswer(state, MemoryStream(*answer));
    }
}

void NetworkInterfaceKCP::onAsyncConnectCB(const ConnectState& state) {
    PATCHABLE(state);
    // Must precede `initKCP`, which hands it to KCP as the conversation id.
    connID = state.hello.connID;
    if (state.error.isEmpty() && initKCP()) {
        connected = true;
        remoteEndPint = state.server;
    }
}

} // namespace Veltor

#include "moc_NetworkInterfaceKCP.cpp"
