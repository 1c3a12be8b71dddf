#pragma once

#include "net/messages/Message.h"
#include "standin/Settings.h"
#include "standin/World.h"

namespace standin {

class Connection;

/// What the two servers share.
struct Backend {
    explicit Backend(const Settings& chosen) : settings(chosen), world(chosen.password) {}

    const Settings settings;
    Script script;
    World world;
    std::vector<std::string> messages;
    std::vector<Request> requests;
};

/// One of the two servers, as far as they are alike: the hello, the heartbeat and the check of a password.
class Service {
public:
    using Role = Veltor::Message::Recipient;

    /// What the servers call their version, in both kinds of hello.
    static constexpr char version[] = "2.5.8";

    Service(Backend& backend, Role role) : m_backend(backend), m_role(role) {}
    virtual ~Service() = default;
    Q_DISABLE_COPY_MOVE(Service)

    Role role() const { return m_role; }
    void receive(Connection& client, const QString& message, Veltor::MemoryStream& body);
    /// The connection has ended.
    virtual void forget(const Connection&) {}

protected:
    struct Admission {
        Player* player;  ///< null when refused
        quint16 refusal; ///< the reason
    };

    /// Answers a message of this server's own. One that it does not know is only recorded.
    virtual void answer(Connection& client, const QString& message, Veltor::MemoryStream& body) = 0;
    /// Reads an account name and a password, and decides.
    Admission admit(Veltor::MemoryStream& body, quint16 scriptedRefusal);

    Backend& m_backend;

private:
    void answerHello(Connection& client, Veltor::MemoryStream& body);

    Role m_role;
};

} // namespace standin
