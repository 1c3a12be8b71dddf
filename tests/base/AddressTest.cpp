/*
 * Checks that a connection keeps the given address over IPv4 unless the patched platform lookup
 * answers with an address followed by &&ipv6.
 */
#include "base/Address.h"
#include "base/Patch.h"
#include "support/LogGuard.h"

namespace {

using base::AddressFamily;

TEST(Address, IsTheGivenOneOverIPv4UnlessThePlatformAnswersWithIPv6) {
    const auto choose = [] {
        const base::Address address = base::chooseAddress("10.0.0.1", "20013");
        return std::pair(address.newServerIp, address.mIPType);
    };
    const auto answerWith = [](const QString& answer) {
        base::patch::install("RW::Util::GetIPv6", [=](const QVariantList&) { return answer; });
    };
    const std::pair given(QString("10.0.0.1"), AddressFamily::IPv4);

    EXPECT_EQ(choose(), given);
    // Each answer misses that form in one way: it is empty, lacks the mark, has it in capitals or
    // names ipv4.
    for (const char* answer : {"", "::1", "::1&&IPV6", "10.0.0.2&&ipv4"}) {
        answerWith(answer);
        EXPECT_EQ(choose(), given) << answer;
    }
    answerWith("::1&&ipv6");
    EXPECT_EQ(choose(), std::pair(QString("::1"), AddressFamily::IPv6));
    base::patch::removeAll();
}

} // namespace
