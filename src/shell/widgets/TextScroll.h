#pragma once

#include "engine/Engine.h"

namespace HX {

/// One line of a recycled log (LogLine.qml). It finds out by itself whose log that is.
class TextScroll : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public Q_SLOTS:
    void ScrollCellIndex(int idx);
};

} // namespace HX
