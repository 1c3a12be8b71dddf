#pragma once

#include "standin/services/Service.h"

namespace standin {

/// The login server: creates accounts, and sends those who know their password on to the base server.
class LoginService : public Service {
public:
    /// `udpPort` is 0 when KCP is not offered.
    LoginService(Backend& backend, quint16 tcpPort, quint16 udpPort);

private:
    void answer(Connection& client, const QString& message, Veltor::MemoryStream& body) override;
    void logIn(Connection& client, Veltor::MemoryStream& body);
    quint16 createAccount(Veltor::MemoryStream& body);

    quint16 m_tcpPort;
    quint16 m_udpPort;
};

} // namespace standin
