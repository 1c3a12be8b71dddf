/*
 * Puts a static interface over two EventChannel objects, one for out-events and one for in-events.
 * Registration turns a method name or a callable into an EventChannel::Pair, and firing looks the
 * pairs up by event name. In-events are queued and run on the thread that calls `processInEvents`;
 * out-events can also run at once on the thread that fires them. A pause affects the out side
 * alone. Deregistering goes to the channel twice: first for the queued deliveries, then for the
 * registration itself.
 */
#include "net/events/Event.h"

#include "base/Patch.h"
#include "base/Text.h"
#include "net/Dbg.h"
#include "net/events/EventChannel.h"

#include <set>

namespace Veltor {
namespace {

/// The method name under which a function is registered on its target.
constexpr char functionName[] = "function";

std::atomic<bool> _isPauseOut = false;

// The two sides are never destroyed: a socket thread may still fire while the process ends.

EventChannel& outSide() {
    // Created on first use; the language lets only one thread run the initialiser while others
    // wait for it.
    static EventChannel& side = *new EventChannel;
    return side;
}

EventChannel& inSide() {
    static EventChannel& side = *new EventChannel;
    return side;
}

/// An override is listed once for each class that declares it, and a method once more for each default argument.
bool isOverloaded(const std::vector<QMetaMethod>& methods) {
    // Equal signatures collapse in the set, so an override and its base method count as one. A
    // method `f(int, int = 0)` is listed as `f(int,int)` and as a cloned `f(int)`; the clone is
    // skipped, one signature remains, and it is not overloaded.
    std::set<QByteArray> signatures;
    for (const QMetaMethod& method : methods) {
        if (!(method.attributes() & QMetaMethod::Cloned))
            signatures.insert(method.methodSignature());
    }
    return signatures.size() > 1;
}

bool registerMethod(EventChannel& side, const QString& eventname, QObject* obj, const QString& funcname) {
    if (!obj)
        throw base::Error(base::format("Event::register: no listener for {0}", eventname));
    const char* className = obj->metaObject()->className();
    const std::vector<QMetaMethod> methods = base::findMethods(*obj->metaObject(), funcname.toUtf8());
    if (methods.empty()) {
        Dbg::ERROR_MSG(base::format("Event::register: {0}not found method[{1}]", className, funcname));
        return false;
    }
    if (isOverloaded(methods))
        throw base::Error(base::format("Event::register: {0} has several methods named {1}", className, funcname));
    // Takes the entry with all parameters, not a clone that leaves out defaulted ones. The list
    // must not be empty here, which the check above ensures.
    const QMetaMethod fullForm = std::ranges::max(methods, {}, &QMetaMethod::parameterCount);
    side.add(eventname, {.obj = obj, .funcname = funcname, .method = fullForm});
    return true;
}

bool registerFunction(EventChannel& side, const QString& eventname, const base::Callable& handler) {
    if (!handler.target || !handler.call)
        throw base::Error(base::format("Event::register: no listener for {0}", eventname));
    // Callables are all filed under the same method name, so one target holds at most one callable
    // per event name: a second one replaces the first.
    side.add(eventname, {.obj = handler.target, .funcname = functionName, .function = handler});
    return true;
}

} // namespace

SCRIPT_CLASS(Event)

bool Event::registerOut(const QString& eventname, QObject* obj, const QString& funcname) {
    PATCHABLE_STATIC_R(bool, eventname, obj, funcname);
    return registerMethod(outSide(), eventname, obj, funcname);
}

bool Event::registerIn(const QString& eventname, QObject* obj, const QString& funcname) {
    PATCHABLE_STATIC_R(bool, eventname, obj, funcname);
    return registerMethod(inSide(), eventname, obj, funcname);
}

bool Event::registerOut(const QString& eventname, const base::Callable& handler) {
    PATCHABLE_STATIC_R(bool, eventname, handler);
    return registerFunction(outSide(), eventname, handler);
}

bool Event::registerIn(const QString& eventname, const base::Callable& handler) {
    PATCHABLE_STATIC_R(bool, eventname, handler);
    return registerFunction(inSide(), eventname, handler);
}

bool Event::deregisterOut(const QString& eventname, QObject* obj, const QString& funcname) {
    PATCHABLE_STATIC_R(bool, eventname, obj, funcname);
    removeFiredEventOut(obj, eventname, funcname);
    return outSide().remove(eventname, obj, funcname);
}

bool Event::deregisterIn(const QString& eventname, QObject* obj, const QString& funcname) {
    PATCHABLE_STATIC_R(bool, eventname, obj, funcname);
    removeFiredEventIn(obj, eventname, funcname);
    return inSide().remove(eventname, obj, funcname);
}

bool Event::deregisterOut(const QString& eventname, const base::Callable& handler) {
    PATCHABLE_STATIC_R(bool, eventname, handler);
    // If the target is already destroyed, the pointer is null, no live registration matches and
    // the result is false.
    return deregisterOut(eventname, handler.target.get(), functionName);
}

bool Event::deregisterIn(const QString& eventname, const base::Callable& handler) {
    PATCHABLE_STATIC_R(bool, eventname, handler);
    return deregisterIn(eventname, handler.target.get(), functionName);
}

bool Event::deregisterOut(QObject* obj) {
    PATCHABLE_STATIC_R(bool, obj);
    removeAllFiredEventOut(obj);
    outSide().remove(obj);
    // True even when the object had no registrations, unlike the overloads that name an event.
    return true;
}

bool Event::deregisterIn(QObject* obj) {
    PATCHABLE_STATIC_R(bool, obj);
    removeAllFiredEventIn(obj);
    inSide().remove(obj);
    return true;
}

bool Event::hasRegisterOut(const QString& eventname) {
    PATCHABLE_STATIC_R(bool, eventname);
    return outSide().knows(eventname);
}

bool Event::hasRegisterIn(const QString& eventname) {
    PATCHABLE_STATIC_R(bool, eventname);
    return inSide().knows(eventname);
}

void Event::fireOut(const QString& eventname, const QVariantList& args) {
    PATCHABLE_STATIC(eventname, args);
    // A pause overrides immediate delivery. An immediate event does not wait for deliveries
    // already queued, so it can overtake one left there by `fireAll`.
    if (outEventsImmediately && !_isPauseOut)
        outSide().deliverNow(eventname, args);
    else
        outSide().enqueue(eventname, args);
}

void Event::fireIn(const QString& eventname, const QVariantList& args) {
    PATCHABLE_STATIC(eventname, args);
    inSide().enqueue(eventname, args);
}

void Event::fireAll(const QString& eventname, const QVariantList& args) {
    PATCHABLE_STATIC(eventname, args);
    inSide().enqueue(eventname, args);
    // Queued even when `outEventsImmediately` is set, so out-handlers wait for `processOutEvents`.
    outSide().enqueue(eventname, args);
}

void Event::processOutEvents() {
    PATCHABLE_STATIC();
    // The condition is asked before each delivery, so a handler that calls `pause` stops the ones
    // after it. Those stay queued and come first next time.
    outSide().deliverQueued("Event::processOutEvents", [] { return !_isPauseOut; });
}

void Event::processInEvents() {
    PATCHABLE_STATIC();
    inSide().deliverQueued("Event::processInEvents", [] { return true; });
}

void Event::pause() {
    PATCHABLE_STATIC();
    _isPauseOut = true;
}

void Event::resume() {
    PATCHABLE_STATIC();
    // The flag must fall before the call below, which would otherwise deliver nothing. The held
    // events run on the thread that calls `resume`.
    _isPauseOut = false;
    processOutEvents();
}

bool Event::isPause() {
    PATCHABLE_STATIC_R(bool);
    return _isPauseOut;
}

void Event::clear() {
    PATCHABLE_STATIC();
    // Registrations go before the queues: an event fired by another thread in between finds no
    // listeners and so leaves no new delivery behind.
    outSide().clear();
    inSide().clear();
    clearFiredEvents();
}

void Event::clearFiredEvents() {
    PATCHABLE_STATIC();
    outSide().dropAllQueued();
    inSide().dropAllQueued();
    _isPauseOut = false;
}

void Event::removeAllFiredEventOut(QObject* obj) {
    PATCHABLE_STATIC(obj);
    // Two empty names tell the channel to match the object alone.
    outSide().dropQueued(obj, {}, {});
}

void Event::removeAllFiredEventIn(QObject* obj) {
    PATCHABLE_STATIC(obj);
    inSide().dropQueued(obj, {}, {});
}

void Event::removeFiredEventOut(QObject* obj, const QString& eventname, const QString& funcname) {
    PATCHABLE_STATIC(obj, eventname, funcname);
    outSide().dropQueued(obj, eventname, funcname);
}

void Event::removeFiredEventIn(QObject* obj, const QString& eventname, const QString& funcname) {
    PATCHABLE_STATIC(obj, eventname, funcname);
    inSide().dropQueued(obj, eventname, funcname);
}

} // namespace Veltor

#include "moc_Event.cpp"
