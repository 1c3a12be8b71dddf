/*
 * Turns left mouse presses into a pressed state and clicks. The setters signal only real changes,
 * so bindings are not run for nothing.
 */
#include "engine/widgets/Button.h"

namespace engine {

Button::Button() {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void Button::setText(const QString& text) {
    if (std::exchange(m_text, text) != text)
        Q_EMIT textChanged();
}

void Button::setInteractable(bool isInteractable) {
    if (std::exchange(m_isInteractable, isInteractable) != isInteractable)
        Q_EMIT interactableChanged();
}

void Button::setSelected(bool isSelected) {
    if (std::exchange(m_isSelected, isSelected) != isSelected)
        Q_EMIT selectedChanged();
}

void Button::click() {
    if (m_isInteractable && isVisible())
        onClick.invoke();
}

void Button::setPressed(bool isPressed) {
    if (std::exchange(m_isPressed, isPressed) != isPressed)
        Q_EMIT pressedChanged();
}

// A disabled button still takes the press, so the release arrives and tapped() is emitted without
// a click.
void Button::mousePressEvent(QMouseEvent*) {
    setPressed(m_isInteractable);
}

void Button::mouseMoveEvent(QMouseEvent* event) {
    // Dragging off the button lifts it, and dragging back presses it again.
    setPressed(m_isInteractable && contains(event->position()));
}

void Button::mouseReleaseEvent(QMouseEvent* event) {
    setPressed(false);
    if (!contains(event->position()))
        return;
    Q_EMIT tapped();
    click();
}

// When the grab is lost no release follows, and the button would stay pressed.
void Button::mouseUngrabEvent() {
    setPressed(false);
}

} // namespace engine

#include "moc_Button.cpp"
