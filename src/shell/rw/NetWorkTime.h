#pragma once

#include "engine/Component.h"
#include "platform/Config.h"

#include <QDateTime>

namespace RW {

/// The network clock: asks a time service for the time once a second. It feeds only the daily callback.
///
/// The service's values are date-times without a zone, held in a zone of their own whose wall time is UTC's.
class NetWorkTime : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isinited READ isinited)
    SCENE_EVENT(onInited)
    SCENE_EVENT(onTimer)
    SCRIPT_FIELD(QDateTime, time, T1970())
    /// Reads the device clock instead of the service.
    SCENE_VALUE(bool, debugMode, platform::config().time.useDeviceClock)
    /// Added to the service's answers, which are UTC.
    SCENE_VALUE(double, adjust_hour, platform::config().time.adjustHours)

public:
    /// The time of the clock on the stage.
    Q_INVOKABLE static QDateTime now();
    /// The clock's value until the first one arrives.
    Q_INVOKABLE static QDateTime T1970();
    bool isinited() const;

    /// Keeps a date-time in the settings store.
    Q_INVOKABLE static void saveTime(const QString& key, const QDateTime& time);
    /// Reads it back. Throws when the key holds something else.
    Q_INVOKABLE static QDateTime getTime(const QString& key, const QDateTime& defaultValue);

    /// One poll of the service, and one of the device clock.
    Q_INVOKABLE engine::Task GetTime();
    Q_INVOKABLE engine::Task GetLocalTime();

protected:
    void start() override;

private:
    engine::Task readDeviceClock();
    QDateTime timeIn(const QString& answer) const;
    void announce(const QDateTime& value);

    quint64 m_lastPoll = 0;
    quint64 m_lastAppliedPoll = 0;
};

} // namespace RW
