#pragma once

#include "engine/Listeners.h"
#include "engine/SceneFields.h"
#include "engine/widgets/Image.h"

namespace engine {

/// An image that can be tapped. Its skin draws the caption and the pressed, disabled and selected looks.
class Button : public engine::Image {
    Q_OBJECT
    QML_NAMED_ELEMENT(ButtonWidget)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool interactable READ isInteractable WRITE setInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged)
    /// What the scene wires to a click.
    Q_PROPERTY(QQmlListProperty<engine::Action> actions READ actions_onClick)
    SCENE_EVENT(onClick)

public:
    Button();

    const QString& text() const { return m_text; }
    void setText(const QString& text);
    bool isInteractable() const { return m_isInteractable; }
    void setInteractable(bool isInteractable);
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool isSelected);
    bool isPressed() const { return m_isPressed; }

    /// Does what a tap does: nothing while the button is hidden or not interactable.
    Q_INVOKABLE void click();

Q_SIGNALS:
    void textChanged();
    void interactableChanged();
    void selectedChanged();
    void pressedChanged();
    /// The pointer was released over the button, interactable or not.
    void tapped();

private:
    void setPressed(bool isPressed);
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

    QString m_text;
    bool m_isInteractable = true;
    bool m_isSelected = false;
    bool m_isPressed = false;
};

} // namespace engine
