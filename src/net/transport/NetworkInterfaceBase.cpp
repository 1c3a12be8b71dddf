/*
 * Runs the life of one connection: connecting, sending, receiving and closing. connectTo packs all
 * that a connect needs into a shared ConnectState and starts a job; the job resolves and connects,
 * then fires the state back over the event bus to _onConnectionState, which starts the receiver or
 * cleans up. The socket doubles as the identity of an attempt, so replacing _socket is enough to
 * make an older result stale. Sending goes through the optional filter to a sender created on
 * first use, while incoming data is handled whenever process is called.
 */
#include "net/transport/NetworkInterfaceBase.h"

#include "base/Patch.h"
#include "base/Text.h"
#include "net/Dbg.h"
#include "net/events/Event.h"
#include "net/filter/EncryptionFilter.h"
#include "net/stream/MemoryStream.h"
#include "net/transport/ConnectState.h"
#include "net/transport/PacketReceiverBase.h"
#include "net/transport/PacketSenderBase.h"
#include "net/transport/Socket.h"
#include "net/transport/SocketJobs.h"

namespace Veltor {

SCRIPT_CLASS(NetworkInterfaceBase)

// The last owner may be a job or an entry of the bus, so this must not call the bus.
NetworkInterfaceBase::~NetworkInterfaceBase() {
    Dbg::DEBUG_MSG("NetworkInterfaceBase::~NetworkInterfaceBase(), destructed!!!");
    forgetConnection();
}

std::shared_ptr<Socket> NetworkInterfaceBase::sock() const {
    PATCHABLE_R(std::shared_ptr<Socket>);
    return _socket;
}

std::shared_ptr<PacketReceiverBase> NetworkInterfaceBase::packetReceiver() const {
    PATCHABLE_R(std::shared_ptr<PacketReceiverBase>);
    return _packetReceiver;
}

std::shared_ptr<PacketSenderBase> NetworkInterfaceBase::PacketSender() const {
    PATCHABLE_R(std::shared_ptr<PacketSenderBase>);
    return _packetSender;
}

std::shared_ptr<EncryptionFilter> NetworkInterfaceBase::fileter() const {
    PATCHABLE_R(std::shared_ptr<EncryptionFilter>);
    return _filter;
}

void NetworkInterfaceBase::setFilter(std::shared_ptr<EncryptionFilter> filter) {
    PATCHABLE(filter);
    // Later sends pass through this filter, or go straight to the sender when it is null. close
    // and a new connectTo keep it; reset drops it.
    _filter = std::move(filter);
}

qint64 NetworkInterfaceBase::bytesRead() const {
    // The count lives in the receiver, so it is still readable after close but returns to 0 once
    // dropSocket has let the receiver go.
    return _packetReceiver ? _packetReceiver->bytesRead() : 0;
}

bool NetworkInterfaceBase::valid() const {
    PATCHABLE_R(bool);
    // Asks the socket rather than the connected flag, which is set later, when _onConnectionState
    // has accepted the result.
    return _socket && _socket->isConnected();
}

void NetworkInterfaceBase::connectTo(const QString& ip, int port, ConnectCallback callback, const QVariant& userData) {
    PATCHABLE(ip, port, callback, userData);
    // Only an established connection is refused; an attempt still under way is replaced.
    if (valid())
        throw base::Error("Have already connected!");

    const base::Address address = base::chooseAddress(ip, base::toText(port));
    dropSocket(); // of a connect that is still under way
    _socket = createSocket(address.mIPType);

    const auto state = std::make_shared<ConnectState>();
    state->connectIP = address.newServerIp;
    state->connectPort = port;
    state->connectCB = std::move(callback);
    state->userData = userData;
    state->socket = _socket;
    // Keeps this object alive until the job and its event are finished. The interface must
    // therefore be owned by a shared_ptr before connectTo is called.
    state->networkInterface = shared_from_this();
    prepareConnect(*state);

    Dbg::DEBUG_MSG(base::format("connect to {0}:{1} ...", address.newServerIp, port));
    // Registered before the job starts, so even an immediate result finds its handler.
    Event::registerIn("_onConnectionState", this, "_onConnectionState");
    socketJobs::start(_socket, [state] {
        state->networkInterface->_asyncConnect(*state);
        _asyncConnectCB(state);
    });
}

void NetworkInterfaceBase::_asyncConnect(ConnectState& state) const {
    Dbg::DEBUG_MSG(base::format("NetworkInterfaceBase::_asyncConnect(), will connect to '{0}:{1}' ...", state.connectIP,
                                state.connectPort));
    try {
        // Resolving may block, which is why it happens in the job. The socket already exists, so
        // the address has to be of the socket's family.
        state.server = EndPoint::resolve(state.connectIP, state.connectPort, state.socket->family());
        // From here on, logs and the caller's callback get the numeric address instead of the host
        // name.
        state.connectIP = state.server.ip();
        onAsyncConnect(state);
    } catch (const std::exception& error) {
        state.error = QString::fromUtf8(error.what());
        // dropSocket closes the socket of an abandoned attempt, so a failure after that is
        // expected and not logged as an error here.
        if (!state.socket->isClosed()) {
            // Keeps what follows the last "::", so Veltor::NetworkInterfaceBase is logged as
            // NetworkInterfaceBase.
            const QString transport = QString(metaObject()->className()).section("::", -1);
            Dbg::ERROR_MSG(base::format("{0}::_asyncConnect(), connect to '{1}:{2}' fault! error = '{3}'", transport,
                                        state.connectIP, state.connectPort, state.error));
        }
    }
}

void NetworkInterfaceBase::_asyncConnectCB(const std::shared_ptr<ConnectState>& state) {
    Dbg::DEBUG_MSG(base::format("NetworkInterfaceBase::_asyncConnectCB(), connect to '{0}:{1}' finish. error = '{2}'",
                                state->connectIP, state->connectPort, state->error));
    // Fired for failures too, since _asyncConnect stores exceptions in the state instead of
    // passing them on.
    Event::fireIn("_onConnectionState", state);
}

void NetworkInterfaceBase::_onConnectionState(std::shared_ptr<ConnectState> state) {
    PATCHABLE(state);
    // Every interface that is connecting hears of every connect, also of those that were given up.
    if (!state || state->socket != _socket)
        return;
    // Must follow the check above: a stale result would otherwise remove the registration that the
    // current attempt still waits on.
    Event::deregisterIn(this);

    onAsyncConnectCB(*state);
    // An empty error is not enough, because the connection may have been lost between the end of
    // the job and this event.
    const bool success = state->error.isEmpty() && valid();
    if (success) {
        Dbg::DEBUG_MSG(base::format("NetworkInterfaceBase::_onConnectionState(), connect to {0}:{1} is success!",
                                    state->connectIP, state->connectPort));
        _packetReceiver = createPacketReceiver();
        _packetReceiver->startRecv();
        connected = true;
    } else {
        // Cleans up before the event and the callback below, so a handler that calls connectTo
        // again starts from an empty interface.
        reset();
        Dbg::ERROR_MSG(base::format("NetworkInterfaceBase::_onConnectionState(), connect error! ip: {0}:{1}, err: {2}",
                                    state->connectIP, state->connectPort, state->error));
    }

    // The handlers may close or drop this interface. The outcome is therefore held in a local, and
    // state still owns a reference to this object.
    Event::fireAll("onConnectionState", success);
    if (state->connectCB)
        state->connectCB(state->connectIP, state->connectPort, success, state->userData);
}

bool NetworkInterfaceBase::send(MemoryStream& stream) {
    PATCHABLE_R(bool, stream);
    PacketSenderBase& sender = usableSender();
    // Counted before the stream is handed on, and before encryption, so this is the length of the
    // plain content. An invalid socket has already thrown by now and adds nothing.
    m_bytesSent += stream.length();
    return _filter ? _filter->send(sender, stream) : sender.send(stream);
}

PacketSenderBase& NetworkInterfaceBase::usableSender() {
    if (!valid())
        throw base::Error("invalid socket!");
    // dropSocket discards the sender, so each new socket gets a fresh one.
    if (!_packetSender)
        _packetSender = createPacketSender();
    return *_packetSender;
}

void NetworkInterfaceBase::process() {
    PATCHABLE();
    // A handler may reset this interface and drop it, as happens at every login.
    const auto self = shared_from_this();
    // The local copy keeps the receiver alive while it runs, even if a handler makes dropSocket
    // release the member.
    if (const auto receiver = _packetReceiver; receiver && valid())
        receiver->process();
}

void NetworkInterfaceBase::requestClose() {
    // Closes nothing by itself; the event carries a shared pointer, so the interface lives until
    // the request is handled.
    Event::fireIn("_closeNetwork", QVariantList{QVariant::fromValue(shared_from_this())});
}

// The receiver, the sender and the filter stay, idle since the interface is no longer valid.
void NetworkInterfaceBase::close() {
    PATCHABLE();
    Event::deregisterIn(this);
    connected = false;
    // The member is emptied first, so handlers of onDisconnected already see an invalid interface,
    // and a second close does not fire the event again.
    if (const auto socket = std::exchange(_socket, nullptr)) {
        if (_packetReceiver) // not even the rest of the bytes at hand, should a handler close it
            _packetReceiver->stop();
        socket->close();
        Event::fireAll("onDisconnected");
    }
}

void NetworkInterfaceBase::reset() {
    PATCHABLE();
    // Also gives up a pending connect, whose result then finds no handler. Unlike close, this
    // fires no onDisconnected.
    Event::deregisterIn(this);
    forgetConnection();
}

/// All that `reset` does but for the bus.
void NetworkInterfaceBase::forgetConnection() {
    if (_socket) // a socket that is still connecting, and a datagram socket, name no peer
        Dbg::DEBUG_MSG(
            base::format("NetworkInterfaceBase::reset(), close socket from '{0}'", _socket->remoteEndPoint()));
    dropSocket();
    _filter.reset();
}

void NetworkInterfaceBase::dropSocket() {
    connected = false;
    // The receiver is stopped before its socket closes. The filter is left alone, because
    // connectTo also comes through here.
    if (const auto receiver = std::exchange(_packetReceiver, nullptr))
        receiver->stop();
    _packetSender.reset();
    if (const auto socket = std::exchange(_socket, nullptr))
        socket->close();
}

} // namespace Veltor

#include "moc_NetworkInterfaceBase.cpp"
