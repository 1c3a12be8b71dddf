/*
 * Speaks enough SMTP to take mail from a client, with one Conversation for each connection.
 * Incoming lines go to the handler that m_onLine points at: commands, then credentials after AUTH
 * or content after DATA, and back to commands. A finished mail is decoded and moved to the
 * server's list, all in the server's thread, which is why the readers take snapshots.
 */
#include "support/servers/SmtpServer.h"

#include "platform/Config.h"

#include <QRegularExpression>

namespace test {
namespace {

QString capture(const QString& text, const QString& pattern) {
    return QRegularExpression(pattern).match(text).captured(1);
}

QByteArray fromBase64(const QString& text) {
    return QByteArray::fromBase64(text.toLatin1());
}

void decode(ReceivedMail& mail) {
    const QString raw = QString::fromLatin1(mail.raw);
    // Also takes in folded lines, which continue after a line break and a space.
    const QString subject = capture(raw, R"(\r\nSubject: ((?:.*\r\n )*.*))");
    // Joins the decoded words and drops what stands between them: "=?UTF-8?B?SGk=?=" gives "Hi". A
    // subject without such words stays empty.
    for (const auto& word : QRegularExpression(R"(=\?UTF-8\?B\?(.*?)\?=)").globalMatch(subject))
        mail.subject += QString::fromUtf8(fromBase64(word.captured(1)));

    const QString boundary = capture(raw, R"re(boundary="(.*)")re");
    // A mail without a boundary counts as a single part. In a multipart mail, the headers before
    // the first boundary and the rest after the last have neither a file name nor the text type,
    // so they are passed over.
    for (const QString& part : boundary.isEmpty() ? QStringList{raw} : raw.split("\r\n--" + boundary)) {
        const QByteArray content = fromBase64(part.section("\r\n\r\n", 1));
        if (const QString name = capture(part, R"re(filename="(.*)")re"); !name.isEmpty())
            mail.attachments.insert(name, content);
        else if (part.contains("Content-Type: text/plain; charset=UTF-8"))
            mail.body = QString::fromUtf8(content);
    }
}

} // namespace

/// One client's connection.
class SmtpServer::Conversation : public QObject {
public:
    // Being a child of the socket, it goes when the socket does. In Silent mode it neither greets
    // nor reads, so the client is left waiting on an open connection.
    Conversation(SmtpServer& server, QSslSocket& socket) : QObject(&socket), m_server(server), m_socket(socket) {
        if (server.m_mode == Mode::Silent)
            return;
        connect(&socket, &QSslSocket::readyRead, this, [this] {
            // The handler is looked up anew for each line, since the previous line may have
            // switched it.
            while (m_socket.canReadLine())
                std::invoke(m_onLine, this, m_socket.readLine());
        });
        // Started before the greeting, so that the greeting already goes out encrypted.
        if (server.m_mode == Mode::ImplicitTls)
            socket.startServerEncryption();
        say("220 ready");
    }

private:
    void say(const QByteArray& line) { m_socket.write(line + "\r\n"); }

    void onCommand(const QByteArray& line) {
        m_server.m_commands.append(line.trimmed());
        const QString address = capture(line, "<(.*)>");
        if (line.startsWith("EHLO")) {
            // In StartTls mode, AUTH is announced only in answer to the EHLO that follows the
            // handshake. NoTls announces it at once.
            const bool offersTls = m_server.m_mode == Mode::StartTls && !m_socket.isEncrypted();
            say(offersTls ? "250-hello\r\n250 STARTTLS" : "250-hello\r\n250 AUTH PLAIN");
        } else if (line.startsWith("STARTTLS")) {
            say("220 go ahead");
            // The go-ahead must leave as plain text before the handshake begins.
            m_socket.flush();
            m_socket.startServerEncryption();
        } else if (line.startsWith("AUTH")) {
            m_onLine = &Conversation::onCredentials;
            // An empty challenge, which asks the client to send its credentials on the next line.
            say("334 ");
        } else if (line.startsWith("MAIL")) {
            m_mail.sender = address;
            say(m_mail.login == address ? "250 ok" : "530 log in as the sender");
        } else if (line.startsWith("RCPT")) {
            m_mail.recipients.append(address);
            say(address == unknownRecipient ? "550 no such user" : "250 ok");
        } else if (line.startsWith("DATA")) {
            m_onLine = &Conversation::onContent;
            say("354 go ahead");
        } else {
            say(line.startsWith("QUIT") ? "221 bye" : "500 unknown command");
        }
    }

    void onCredentials(const QByteArray& line) {
        // The decoded line holds three fields parted by zero bytes, with the name second and the
        // code third. Missing fields read as empty, so a malformed line is refused.
        const QByteArrayList fields = QByteArray::fromBase64(line).split('\0');
        const bool isAccepted = fields.value(2) == authorizationCode.toUtf8();
        m_mail.login = isAccepted ? fields.value(1) : QString();
        m_onLine = &Conversation::onCommand;
        say(isAccepted ? "235 welcome" : "535 refused");
    }

    void onContent(const QByteArray& line) {
        if (line != ".\r\n") {
            m_mail.raw += line;
            return;
        }
        decode(m_mail);
        // Leaves an empty mail behind, without the login, so another mail on the same connection
        // needs a new AUTH first.
        m_server.m_mails.push_back(std::exchange(m_mail, {}));
        m_onLine = &Conversation::onCommand;
        say("250 accepted");
    }

    SmtpServer& m_server;
    QSslSocket& m_socket;
    void (Conversation::*m_onLine)(const QByteArray&) = &Conversation::onCommand;
    ReceivedMail m_mail;
};

SmtpServer::SmtpServer(Mode mode, const Certificate& certificate)
    : m_mode(mode), m_server(certificate, [this](QSslSocket& socket) { new Conversation(*this, socket); }) {}

void SmtpServer::use() const {
    using Tls = platform::Config::MailTls;
    // Comes before the copy of the configuration is taken; otherwise setConfig below would put the
    // old CA file back.
    Certificate::usual().trust();
    platform::Config config = platform::config();
    config.mail.host = "127.0.0.1";
    config.mail.port = m_server.port();
    // NoTls is also set up as StartTls, so the client expects an upgrade that this server does not
    // offer.
    config.mail.tls = m_mode == Mode::ImplicitTls ? Tls::Implicit : Tls::StartTls;
    config.mail.sender = {sender, authorizationCode};
    config.mail.resetSender = {resetSender, authorizationCode};
    platform::setConfig(config);
}

} // namespace test
