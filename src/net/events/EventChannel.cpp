/*
 * Keeps an ordered list of shared registrations for each event name, and two queues of deliveries.
 * `deliverNow` runs handlers with the lock held, while `deliverQueued` moves the fired queue
 * behind the unfinished one and runs each delivery with the lock released. Both work from shared
 * pairs, so handlers may change the registrations while they run. The mutex is recursive because
 * handlers, and some methods here, call back into the channel on the same thread.
 */
#include "net/events/EventChannel.h"

#include "base/Reflection.h"
#include "base/Text.h"
#include "net/Dbg.h"

#include <memory_resource>
#include <set>

namespace Veltor {
namespace {

using Pair = EventChannel::Pair;

// A listener destroyed since the event was fired is skipped silently. A standard exception ends
// only its own handler: it is logged, and the caller goes on to the next.
void deliver(const char* entry, const Pair& pair, const QVariantList& args) {
    QObject* listener = pair.obj.get();
    if (!listener)
        return;
    const char* className = listener->metaObject()->className(); // the handler may destroy its object
    try {
        if (pair.function.call)
            pair.function.call(args);
        else
            base::invoke(listener, pair.method, args);
    } catch (const std::exception& error) {
        Dbg::ERROR_MSG(base::format("{0}: event={1}::{2}\n{3}", entry, className, pair.funcname, error.what()));
    }
}

/// Removes the matching registrations, and with them those whose listeners are gone. Returns whether any matched.
bool removeFrom(QList<std::shared_ptr<Pair>>& list, const std::predicate<const Pair&> auto& matches) {
    bool hasMatched = false;
    list.removeIf([&](const std::shared_ptr<Pair>& pair) {
        if (pair->obj && !matches(*pair))
            return false;
        // Registrations of dead listeners are removed too but do not count as a match.
        hasMatched |= static_cast<bool>(pair->obj);
        // A running `deliverNow` may hold this pair in its copy of the list; the flag tells it to
        // skip the handler.
        pair->isRegistered = false;
        return true;
    });
    return hasMatched;
}

} // namespace

void EventChannel::add(const QString& eventname, Pair pair) {
    const std::scoped_lock lock(m_mutex);
    // Takes the lock again, which the recursive mutex permits. Holding it across both steps keeps
    // other threads from seeing the handler missing.
    remove(eventname, pair.obj.get(), pair.funcname);
    m_events[eventname].append(std::make_shared<Pair>(std::move(pair)));
}

bool EventChannel::remove(const QString& eventname, const QObject* obj, const QString& funcname) {
    const std::scoped_lock lock(m_mutex);
    const auto found = m_events.find(eventname);
    // The name keeps its entry even when its list becomes empty, which is why `knows` still
    // answers true afterwards.
    return found != m_events.end() && removeFrom(found->second, [&](const Pair& pair) {
               return pair.obj.get() == obj && pair.funcname == funcname;
           });
}

void EventChannel::remove(const QObject* obj) {
    const std::scoped_lock lock(m_mutex);
    for (auto& [eventname, list] : m_events)
        removeFrom(list, [&](const Pair& pair) { return pair.obj.get() == obj; });
}

bool EventChannel::knows(const QString& eventname) const {
    const std::scoped_lock lock(m_mutex);
    return m_events.contains(eventname);
}

void EventChannel::clear() {
    const std::scoped_lock lock(m_mutex);
    for (auto& [eventname, list] : std::exchange(m_events, {}))
        removeFrom(list, [](const Pair&) { return true; });
}

QList<EventChannel::Registration> EventChannel::listenersOf(const QString& eventname) const {
    // Returns a copy, so a handler that changes `m_events` does not disturb the caller's loop.
    // Callers hold the lock.
    const auto found = m_events.find(eventname);
    return found == m_events.end() ? QList<Registration>() : found->second;
}

void EventChannel::deliverNow(const QString& eventname, const QVariantList& args) {
    const std::scoped_lock lock(m_mutex);
    std::array<std::byte, 4096> scratch;
    std::pmr::monotonic_buffer_resource memory(scratch.data(), scratch.size());
    // Keyed by object and method name, not by pair, because a handler that registers itself again
    // gets a new pair and would otherwise run forever. If A registers B, the second round runs B
    // and the third finds nothing new and ends.
    std::pmr::set<std::pair<const QObject*, QString>> served(&memory);

    // List cells renew their registration from inside their handler, so go round until nobody is left out.
    for (bool hasServed = true; std::exchange(hasServed, false);) {
        const QList<Registration> listeners = listenersOf(eventname);
        for (const Registration& pair : listeners) {
            if (pair->isRegistered && pair->obj && served.emplace(pair->obj.get(), pair->funcname).second) {
                deliver("Event::fire_", *pair, args);
                hasServed = true;
            }
        }
    }
}

void EventChannel::enqueue(const QString& eventname, const QVariantList& args) {
    const std::scoped_lock lock(m_mutex);
    const QList<Registration> listeners = listenersOf(eventname);
    // The listeners are fixed when the event is fired: a later registration misses it, and with no
    // listeners nothing is queued.
    for (const Registration& pair : listeners)
        m_firedEvents.push_back({pair, eventname, args});
}

void EventChannel::deliverQueued(const char* entry, bool (*mayGoOn)()) {
    {
        const std::scoped_lock lock(m_mutex);
        // Leftovers of a paused run stay in front: with c unfinished and d, e fired, the order is
        // c, d, e.
        std::ranges::move(m_firedEvents, std::back_inserter(m_doingEvents));
        m_firedEvents.clear();
    }
    while (mayGoOn()) {
        const std::optional<EventObj> next = takeNextDelivery();
        if (!next)
            return;
        deliver(entry, *next->info, next->args);
    }
}

std::optional<EventChannel::EventObj> EventChannel::takeNextDelivery() {
    // Taking one delivery at a time lets a handler that calls `dropAllQueued` cancel the ones
    // still to come.
    const std::scoped_lock lock(m_mutex);
    if (m_doingEvents.empty())
        return std::nullopt;
    EventObj next = std::move(m_doingEvents.front());
    m_doingEvents.pop_front();
    return next;
}

// A delivery may be the last owner of an argument whose destructor calls the bus, so both of these let what they drop
// die only after the queues are whole again and the lock is released.

void EventChannel::dropQueued(const QObject* obj, const QString& eventname, const QString& funcname) {
    const bool isWholeObject = eventname.isEmpty() && funcname.isEmpty();
    // Declared before the lock, so it is destroyed after the lock is released.
    std::deque<EventObj> dropped;
    const std::scoped_lock lock(m_mutex);
    // Empties the queue and puts the survivors back in their old order.
    for (EventObj& delivery : std::exchange(m_firedEvents, {})) {
        const bool matches =
            delivery.info->obj.get() == obj &&
            (isWholeObject || (delivery.eventname == eventname && delivery.info->funcname == funcname));
        (matches ? dropped : m_firedEvents).push_back(std::move(delivery));
    }
}

void EventChannel::dropAllQueued() {
    std::deque<EventObj> fired;
    std::deque<EventObj> doing;
    const std::scoped_lock lock(m_mutex);
    fired.swap(m_firedEvents);
    doing.swap(m_doingEvents);
}

} // namespace Veltor
