#pragma once

#include "engine/Component.h"

namespace RW {

/// Puts the game in a window of a fixed size when it starts.
class SetScreen : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The width and the height, in pixels.
    SCENE_VALUE(int, _Txtwith, 640)
    SCENE_VALUE(int, _Txtheight, 960)

public:
    /// Sets the screen to that size, in a window, out of any maximised or full-screen state.
    static void setResolution(int width, int height);

private:
    void start() override;
};

} // namespace RW
