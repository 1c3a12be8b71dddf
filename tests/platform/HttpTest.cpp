/*
 * Tests http::get() against a local HTTPS server whose certificate the fixture trusts. fetch()
 * makes the asynchronous call look like a blocking one: it runs the event loop until the
 * completion has stored the response, and checks that this did not happen inside the call. Tests
 * about the completion itself call http::get() directly.
 */
#include "platform/Http.h"

#include "base/Error.h"
#include "platform/Sandbox.h"
#include "support/LogGuard.h"
#include "support/servers/HttpsServer.h"

#include <QtCore/qtestsupport_core.h>

#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

class HttpTest : public testing::Test {
protected:
    // The members exist before this body runs, so the trust is set up inside the sandbox.
    HttpTest() { test::Certificate::usual().trust(); }

    static http::Response fetch(const QString& address, std::chrono::milliseconds timeout = http::defaultTimeout) {
        // Has to outlive the wait, since a completion is dropped with its owner.
        QObject owner;
        std::optional<http::Response> response;
        const auto keep = [&](const http::Response& answer) { response = answer; };
        http::get(address, &owner, keep, timeout);
        EXPECT_FALSE(response) << "completed inside the call";
        EXPECT_TRUE(QTest::qWaitFor([&] { return response.has_value(); }, 30'000));
        return response.value();
    }

    Sandbox sandbox;
    test::HttpsServer server;
};

TEST_F(HttpTest, DeliversTheExactBytes) {
    // Zero bytes, bytes outside ASCII and line ends would each suffer if the body were handled as
    // text. The explicit 4 keeps the leading zero from ending the literal.
    const QByteArray bytes = QByteArray("\0\xff\r\n", 4).repeated(50'000);
    server.serve("/file?a=1", bytes);
    const http::Response response = fetch(server.url("/file?a=1"));
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, 200);
    EXPECT_TRUE(response.body == bytes);
}

TEST_F(HttpTest, AnythingButAWholeGoodAnswerIsAFailure) {
    server.serve("/unchanged", "", 304);
    // Promises 100 bytes and closes after 5.
    server.serveRaw("/cut", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nshort");
    // A redirect from HTTPS to plain HTTP must not be followed, so its own status 302 is what gets
    // reported.
    server.serveRaw("/downgrade", "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/\r\nContent-Length: 0\r\n\r\n");
    server.holdNext("/slow");

    EXPECT_EQ(fetch(server.url("/missing")).error, "HTTP status 404");
    EXPECT_EQ(fetch(server.url("/unchanged")).error, "HTTP status 304");
    EXPECT_EQ(fetch(server.url("/downgrade")).error, "HTTP status 302");
    EXPECT_EQ(fetch(server.url("/slow"), 50ms).error, "no answer in time");
    EXPECT_FALSE(fetch(server.url("/cut")).ok());
    EXPECT_FALSE(fetch("https://127.0.0.1:1/").ok());
    EXPECT_FALSE(fetch("file://" + test::Certificate::usual().file()).ok());
}

TEST_F(HttpTest, RefusesACertificateThatIsUntrustedOrForAnotherHost) {
    server.serve("/", "secret");
    ASSERT_TRUE(fetch(server.url("/")).ok());
    sandbox.configure([](Config& config) { config.tls.caFile.clear(); });
    EXPECT_FALSE(fetch(server.url("/")).ok());

    const test::Certificate elsewhere("192.0.2.1");
    const test::HttpsServer impostor(elsewhere);
    // Trust now lies with this certificate alone. The first server fails because its issuer is no
    // longer trusted, the second because its certificate names another host.
    elsewhere.trust();
    EXPECT_FALSE(fetch(server.url("/")).ok());
    EXPECT_FALSE(fetch(impostor.url("/")).ok());
    // The one request is from the good fetch at the top; later attempts end in the handshake,
    // before a request is sent.
    EXPECT_EQ(server.requests().size(), 1);
    EXPECT_THAT(impostor.requests(), testing::IsEmpty());
}

TEST_F(HttpTest, ACompletionDiesWithItsOwnerAndItsErrorsAreCaught) {
    test::expectError("thrown by the caller");
    server.holdNext("/late");
    auto gone = std::make_unique<QObject>();
    http::get(server.url("/late"), gone.get(), [](auto&) { ADD_FAILURE() << "the owner is gone"; });
    // The request must have reached the server before the owner dies, so that an answer is really
    // under way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests().isEmpty(); }));
    gone.reset();
    server.release();

    QObject owner;
    http::get(server.url("/"), &owner, [](auto&) { throw base::Error("thrown by the caller"); });
    // This wait also runs the event loop for the released answer, giving a completion that wrongly
    // survived its chance to fail the test.
    EXPECT_TRUE(QTest::qWaitFor([] { return test::wasLogged("thrown by the caller"); }));
}

} // namespace
} // namespace platform
