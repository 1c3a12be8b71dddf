#pragma once

#include "base/Variant.h"

#include <QMetaMethod>

#include <deque>
#include <map>
#include <mutex>

namespace Veltor {

/// One side of the event bus: who listens to which name, and the deliveries that wait. Safe to use from any thread.
class EventChannel {
public:
    /// One registration: a method of a listener, or a function that `obj` stands for.
    struct Pair {
        base::Ref<QObject> obj;
        QString funcname;
        QMetaMethod method = {};
        base::Callable function = {};
        bool isRegistered = true;
    };

    /// Appends the registration, in place of an earlier one of the same handler.
    void add(const QString& eventname, Pair pair);
    bool remove(const QString& eventname, const QObject* obj, const QString& funcname);
    void remove(const QObject* obj);
    bool knows(const QString& eventname) const;
    void clear();

    /// Runs every handler of the name once, whatever the handlers do to the registrations meanwhile.
    void deliverNow(const QString& eventname, const QVariantList& args);
    void enqueue(const QString& eventname, const QVariantList& args);
    /// Runs the deliveries queued so far, for as long as `mayGoOn` says. Errors are logged under the name `entry`.
    void deliverQueued(const char* entry, bool (*mayGoOn)());

    /// Drops the queued deliveries to one handler, or to the whole object when both names are empty.
    void dropQueued(const QObject* obj, const QString& eventname, const QString& funcname);
    void dropAllQueued();

private:
    using Registration = std::shared_ptr<Pair>;

    /// One queued delivery.
    struct EventObj {
        Registration info;
        QString eventname;
        QVariantList args;
    };

    std::optional<EventObj> takeNextDelivery();
    QList<Registration> listenersOf(const QString& eventname) const;

    mutable std::recursive_mutex m_mutex;
    std::map<QString, QList<Registration>> m_events;
    std::deque<EventObj> m_firedEvents;
    /// Taken over by `deliverQueued` and not yet run.
    std::deque<EventObj> m_doingEvents;
};

} // namespace Veltor
