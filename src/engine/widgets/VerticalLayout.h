#pragma once

#include "engine/SceneObject.h"

namespace engine {

/// Stacks its active children from the top, each as wide as itself and as tall as it asks. Unlike Qt's layouts it can
/// be rebuilt on the spot, also out of view, so that code can ask at once whether its lines still fit.
class VerticalLayout : public engine::SceneObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing MEMBER m_spacing)

public:
    Q_INVOKABLE void rebuild();

    /// The height of the stack at the last rebuild.
    qreal preferredHeight() const { return implicitHeight(); }

private:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

    qreal m_spacing = 0;
};

} // namespace engine
