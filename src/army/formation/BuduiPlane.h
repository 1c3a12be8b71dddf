#pragma once

#include "engine/Engine.h"

namespace HX {

class Chunzhen;

/// The read-only view of an army that is under way.
class BuduiPlane : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(HX::Chunzhen, chunzhen)
    SCENE_REF(engine::Button, back_btn)

public:
    /// `init`, with a back button that leads to the panel of `opener`.
    void showFor(const engine::Component& opener, const std::vector<int>& list);

public Q_SLOTS:
    /// Opens the view on an army list and returns the back button, to which the caller adds its action.
    engine::Button* init(const std::vector<int>& list);
};

} // namespace HX
