#pragma once

#include "support/servers/LoopbackServer.h"

#include <QMap>

namespace test {

/// A mail as the server took it, decoded.
struct ReceivedMail {
    QString login;
    QString sender;
    QStringList recipients;
    QString subject;
    QString body;
    QMap<QString, QByteArray> attachments;
    QByteArray raw;
};

/// A mail server on loopback that knows two accounts.
class SmtpServer {
public:
    enum class Mode { ImplicitTls, StartTls, NoTls, Silent };

    static inline const QString sender = "sender@example.com";
    static inline const QString resetSender = "reset@example.com";
    static inline const QString authorizationCode = "mail-authorization-code";
    /// Mail to this address is refused.
    static inline const QString unknownRecipient = "nobody@example.com";

    explicit SmtpServer(Mode mode = Mode::ImplicitTls, const Certificate& certificate = Certificate::usual());

    /// Makes it the mail server of the configuration in force, with both accounts, and trusts the usual certificate.
    void use() const;

    std::vector<ReceivedMail> mails() const { return m_server.snapshot(m_mails); }
    /// Every line that clients have sent outside a mail's content.
    QByteArrayList commands() const { return m_server.snapshot(m_commands); }

private:
    class Conversation;

    Mode m_mode;
    std::vector<ReceivedMail> m_mails;
    QByteArrayList m_commands;
    LoopbackServer m_server; ///< Last, so that its thread ends before the rest goes.
};

} // namespace test
