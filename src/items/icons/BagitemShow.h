#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

class BagItem;

/// Lets the icon of an item rise over the screen for a second.
class BagitemShow : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::SceneObject, parentTra)
    /// The icon of the latest popup.
    SCENE_OPTIONAL_REF(HX::BagItem, bagItem)
    SCENE_REF(QQmlComponent, preMSG)

public Q_SLOTS:
    void show(const Veltor::bagitem& data);
};

} // namespace HX
