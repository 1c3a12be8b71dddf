#pragma once

#include "engine/Component.h"

namespace HX {

/// Gives a sort or filter button one sprite while it is selected, and another while it is not.
class SorbtnImg : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, normal)
    SCENE_VALUE(QString, select)

public Q_SLOTS:
    void setSelect(bool value);
};

} // namespace HX
