#pragma once

#include "base/Reflection.h"
#include "base/Variant.h"

#include <QObject>

#include <atomic>

namespace Veltor {

/// The bus of named events. Out-events go from the network client and the player entity to the screens; in-events
/// bring work to the thread that runs the client logic. Safe to use from any thread.
///
/// A handler is a public slot or invokable method that takes the arguments fired. Listeners are held weakly: one that
/// is destroyed need not deregister.
class Event {
    Q_GADGET
    Q_PROPERTY(bool outEventsImmediately MEMBER outEventsImmediately)
    SCRIPT_STATIC(outEventsImmediately)

public:
    /// Whether `fireOut` runs its handlers at once, rather than at the next `processOutEvents`.
    static inline std::atomic<bool> outEventsImmediately = true;

    /// Registering a handler again moves it to the end. False, with a logged error, when there is no such method.
    Q_INVOKABLE static bool registerOut(const QString& eventname, QObject* obj, const QString& funcname);
    Q_INVOKABLE static bool registerIn(const QString& eventname, QObject* obj, const QString& funcname);
    /// `handler` receives the event's argument list. It is known by its `target`, and listens while that lives.
    Q_INVOKABLE static bool registerOut(const QString& eventname, const base::Callable& handler);
    Q_INVOKABLE static bool registerIn(const QString& eventname, const base::Callable& handler);

    /// Deregistering also drops the deliveries still queued for the handler.
    Q_INVOKABLE static bool deregisterOut(const QString& eventname, QObject* obj, const QString& funcname);
    Q_INVOKABLE static bool deregisterIn(const QString& eventname, QObject* obj, const QString& funcname);
    Q_INVOKABLE static bool deregisterOut(const QString& eventname, const base::Callable& handler);
    Q_INVOKABLE static bool deregisterIn(const QString& eventname, const base::Callable& handler);
    Q_INVOKABLE static bool deregisterOut(QObject* obj);
    Q_INVOKABLE static bool deregisterIn(QObject* obj);

    /// Whether the name was ever registered since the last `clear`.
    Q_INVOKABLE static bool hasRegisterOut(const QString& eventname);
    Q_INVOKABLE static bool hasRegisterIn(const QString& eventname);

    Q_INVOKABLE static void fireOut(const QString& eventname, const QVariantList& args);
    /// Always queued.
    Q_INVOKABLE static void fireIn(const QString& eventname, const QVariantList& args);
    /// Queued on both sides.
    Q_INVOKABLE static void fireAll(const QString& eventname, const QVariantList& args);

    /// The same with the arguments spelled out. A `std::shared_ptr` keeps its object alive until the delivery; a
    /// handler may take it as that, or as a plain pointer when it is a QObject.
    template <class... Args>
    static void fireOut(const QString& eventname, const Args&... args) {
        fireOut(eventname, QVariantList{pack(args)...});
    }
    template <class... Args>
    static void fireIn(const QString& eventname, const Args&... args) {
        fireIn(eventname, QVariantList{pack(args)...});
    }
    template <class... Args>
    static void fireAll(const QString& eventname, const Args&... args) {
        fireAll(eventname, QVariantList{pack(args)...});
    }

    /// Delivers what is queued. Events fired meanwhile wait for the next call.
    Q_INVOKABLE static void processOutEvents();
    Q_INVOKABLE static void processInEvents();

    /// Holds out-events back until `resume`, which delivers them.
    Q_INVOKABLE static void pause();
    Q_INVOKABLE static void resume();
    Q_INVOKABLE static bool isPause();

    /// Drops every registration and every queued delivery.
    Q_INVOKABLE static void clear();
    /// Drops every queued delivery and ends a pause.
    Q_INVOKABLE static void clearFiredEvents();
    Q_INVOKABLE static void removeAllFiredEventOut(QObject* obj);
    Q_INVOKABLE static void removeAllFiredEventIn(QObject* obj);
    Q_INVOKABLE static void removeFiredEventOut(QObject* obj, const QString& eventname, const QString& funcname);
    Q_INVOKABLE static void removeFiredEventIn(QObject* obj, const QString& eventname, const QString& funcname);

private:
    /// An argument may wait in a queue, so it is copied, shared or watched, never borrowed.
    template <class T>
    static QVariant pack(const T& argument) {
        if constexpr (std::is_convertible_v<T, const QObject*>)
            return QVariant::fromValue(base::Ref<QObject>(const_cast<QObject*>(static_cast<const QObject*>(argument))));
        else if constexpr (std::is_convertible_v<T, std::shared_ptr<QObject>>)
            return QVariant::fromValue(std::shared_ptr<QObject>(argument));
        else if constexpr (std::is_convertible_v<T, const char*> && !std::is_same_v<T, QByteArray>)
            return QString::fromUtf8(argument);
        else
            return QVariant::fromValue(argument);
    }
};

} // namespace Veltor
