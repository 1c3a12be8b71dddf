#pragma once

#include "engine/Component.h"

namespace RW {

/// Marks its object as a panel: it rests beside the screen, and slides over its parent when it becomes current. One
/// that rests over its parent, as the battle view does beneath the others, stays in sight.
class UIItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCRIPT_FIELD(QPointF, initposition)

public Q_SLOTS:
    void setCurrentUI();
    void resumePosition();

private:
    void awake() override;
};

} // namespace RW
