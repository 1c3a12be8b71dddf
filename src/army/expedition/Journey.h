#pragma once

#include "defs/Records.h"

#include <QStringList>

/// What the server's records say of an expedition. The first record times it, and the last tells how far it has come.
namespace HX::journey {

struct Progress {
    QString caption;
    /// How much of the current leg lies behind the squad, from 0 to 1.
    float fill = 0;
};

Progress progressAt(const Veltor::timemission& first, qint64 now);

/// Whether the squad is back with its reward.
bool isOver(const std::vector<Veltor::timemission>& records);

/// The log: a paragraph for each record, and an empty line after it.
QStringList logOf(const std::vector<Veltor::timemission>& records);

} // namespace HX::journey
