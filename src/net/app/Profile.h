#pragma once

#include "base/Reflection.h"

#include <chrono>

namespace Veltor {

/// A stopwatch that warns when what it timed took 100 ms or more.
class Profile : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE explicit Profile(const QString& name);

public Q_SLOTS:
    void start();
    void end();

private:
    QString _name;
    std::chrono::microseconds startTime{};
};

} // namespace Veltor
