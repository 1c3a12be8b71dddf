/*
 * Checks the smaller platform services one at a time: signatures, random numbers, the device and
 * the store. Tests that touch settings or configuration create their own Sandbox, so they share no
 * state through it. Store results arrive through the event loop, which that test runs by hand.
 */
#include "platform/Device.h"
#include "platform/Random.h"
#include "platform/Sandbox.h"
#include "platform/Settings.h"
#include "platform/Signature.h"
#include "platform/SimulatedStore.h"
#include "support/LogGuard.h"
#include "support/servers/SigningKey.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

#include <set>

namespace platform {
namespace {

using testing::ElementsAre;

TEST(Signature, AcceptsThePublishedVector) {
    // RFC 8032, section 7.1, test 2; the first twelve bytes are the key's DER header.
    const QByteArray key = QByteArray::fromHex("302a300506032b6570032100"
                                               "3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c");
    const QByteArray signature =
        QByteArray::fromHex("92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223ebdb69da"
                            "085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d291612bb0c00");
    // The message is the single byte 0x72. The signature is passed as raw bytes but the key as
    // Base64 text.
    EXPECT_TRUE(signature::verify("\x72", signature, key.toBase64()));
}

TEST(Signature, RefusesEveryDifference) {
    const test::SigningKey key;
    const QByteArray good = key.sign("script");
    ASSERT_TRUE(signature::verify("script", good, key.publicKey()));

    EXPECT_FALSE(signature::verify("scripT", good, key.publicKey()));
    // Besides an empty one, these are a signature one byte short, one with a byte too many, and a
    // genuine one for other text.
    for (const QByteArray& bad : {QByteArray(), good.chopped(1), good + '\n', key.sign("other")})
        EXPECT_FALSE(signature::verify("script", bad, key.publicKey()));
    // The last is a well-formed key from a different pair, so it fails in the check itself and not
    // in parsing.
    for (const QString& bad : {QString(), QString("not a key"), test::SigningKey().publicKey()})
        EXPECT_FALSE(signature::verify("script", good, bad));
}

TEST(Random, RangesExcludeTheirEnd) {
    for (const auto draw : {random::between, random::strongBetween}) {
        std::set<int> seen;
        // With 500 draws from three values, missing one by chance is practically impossible.
        for (int i = 0; i < 500; ++i)
            seen.insert(draw(-1, 2));
        EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
        // An empty range gives its start.
        EXPECT_EQ(draw(4, 4), 4);
    }
}

TEST(Random, OnlyTheSharedGeneratorRepeats) {
    // Each call builds a new sandbox, which puts the shared generator back to the same start. The
    // strong bytes must differ all the same.
    const auto drawInNewSandbox = [] {
        const Sandbox sandbox;
        return std::pair(random::between(INT_MIN, INT_MAX), random::strongBytes(16));
    };
    const auto first = drawInNewSandbox();
    const auto second = drawInNewSandbox();
    EXPECT_EQ(first.first, second.first);
    EXPECT_NE(first.second, second.second);
}

TEST(Device, TheIdentifierIsAsciiAndOutlivesTheSettings) {
    const Sandbox sandbox;
    const QString identifier = device::identifier();
    EXPECT_THAT(identifier.toStdString(), testing::MatchesRegex("[0-9a-f]{32}"));
    // The raw machine id must not be handed out as the identifier.
    EXPECT_NE(identifier.toLatin1(), QSysInfo::machineUniqueId());
    // Getting the same identifier after this shows that it does not depend on a saved copy.
    settings::clear();
    EXPECT_EQ(device::identifier(), identifier);
}

TEST(Device, FocusIsReportedOncePerChange) {
    std::vector<bool> changes;
    QObject owner;
    ASSERT_FALSE(device::hasFocus());
    device::onFocusChanged(&owner, [&](bool hasFocus) { changes.push_back(hasFocus); });
    // Inactive and suspended both mean no focus, so the third signal changes nothing and must not
    // be reported.
    for (const auto state : {Qt::ApplicationActive, Qt::ApplicationInactive, Qt::ApplicationSuspended})
        Q_EMIT qGuiApp->applicationStateChanged(state);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST(Store, GrantsNothingUnlessSimulatedAndNothingToADeadOwner) {
    Sandbox sandbox;
    std::vector<Store::Result> results;
    const auto keep = [&](Store::Result result) { results.push_back(result); };
    QObject owner;

    store().purchase("gold", &owner, keep);
    // The first purchase was made before this and stays NotAvailable, although its result is
    // delivered later: the configuration at the time of the call decides.
    sandbox.configure([](Config& config) { config.simulate.purchases = true; });
    store().purchase("gold", &owner, keep);
    // The temporary owner dies at the end of this statement, before any event is processed, so its
    // result is dropped.
    store().purchase("gold", std::make_unique<QObject>().get(), keep);
    EXPECT_TRUE(results.empty());

    QCoreApplication::processEvents();
    EXPECT_THAT(results, ElementsAre(Store::Result::NotAvailable, Store::Result::Completed));
}

} // namespace
} // namespace platform
