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
    /// The picture of one item; none when it has no row.
    Q_INVOKABLE static QString of(int item);
};

} // namespace HX
