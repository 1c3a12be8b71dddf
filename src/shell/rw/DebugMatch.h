#pragma once

#include "engine/Engine.h"

namespace RW {

/// A developer's aid: tries a pattern on a caption.
class DebugMatch : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::Text, total_txt)
    SCENE_VALUE(QString, total_pattern)
    SCENE_VALUE(int, total_i)

public Q_SLOTS:
    /// Logs group `total_i` of the first match.
    void match();
};

} // namespace RW
