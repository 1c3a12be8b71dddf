/*
 * Adds one fixed rotation step to the spinner each frame and applies the sum about the item's
 * centre.
 */
#include "shell/startup/Loadshow.h"

#include <QMatrix4x4>

namespace HX {

void Loadshow::update() {
    PATCHABLE();
    m_turn.turn(*rotationer, QQuaternion::fromEulerAngles(rotationX, rotationY, rotationZ));
}

void Loadshow::Turn::turn(QQuickItem& item, const QQuaternion& step) {
    m_pivot = QVector3D(item.boundingRect().center());
    // Repeated products drift from unit length through rounding; normalizing keeps this a pure
    // rotation.
    m_orientation = (m_orientation * step).normalized();
    appendToItem(&item); // also has the item drawn again
}

void Loadshow::Turn::applyTo(QMatrix4x4* matrix) const {
    matrix->translate(m_pivot);
    matrix->rotate(m_orientation);
    matrix->translate(-m_pivot);
}

} // namespace HX

#include "moc_Loadshow.cpp"
