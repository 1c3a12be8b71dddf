#pragma once

#include "engine/Listeners.h"
#include "engine/SceneFields.h"
#include "engine/SceneObject.h"

namespace engine {

/// A value from 0 to 1 that follows the pointer. `onValueChanged` fires on a real change, by the player or by code.
class Slider : public engine::SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SliderWidget)
    Q_PROPERTY(float value READ value WRITE setValue NOTIFY valueChanged)
    /// The length of the skin's handle, whose middle marks the value.
    Q_PROPERTY(qreal handleLength MEMBER m_handleLength NOTIFY handleLengthChanged)
    SCENE_EVENT(onValueChanged)

public:
    explicit Slider(Qt::Orientation orientation = Qt::Horizontal);

    float value() const { return m_value; }
    /// The value is kept within 0 and 1; NaN counts as 0.
    void setValue(float value);
    void setValueWithoutNotify(float value);

Q_SIGNALS:
    void valueChanged();
    void handleLengthChanged();

private:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    const Qt::Orientation m_orientation;
    float m_value = 0;
    qreal m_handleLength = 0;
};

} // namespace engine
