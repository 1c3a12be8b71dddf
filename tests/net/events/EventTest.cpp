/*
 * Checks event delivery through listeners that append their names to one shared string, so an
 * expectation shows who ran and in which order. The fixture registers a, b and c for the out-event
 * "ping" and turns immediate delivery on: fireOut then reaches handlers at once, while what fireIn
 * and fireAll send waits for processInEvents or processOutEvents. heard() empties the string, so
 * each expectation covers only what came since the previous look. Registrations and settings are
 * static, so each test has to clear what it registered.
 */
#include "net/events/Event.h"
#include "base/Error.h"
#include "support/LogGuard.h"

#include <thread>

namespace bus {

/// Appends its name to a shared trail when it hears an event, then does what the test asks.
class Listener : public QObject {
    Q_OBJECT

public:
    Listener(const QString& name, QString& trail) : m_name(name), m_trail(trail) {}
    void listen() { Veltor::Event::registerOut("ping", this, "onPing"); }

    // Runs after the name is noted, so a handler that throws or deregisters itself still shows in
    // the trail.
    std::function<void()> reaction = [] {};

public Q_SLOTS:
    void onPing() {
        m_trail += m_name;
        reaction();
    }
    void onValues(quint16 code, const QString& text, const std::vector<int>& list) {
        m_trail += QString::number(code) + text + QString::number(list.at(1));
    }
    // Appends "-" for null, which is how a test sees that a queued pointer lost its object.
    void onObject(bus::Listener* other) { m_trail += other ? other->m_name : "-"; }
    void onShared(std::shared_ptr<bus::Listener> other) { m_trail += other->m_name; }
    // Two slots share this name, so a lookup by name alone is ambiguous and registration has to
    // refuse it.
    void overloaded() {}
    void overloaded(int) {}

private:
    QString m_name;
    QString& m_trail;
};

} // namespace bus

namespace {

using bus::Listener;
using Veltor::Event;

class EventBus : public testing::Test {
protected:
    EventBus() {
        Event::outEventsImmediately = true;
        for (Listener* listener : {&a, &b, &c})
            listener->listen();
    }
    ~EventBus() override { Event::clear(); }

    /// Who has heard since the last look.
    QString heard() { return std::exchange(trail, {}); }
    QString ping() {
        Event::fireOut("ping");
        return heard();
    }

    // Declared before the listeners because each of them keeps a reference to it.
    QString trail;
    Listener a{"a", trail};
    Listener b{"b", trail};
    Listener c{"c", trail};
};

TEST_F(EventBus, RunsHandlersInTheOrderOfTheirLastRegistration) {
    EXPECT_EQ(ping(), "abc");
    // Registering again moves a handler to the end instead of adding a second one, so "abc"
    // becomes "bca".
    a.listen();
    EXPECT_EQ(ping(), "bca");
    EXPECT_TRUE(Event::deregisterOut("ping", &b, "onPing"));
    EXPECT_FALSE(Event::deregisterOut("ping", &b, "onPing"));
    Event::deregisterOut(&c);
    EXPECT_EQ(ping(), "a");
    Event::deregisterOut(&a);
    // The name stays known after its last handler has gone; only the direction it was never
    // registered for answers false.
    EXPECT_TRUE(Event::hasRegisterOut("ping"));
    EXPECT_FALSE(Event::hasRegisterIn("ping"));
}

TEST_F(EventBus, RefusesAHandlerItCannotFind) {
    test::expectError("Event::register: bus::Listenernot found method[onPong]");
    // A missing method is logged and answered with false, whereas an ambiguous method or a null
    // object throws. None of the three may leave the name registered.
    EXPECT_FALSE(Event::registerOut("pong", &a, "onPong"));
    EXPECT_THROW(Event::registerOut("pong", &a, "overloaded"), base::Error);
    EXPECT_THROW(Event::registerOut("pong", nullptr, "onPing"), base::Error);
    EXPECT_FALSE(Event::hasRegisterOut("pong"));
}

TEST_F(EventBus, EveryListenerStillRegisteredRunsOnceWhateverTheHandlersDo) {
    for (Listener* cell : {&a, &b, &c}) {
        // Each handler takes itself out and registers again during the delivery. It must neither
        // run twice nor make a neighbour miss its turn, and the order ends up as a, b, c again.
        cell->reaction = [cell] {
            Event::deregisterOut(cell);
            cell->listen();
        };
    }
    EXPECT_EQ(ping(), "abc");

    Listener d("d", trail);
    // While a runs, b is removed, c is moved to the end and d is added. The same firing skips b,
    // runs c once and already reaches d, hence "acd".
    a.reaction = [&] {
        Event::deregisterOut(&b);
        c.listen();
        d.listen();
    };
    EXPECT_EQ(ping(), "acd");
}

TEST_F(EventBus, AFailingHandlerDoesNotStopTheOthers) {
    a.reaction = [] { throw base::Error("no player"); };
    test::expectError("Event::fire_: event=bus::Listener::onPing\nno player");
    EXPECT_EQ(ping(), "abc");

    test::expectError("Event::processOutEvents: event=bus::Listener::onPing\n");
    // onPing takes no argument, so this firing reaches nobody and is only logged. "abc" comes from
    // the next one alone; had both arrived, the trail would read "abcabc".
    Event::fireAll("ping", 1);
    Event::fireAll("ping");
    Event::processOutEvents();
    EXPECT_EQ(heard(), "abc");
}

TEST_F(EventBus, SkipsDestroyedListeners) {
    auto d = std::make_unique<Listener>("d", trail);
    d->listen();
    // Destroys d while its delivery is already queued behind a, b and c, so the pass has to notice
    // that the receiver is gone.
    a.reaction = [&] { d.reset(); };
    Event::fireAll("ping");
    Event::processOutEvents();
    EXPECT_EQ(heard(), "abc");
    EXPECT_EQ(ping(), "abc");
}

TEST_F(EventBus, QueuedArgumentsAreCopiedSharedOrWatched) {
    Event::registerIn("values", &a, "onValues");
    Event::registerIn("object", &a, "onObject");
    Event::registerIn("shared", &a, "onShared");
    Event::fireIn("values", quint16{4}, "x", std::vector{1, 2});
    Event::fireIn("object", &b);
    // The temporary owner dies at the end of this statement, so the handler later receives null
    // and adds "-". A shared pointer, as in the next line, keeps its object alive in the queue
    // even though the slot takes a plain pointer.
    Event::fireIn("object", std::make_unique<Listener>("gone", trail).get());
    Event::fireIn("object", std::make_shared<Listener>("d", trail));
    Event::fireIn("shared", std::make_shared<Listener>("e", trail));
    EXPECT_EQ(heard(), "");
    Event::processInEvents();
    EXPECT_EQ(heard(), "4x2b-de");
}

TEST_F(EventBus, WhatIsFiredDuringAPassWaitsForTheNext) {
    Event::registerIn("ping", &c, "onPing");
    // Fires again from inside the pass. If the pass took up new events it would never end, as a
    // would fire once more each time.
    a.reaction = [] { Event::fireAll("ping"); };
    Event::fireAll("ping");
    Event::processOutEvents();
    EXPECT_EQ(heard(), "abc");
    Event::deregisterOut(&a);
    Event::processOutEvents();
    EXPECT_EQ(heard(), "bc");
    // c heard both firings as in-events, the one from the test and the one from a, which gives
    // "cc".
    Event::processInEvents();
    EXPECT_EQ(heard(), "cc");
}

TEST_F(EventBus, APauseHoldsDeliveriesUntilResumeEvenFromAHandler) {
    Event::pause();
    EXPECT_EQ(ping(), "");
    Event::processOutEvents();
    // The first resume delivers to a, which pauses again, so b and c stay held. The second reaches
    // b, whose own nested resume must not make c hear twice.
    a.reaction = Event::pause;
    b.reaction = Event::resume;
    Event::resume();
    EXPECT_EQ(heard(), "a");
    Event::resume();
    EXPECT_EQ(heard(), "bc");
}

TEST_F(EventBus, AHandlerMayClearTheQueuesItIsRunFrom) {
    // Empties the queue while it is being worked through, so the deliveries to b and c are dropped
    // and the second pass finds nothing.
    a.reaction = Event::clearFiredEvents;
    Event::fireAll("ping");
    Event::processOutEvents();
    Event::processOutEvents();
    EXPECT_EQ(heard(), "a");
}

TEST_F(EventBus, AFunctionHearsTheArgumentListWhileItsTargetLives) {
    auto target = std::make_unique<QObject>();
    // The function gets all arguments as one list, so at(1) is the text. "y" is fired while it is
    // deregistered and "z" after its target has died, which leaves only "x".
    const base::Callable handler{[&](const QVariantList& args) { return trail += args.at(1).toString(); },
                                 target.get()};
    Event::registerOut("pong", handler);
    Event::fireOut("pong", 1, "x");
    EXPECT_TRUE(Event::deregisterOut("pong", handler));
    Event::fireOut("pong", 1, "y");
    Event::registerOut("pong", handler);
    target.reset();
    Event::fireOut("pong", 1, "z");
    EXPECT_EQ(heard(), "x");
}

TEST_F(EventBus, LosesNothingThatOtherThreadsFire) {
    Event::registerIn("ping", &a, "onPing");
    const auto fireMany = [] {
        for (int i = 0; i < 1000; ++i)
            Event::fireIn("ping");
    };
    {
        // Both threads are joined at the end of this block, so the pass after it picks up whatever
        // they fired last. Handlers run only on the test's thread, which is why the trail needs no
        // lock.
        const std::jthread first(fireMany);
        const std::jthread second(fireMany);
        for (int i = 0; i < 1000; ++i)
            Event::processInEvents();
    }
    Event::processInEvents();
    EXPECT_EQ(trail.size(), 2000);
}

} // namespace

#include "EventTest.moc"
