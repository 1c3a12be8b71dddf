#pragma once

#include "standin/Accounts.h"
#include "standin/Player.h"
#include "standin/Request.h"
#include "standin/Settings.h"
#include "standin/Traffic.h"

#include <functional>
#include <memory>
#include <optional>

namespace standin {

class Host;

/// Stands in for the login server and the base server. It listens on loopback from its construction on, runs on a
/// thread of its own, and takes its time from `base::clock`. Its methods may be called from any thread, but not from
/// inside an edit or a hook.
///
/// "The player" is the one who logged in last, or the veteran before any login.
class Server {
public:
    /// Call it on the main thread, which loads the tables. Throws when it cannot listen.
    explicit Server(const Settings& settings = {});
    ~Server();
    Q_DISABLE_COPY_MOVE(Server)

    const Settings& settings() const;
    quint16 loginPort() const;
    /// Client settings that lead here.
    Veltor::VeltorArgs clientArgs() const;

    /// Runs `change` on the player at once, and pushes what it changed if he is online.
    void edit(const std::function<void(Player&)>& change);
    /// The same for that account. Throws when there is none.
    void edit(const QString& accountName, const std::function<void(Player&)>& change);
    /// A copy of the player's state.
    PlayerState player();

    /// Replaces the script: `server.setScript({.answersRequests = false})`; `{}` brings the ordinary one back.
    void setScript(const Script& script);

    /// Tells the player's client why, and hangs up.
    void kick(quint16 code);
    /// Hangs up on every client without a word. Over KCP, only the client's heartbeat can notice.
    void drop();
    /// Sends bytes to the player's client in place of a message (through the filter, if that is on).
    void sendRaw(QByteArrayView bytes);

    /// The requests received since the last call of either, in order; as `describe` prints them, or decoded.
    std::vector<std::string> takeRequests();
    std::vector<Request> takeDecodedRequests();
    /// The names of the messages received since the last call, in order: "Loginapp_hello", ...
    std::vector<std::string> takeMessages();

    /// Handles all that has arrived and all that is due by the clock, then reports on the connection from that port.
    std::optional<Traffic> serveNow(Transport transport, quint16 clientPort);

private:
    std::unique_ptr<Host> m_host;
};

} // namespace standin
