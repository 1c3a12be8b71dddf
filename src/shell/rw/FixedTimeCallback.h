#pragma once

#include "engine/Component.h"

namespace RW {

/// Raises `oncallback` once a day, at the network clock's first value at or after `hour`, however often the game is
/// restarted.
class FixedTimeCallback : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString key READ key)
    Q_PROPERTY(bool isoncallbacked READ isoncallbacked WRITE setIsoncallbacked)
    Q_PROPERTY(bool isSameDay READ isSameDay)
    SCENE_VALUE(int, hour)
    SCENE_EVENT(oncallback)
    /// For patches; the callback itself ignores it.
    SCENE_VALUE(bool, debug)

public:
    /// Where the time of the last run is stored.
    QString key() const;

    /// Whether today's callback has run.
    bool isoncallbacked() const;
    void setIsoncallbacked(bool hasRun);

    /// Whether the last run was on the clock's date.
    bool isSameDay() const;

protected:
    void start() override;

private:
    void runIfDue();
};

} // namespace RW
