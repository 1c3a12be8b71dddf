#pragma once

#include "engine/Engine.h"

namespace HX {

/// Switches panels for buttons whose target the scene names.
class Btns : public engine::Component {
    Q_OBJECT
    QML_ELEMENT

public Q_SLOTS:
    void setCurrentUIByName(const QString& uiName);
};

} // namespace HX
