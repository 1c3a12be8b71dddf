/*
 * Checks the message tables and the replacement of a message's handler at run time. Ids are unique
 * only within a recipient's table: 8 names one message for the client and another for the login
 * application.
 */
#include "net/messages/Messages.h"
#include "net/stream/MemoryStream.h"
#include "support/LogGuard.h"

namespace {

using namespace Veltor;

TEST(Messages, AnIdIsLookedUpAmongItsRecipientsMessages) {
    // The tables are full again right after this, with 87 + 9 + 14 = 110 messages in all.
    Messages::clear();
    EXPECT_EQ(Messages::messages.size(), 110u);
    EXPECT_EQ(Messages::clientMessages.size(), 87u);
    EXPECT_EQ(Messages::loginappMessages.size(), 9u);
    EXPECT_EQ(Messages::baseappMessages.size(), 14u);
    EXPECT_EQ(Messages::clientMessages.at(8)->name, "Client_onReloginBaseappFailed");
    EXPECT_EQ(Messages::loginappMessages.at(8)->name, "Loginapp_importServerErrorsDescr");
    EXPECT_EQ(Messages::named("Client_onCreatedProxies").argtypes, (std::vector<quint8>{5, 8, 1}));
    EXPECT_THROW(Messages::named("Client_onNothing"), base::Error);
}

TEST(Messages, EachMessageHasAPatchSlotOfItsOwn) {
    Messages::init();
    int code = 0;
    base::patch::install("Veltor::Message_Client_onKicked::handleMessage", [&](const QVariantList& values) {
        return code = base::fromVariant<MemoryStream*>(values[1])->readUint16();
    });
    MemoryStream body(QByteArray::fromHex("0a00"));
    // Another message's handler must not run the patch, so the code is still 0.
    Messages::named("Loginapp_hello").handleMessage(body);
    EXPECT_EQ(code, 0);
    Messages::named("Client_onKicked").handleMessage(body);
    EXPECT_EQ(code, 10);
    // The patch refers to the local `code`, so it has to go before the test ends.
    base::patch::removeAll();
}

} // namespace
