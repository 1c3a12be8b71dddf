/*
 * Takes the application object through creation, reset and destruction, first on the fixture's own
 * application and then on one with a processing thread. The tests push server messages by number,
 * then compare the bytes sent and the events heard. The current application and the event mode are
 * static state that outlives an object, so they are also checked after a destroy. Two small tests
 * in between cover the profiling timer and the numeric check on variants.
 */
#include "base/Error.h"
#include "net/app/AppFixture.h"
#include "net/app/Profile.h"
#include "net/app/VLTMath.h"
#include "net/app/VeltorAppThread.h"
#include "net/events/Event.h"
#include "net/transport/NetworkInterfaceBase.h"

#include <future>

namespace {

using namespace Veltor;
using namespace std::chrono_literals;
using testing::ThrowsMessage;

class AppLifecycle : public test::AppFixture {};

TEST_F(AppLifecycle, ASecondApplicationIsRefusedAndLeavesTheFirstAlone) {
    for (const bool isMultiThreads : {false, true}) {
        EXPECT_THAT([&] { VeltorApp::create({.isMultiThreads = isMultiThreads}); },
                    ThrowsMessage<base::Error>("Only one instance of VeltorApp!"));
    }
    EXPECT_EQ(VeltorApp::getSingleton(), app.get());
    EXPECT_TRUE(Event::outEventsImmediately);
    EXPECT_TRUE(app->serverErr(6).startsWith("SERVER_ERR_"));

    // destroy() already gives up the singleton while the object itself still exists. That allows a
    // successor to be created before app.reset() deletes the old object, whose destructor then
    // runs with a foreign application in place.
    app->destroy();
    EXPECT_THAT(VeltorApp::getSingleton, ThrowsMessage<base::Error>("Please create VeltorApp!"));
    const auto next = VeltorApp::create({});
    app.reset();
    EXPECT_EQ(VeltorApp::app, next.get()) << "the old object must not take its successor with it";
}

TEST_F(AppLifecycle, ShutdownLogsOutOfTheBaseServerOnly) {
    createPlayer();
    app.reset();
    // Little-endian: message 24, the eight bytes of 0x1122334455667788, then entity id 7.
    EXPECT_EQ(sent(), hex("1800 8877665544332211 07000000"));

    restart({});
    app->currserver = "loginapp";
    app.reset();
    EXPECT_EQ(sent(), "");

    restart({});
    // Without a valid interface the logout cannot be sent, so ending the application logs this
    // error instead.
    app->networkInterface()->reset();
    test::expectError("Bundle::send: networkInterface invalid!");
    app.reset();
}

TEST_F(AppLifecycle, ResetForgetsTheServerButNotTheCredentials) {
    restart({.defaultPassword = "secret"});
    createPlayerInWorld();
    createOther(8);
    push(511, "09000000");
    push(66, hex("03000000") + string("_mapping") + string("map"));
    listenTo({"onKicked", "onLeaveWorld"});
    // A kick with code 1 arrives just before the reset. Its handler is registered, yet the events
    // below hold only the two entities leaving, so the reset discards the kick.
    push(517, "0100");

    app->reset();
    app->update();
    EXPECT_EQ(heard(), "onLeaveWorld(#7) onLeaveWorld(#8)");
    EXPECT_THAT(app->entities, testing::IsEmpty());
    EXPECT_THAT(app->_entityIDAliasIDList, testing::IsEmpty());
    EXPECT_THAT(app->_bufferedCreateEntityMessages, testing::IsEmpty());
    EXPECT_EQ(app->entity_id, 0);
    EXPECT_EQ(app->spaceID, 0U);
    EXPECT_EQ(app->currserver + app->spaceResPath + app->getSpaceData("_mapping"), "");
    EXPECT_FALSE(app->networkInterface()->valid());
    EXPECT_EQ(app->password, "secret");
}

TEST_F(AppLifecycle, AProfileWarnsFromOneHundredMilliseconds) {
    Profile profile("load");
    profile.start();
    clock.advance(99500us);
    profile.end();
    EXPECT_FALSE(test::wasLogged("Profile::profile()"));
    clock.advance(500us);
    // end() measures from the same start() again: 99.5 ms stays below the limit, and the further
    // 0.5 ms makes exactly 100 ms, which already warns.
    profile.end();
    EXPECT_TRUE(test::wasLogged("Profile::profile(): 'load' took 100 ms"));
}

TEST(VLTMath, TellsNumbersFromOtherValues) {
    for (const QVariant& number : {QVariant(true), QVariant::fromValue<qint8>(1), QVariant(1ULL), QVariant(0.5F)})
        EXPECT_TRUE(VLTMath::isNumeric(number)) << number.typeName();
    // The text "12" does not count as a number, although QVariant could convert it to one.
    for (const QVariant& other : {QVariant(), QVariant("12"), QVariant(QVariantList{1})})
        EXPECT_FALSE(VLTMath::isNumeric(other));
}

class ThreadedApp : public test::AppFixture {
protected:
    ThreadedApp() { restart({.isMultiThreads = true, .threadUpdateHZ = 500}); }

    VeltorAppThread& threaded() { return dynamic_cast<VeltorAppThread&>(*app); }

    /// Has the processing thread run `work`. The result is ready when that is done.
    std::future<void> post(std::function<void()> work) {
        // A packaged_task can only be moved, so the shared pointer makes the lambda holding it
        // copyable. An exception thrown by `work` is stored and comes out of get() on the future.
        const auto task = std::make_shared<std::packaged_task<void()>>(std::move(work));
        auto done = task->get_future();
        const auto call = [task](const QVariantList&) {
            (*task)();
            return QVariant();
        };
        Event::registerIn("work", base::Callable{call, &m_worker});
        Event::fireIn("work");
        return done;
    }

private:
    QObject m_worker;
};

TEST_F(ThreadedApp, RequestsRunOnItsThreadAndEventsWaitForTheMainThread) {
    listenTo({"onEnterWorld", "onLeaveWorld"});
    std::thread::id logicThread;
    // Waiting with get() keeps the captured locals alive while the work runs and makes
    // `logicThread` readable here without a race.
    post([&] {
        logicThread = std::this_thread::get_id();
        connect();
        createPlayerInWorld();
    }).get();
    Event::fireIn("newPassword", "a", "b");
    // Posted after newPassword, so once this work is done the request has been handled too. Its
    // bytes below are message 53, length 8, entity 7 and two zero-terminated strings: 4 + 2 + 2 =
    // 8.
    post([&] { push(512, "07000000"); }).get();

    EXPECT_NE(logicThread, std::this_thread::get_id());
    EXPECT_EQ(sent(), hex("3500 0800 07000000 6100 6200"));
    EXPECT_EQ(heard(), "");
    app->update();
    EXPECT_EQ(heard(), "onEnterWorld(#7) onLeaveWorld(#7)") << "the queue keeps a destroyed entity alive";
}

TEST_F(ThreadedApp, AResetDuringShutdownDoesNotKeepTheThreadRunning) {
    std::promise<void> hasStarted;
    // The returned future is dropped on purpose: one from a packaged_task does not block in its
    // destructor, so the test goes on while the work loops.
    post([&] {
        hasStarted.set_value();
        while (!threaded().isbreak())
            std::this_thread::yield();
        app->reset();
    });
    // The work must be inside its loop before destroy() is called. Only then does the reset surely
    // fall into the shutdown, after isbreak() has turned true.
    hasStarted.get_future().wait();
    app->destroy();
    EXPECT_TRUE(threaded().vltthread.over);
    EXPECT_EQ(VeltorApp::app, nullptr);
    EXPECT_FALSE(Event::outEventsImmediately) << "only the next application chooses the mode";
}

TEST_F(ThreadedApp, ThePauseIsWhatThePassLeftOfThePeriod) {
    // 20 passes a second give a period of 50 ms. A pass of 12.5 ms leaves 37.5 ms, cut to 37, and
    // a pass of 70 ms leaves no pause instead of a negative one. A rate of 0 gives one second.
    restart({.isMultiThreads = true, .threadUpdateHZ = 20});
    EXPECT_EQ(VeltorAppThread::pauseAfter(12ms), 38ms);
    EXPECT_EQ(VeltorAppThread::pauseAfter(12500us), 37ms);
    EXPECT_EQ(VeltorAppThread::pauseAfter(70ms), 0ms);
    restart({.isMultiThreads = true, .threadUpdateHZ = 0});
    EXPECT_EQ(VeltorAppThread::pauseAfter(0ms), 1s);
}

} // namespace
