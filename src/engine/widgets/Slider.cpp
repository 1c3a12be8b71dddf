/*
 * Turns the pointer's place along one axis into a value from 0 to 1; a press counts as a move, so
 * the value jumps there at once.
 */
#include "engine/widgets/Slider.h"

namespace engine {

Slider::Slider(Qt::Orientation orientation) : m_orientation(orientation) {
    setAcceptedMouseButtons(Qt::LeftButton);
    // Keeps a surrounding flickable from taking over the drag.
    setKeepMouseGrab(true);
}

void Slider::setValue(float value) {
    const float before = m_value;
    setValueWithoutNotify(value);
    // Compares the clamped value, so writing 1.5 at 1 fires nothing.
    if (m_value != before && isComponentComplete())
        onValueChanged.invoke();
}

void Slider::setValueWithoutNotify(float value) {
    value = value > 0 ? std::min(value, 1.0f) : 0.0f;
    if (std::exchange(m_value, value) != value)
        Q_EMIT valueChanged();
}

void Slider::mousePressEvent(QMouseEvent* event) {
    mouseMoveEvent(event);
}

void Slider::mouseMoveEvent(QMouseEvent* event) {
    const bool isHorizontal = m_orientation == Qt::Horizontal;
    const qreal place = (isHorizontal ? event->position().x() : event->position().y()) - m_handleLength / 2;
    // With width 220 and handle 20, x = 60 gives 50 / 200 = 0.25.
    const qreal travel = (isHorizontal ? width() : height()) - m_handleLength;
    if (travel > 0)
        setValue(static_cast<float>(place / travel));
}

} // namespace engine

#include "moc_Slider.cpp"
