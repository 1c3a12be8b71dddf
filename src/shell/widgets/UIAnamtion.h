#pragma once

#include "engine/Engine.h"

namespace RW {

/// Plays a row of pictures on its own image. Unless it loops, the image hides itself on reaching the last.
class UIAnamtion : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QStringList, sprites)
    /// A picture stays for one frame more than this.
    SCENE_VALUE(int, frameRate, 20)
    SCENE_VALUE(bool, isloop)
    SCRIPT_FIELD(base::Ref<engine::Image>, image)
    SCRIPT_FIELD(int, currentTime)
    Q_PROPERTY(int frame READ frame WRITE setFrame)

public:
    /// The position of the picture shown; -1 when it is none of `sprites`.
    int frame() const;
    void setFrame(int frame);

private:
    void start() override;
    void update() override;
};

} // namespace RW
