#pragma once

#include "engine/Engine.h"

namespace RW {

/// Builds the text of its own widget from other texts. The scene wires `onupdate` to one of the four formats.
class SynchroText : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_OPTIONAL_REF(engine::Text, target)
    SCENE_OPTIONAL_REF(engine::Text, target2)
    SCENE_VALUE(QString, connect12, "/")
    SCENE_VALUE(QString, target2_pattern)
    SCENE_VALUE(int, target2_i)
    SCRIPT_FIELD(base::Ref<engine::Text>, text)
    /// Raised every frame while there is a target.
    SCENE_EVENT(onupdate)

public Q_SLOTS:
    /// The first text as it is.
    void synchroFormat();
    /// The first text, `connect12`, and group `target2_i` of the pattern's match in the second.
    void synchroFormat1();
    /// A name and its level.
    void synchroFormat3();
    /// Both texts under the line of the official player group.
    void idName();

private:
    void start() override;
    void update() override;
};

} // namespace RW
