#include "shell/rw/NetWorkTime.h"

#include "SmallScene.h"
#include "base/Text.h"
#include "platform/Settings.h"
#include "shell/rw/FixedTimeCallback.h"
#include "support/servers/HttpsServer.h"

#include <QScopeGuard>

#include <ctime>

namespace RW {
namespace {

const QString poll = "/cgi-bin/gts/time5a.pr?a=1";

class NetWorkTimeTest : public test::SmallScene {
protected:
    void useService(test::HttpsServer& server) {
        test::Certificate::usual().trust();
        sandbox.configure([&](auto& config) { config.time.service = server.url(); });
    }

    /// The clock has its first value before the callback starts.
    void restartAt(const QString& deviceTime) {
        setClock(deviceTime);
        load("NetWorkTime { debugMode: true }\n SceneObject { name: 'daily'; FixedTimeCallback { hour: 20 } }");
        engine::find<FixedTimeCallback>()->oncallback.add([this] { ++runs; });
    }

    /// Lets the clock take one value, at that time of the device.
    int runsAfter(const QString& deviceTime) {
        setClock(deviceTime);
        play(1);
        return runs;
    }

    int runs = 0;

private:
    void setClock(const QString& deviceTime) {
        clock.setUnixTime(QDateTime::fromString(deviceTime, Qt::ISODate).toSecsSinceEpoch() - 1);
    }
};

TEST_F(NetWorkTimeTest, FollowsTheServiceThroughFailures) {
    test::HttpsServer server;
    useService(server);
    server.serve(poll, "0=0");
    load("NetWorkTime {}");
    const auto time = engine::find<NetWorkTime>();
    QString events;
    time->onInited.add([&] { events += "inited "; });
    time->onTimer.add([&] { events += base::toText(NetWorkTime::now()) + u' '; });
    ASSERT_TRUE(waitUntil([&] { return time->isinited(); }));

    test::expectError("holds no time");
    for (const auto& [body, status, logged] : {std::tuple("0=5000", 500, "status 500"), {"0=1e300", 200, "no time"}}) {
        server.serve(poll, body, status);
        play(1);
        ASSERT_TRUE(waitUntil([text = logged] { return test::wasLogged(text); }));
    }
    server.serve(poll, "0=86401000\r\n");
    play(1);
    ASSERT_TRUE(waitUntil([&] { return events.count(u'/') > 2; }));
    EXPECT_EQ(events, "inited 1970/1/1 8:00:00 1970/1/2 8:00:01 ");
}

TEST_F(NetWorkTimeTest, ASlowOlderAnswerDoesNotSetTheClockBack) {
    test::HttpsServer server;
    load("NetWorkTime { adjust_hour: 0 }");
    const auto time = engine::find<NetWorkTime>();
    play(2);
    EXPECT_FALSE(time->isinited()) << "no service is set";

    useService(server);
    server.serve(poll, "0=1000");
    server.holdNext(poll);
    const engine::Task slow = time->startTask(time->GetTime());
    ASSERT_TRUE(waitUntil([&] { return !server.requests().isEmpty(); }));
    server.serve(poll, "0=2000");
    time->startTask(time->GetTime());
    ASSERT_TRUE(waitUntil([&] { return time->isinited(); }));
    server.release();
    ASSERT_TRUE(waitUntil([&] { return !slow.isRunning(); }));

    EXPECT_EQ(time->time.toMSecsSinceEpoch(), 2000);
}

TEST_F(NetWorkTimeTest, StoredTimesKeepTheirFormAndKind) {
    const std::vector<std::pair<QDateTime, QString>> cases = {
        {NetWorkTime::T1970(), "621355968000000000"},
        {QDateTime::fromMSecsSinceEpoch(0, Qt::UTC), "5233041986427387904"},
        {QDateTime::fromMSecsSinceEpoch(0, Qt::LocalTime), "-8602016068854775808"},
    };
    for (const auto& [time, stored] : cases) {
        NetWorkTime::saveTime("key", time);
        EXPECT_EQ(platform::settings::text("key"), stored);
        const QDateTime read = NetWorkTime::getTime("key", {});
        EXPECT_EQ(base::toText(read), base::toText(time)) << stored.toStdString();
        EXPECT_EQ(read.timeSpec(), time.timeSpec()) << stored.toStdString();
    }
    platform::settings::setText("key", "yesterday");
    EXPECT_THROW(NetWorkTime::getTime("key", {}), base::Error);
}

TEST_F(NetWorkTimeTest, InDebugModeTheClockAndItsStoredValueAreInTheDevicesZone) {
    const auto restoreZone = qScopeGuard([zone = qgetenv("TZ")] {
        zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
        tzset();
    });
    for (const auto& [zone, shown] : {std::pair("EST5", "1969/12/31 19:00:00"), {"JST-9", "1970/1/1 9:00:00"}}) {
        qputenv("TZ", zone);
        tzset();
        clock.setUnixTime(-1);
        load("NetWorkTime { debugMode: true; adjust_hour: 8 }");
        play(1);
        EXPECT_EQ(base::toText(NetWorkTime::now()), shown) << zone;
        NetWorkTime::saveTime("key", NetWorkTime::now());
        EXPECT_EQ(base::toText(NetWorkTime::getTime("key", {})), shown) << zone;
    }
}

TEST_F(NetWorkTimeTest, TheDailyCallbackRunsOnceForEachDate) {
    restartAt("2024-03-01T19:00:00");
    EXPECT_EQ(runsAfter("2024-03-01T19:59:59"), 0);
    EXPECT_EQ(runsAfter("2024-03-01T20:00:00"), 1) << "a new device on the 1st";
    EXPECT_EQ(platform::settings::text("FixedTimeCallbackCanvas/dailyisoncallbacked"), "1");
    EXPECT_TRUE(platform::settings::contains("FixedTimeCallbackCanvas/daily"));

    restartAt("2024-03-01T22:00:00");
    EXPECT_EQ(runsAfter("2024-03-01T23:59:59"), 1);
    EXPECT_EQ(runsAfter("2024-04-01T21:00:00"), 2) << "the same day of another month";
    EXPECT_EQ(runsAfter("2024-04-02T00:00:01"), 2);
    EXPECT_EQ(runsAfter("2024-04-02T20:30:00"), 3);
}

} // namespace
} // namespace RW
