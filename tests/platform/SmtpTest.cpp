/*
 * Sends mail through smtp::send to a test server and checks what arrives or which error is thrown.
 * Each test starts an SmtpServer and calls use() on it before building a mail, because sender and
 * server settings come from the global configuration. Afterwards the test asks the server for the
 * mails or commands it recorded. The Sandbox in the fixture holds the configuration that a test
 * may change.
 */
#include "platform/Smtp.h"

#include "base/Error.h"
#include "platform/Sandbox.h"
#include "support/LogGuard.h"
#include "support/servers/SmtpServer.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::chrono_literals;
using test::SmtpServer;
using testing::HasSubstr;
using testing::IsEmpty;
using Mode = SmtpServer::Mode;

class SmtpTest : public testing::Test {
protected:
    // The sender is read from the configuration at call time. The subject holds a line break
    // followed by a Bcc header, which must not become a header of its own, and the body has a line
    // with a lone dot, which in SMTP would end the message if sent unescaped.
    static smtp::Mail mailTo(const QStringList& recipients) {
        return {config().mail.sender, recipients, "Corvenna官方邮件_____重置密码𠮷\r\nBcc: x@example.com",
                "第一行\n.\n验证码  123456"};
    }

    // Turns the outcome into text, so that a mail that goes through unexpectedly shows up as
    // "sent" in the failed match. Exceptions other than base::Error pass through.
    static std::string failureOf(const smtp::Mail& mail, std::chrono::milliseconds timeout = smtp::defaultTimeout) {
        try {
            smtp::send(mail, timeout);
            return "sent";
        } catch (const base::Error& error) {
            return error.what();
        }
    }

    Sandbox sandbox;
    const QString player = "player@example.com";
};

TEST_F(SmtpTest, AMailArrivesIntactInBothTlsModes) {
    for (const Mode mode : {Mode::ImplicitTls, Mode::StartTls}) {
        const SmtpServer server(mode);
        server.use();
        smtp::Mail sent = mailTo({player, "second@example.com"});
        // The explicit length 8 keeps the zero byte, where a plain C string would end. Repeated
        // 20,000 times this gives 160,000 bytes.
        const QByteArray picture = QByteArray("\x89PNG\0\r\n.", 8).repeated(20'000);
        if (mode == Mode::StartTls)
            sent.attachments.push_back({"screen.png", picture});
        smtp::send(sent);

        const test::ReceivedMail mail = server.mails().at(0);
        EXPECT_EQ(mail.login, SmtpServer::sender);
        EXPECT_EQ(mail.recipients, sent.recipients);
        EXPECT_EQ(mail.subject, sent.subject);
        EXPECT_EQ(mail.body, sent.body);
        // With implicit TLS nothing was attached, so value() gives an empty array, which differs
        // from the picture, and both sides are false.
        EXPECT_EQ(mail.attachments.value("screen.png") == picture, mode == Mode::StartTls);
        EXPECT_FALSE(mail.raw.contains("Bcc:"));
        // Splitting at the newline leaves a carriage return in the line, so it counts towards the
        // 78.
        for (const QByteArray& line : mail.raw.split('\n'))
            ASSERT_LE(line.size(), 78);
    }
}

TEST_F(SmtpTest, ABadAddressFailsBeforeAnyConnection) {
    const SmtpServer server;
    server.use();
    // The bad address follows a good one, so the recipients have to be checked as a whole before
    // connecting.
    for (const char* address : {"", "no-at-sign", "a@b.c\n", "a@b.c\r\nRCPT TO:<d@e.f>", "a@b.c,d@e.f", "<a@b.c>"})
        EXPECT_THAT(failureOf(mailTo({player, address})), HasSubstr("is not a mail address"));
    EXPECT_THAT(server.commands(), IsEmpty());
}

TEST_F(SmtpTest, TheLoginNeverGoesToAnUnverifiedOrUnencryptedServer) {
    const test::Certificate stranger;
    const test::Certificate elsewhere("192.0.2.1");
    const SmtpServer untrusted(Mode::ImplicitTls, stranger);
    const SmtpServer misnamed(Mode::StartTls, elsewhere);
    const SmtpServer plain(Mode::NoTls);

    for (const SmtpServer* server : {&untrusted, &misnamed, &plain}) {
        server->use();
        // Trusted just before its turn, so what remains wrong with this certificate is the name it
        // was made for.
        if (server == &misnamed)
            elsewhere.trust();
        EXPECT_THAT(failureOf(mailTo({player})), HasSubstr("SSL"));
        EXPECT_FALSE(server->commands().join().contains("AUTH"));
    }
}

TEST_F(SmtpTest, RefusalsAndSilenceAreErrors) {
    EXPECT_THAT(failureOf(mailTo({player})), HasSubstr("not configured"));

    const SmtpServer server;
    server.use();
    EXPECT_THAT(failureOf(mailTo({player, SmtpServer::unknownRecipient})), HasSubstr("mail not sent"));
    sandbox.configure([](Config& config) { config.mail.sender.authorizationCode = "wrong"; });
    EXPECT_THAT(failureOf(mailTo({player})), HasSubstr("Login denied"));
    // The first mail also had a valid recipient, yet one refused recipient keeps the whole mail
    // from being delivered.
    EXPECT_EQ(server.mails().size(), 0u);

    const SmtpServer silent(Mode::Silent);
    silent.use();
    EXPECT_THAT(failureOf(mailTo({player}), 50ms), HasSubstr("Timeout"));
}

} // namespace
} // namespace platform
