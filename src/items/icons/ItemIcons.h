#pragma once

#include <QObject>
#include <qqml.h>

namespace HX {

/// The composed pictures of items, for the scenes that list them: `ItemIcons.run(315, 378)`.
class ItemIcons : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// The pictures of the items from `first` to `last`, both included; none when one of them has no row.
    Q_INVOKABLE static QStringList run(int first, int last);
    /// The pictures of several such runs, one after the other: `runs([253, 268, 310, 314])`.
    Q_INVOKABLE static QStringList runs(const QList<int>& bounds);
    /// The picture of one item; none when it has no row.
    Q_INVOKABLE static QString of(int item);
    /// The grounds of composed weapons, armours and tokens.
    Q_INVOKABLE static QStringList bases();
    /// The logos of the beasts, by type from 1.
    Q_INVOKABLE static QStringList beasts();
    /// The face of a slot that waits to be filled.
    Q_INVOKABLE static QString emptySlot();
};

} // namespace HX
