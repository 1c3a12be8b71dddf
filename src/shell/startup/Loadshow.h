#pragma once

#include "engine/Component.h"

#include <QQuaternion>

namespace HX {

/// The busy spinner: turns an object about its middle by a fixed angle every frame.
class Loadshow : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::SceneObject, rotationer)
    /// Degrees per frame about each of the object's own axes.
    SCENE_VALUE(float, rotationX)
    SCENE_VALUE(float, rotationY)
    SCENE_VALUE(float, rotationZ)

private:
    class Turn : public QQuickTransform {
    public:
        void turn(QQuickItem& item, const QQuaternion& step);
        void applyTo(QMatrix4x4* matrix) const override;

    private:
        QVector3D m_pivot;
        QQuaternion m_orientation;
    };

    void update() override;

    Turn m_turn;
};

} // namespace HX
