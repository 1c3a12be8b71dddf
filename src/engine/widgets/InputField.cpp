/*
 * Holds an editor's text: edit() filters what the player typed, then passes it to setText(), which
 * stores and announces it.
 */
#include "engine/widgets/InputField.h"

#include <QRegularExpression>

namespace engine {

void InputField::setText(const QString& text) {
    if (std::exchange(m_text, text) == text)
        return;
    Q_EMIT textChanged();
    // Text assigned before the component is complete reaches bindings but not the listeners.
    if (isComponentComplete())
        onValueChanged.invoke();
}

void InputField::setIntegerOnly(bool isIntegerOnly) {
    if (std::exchange(m_isIntegerOnly, isIntegerOnly) != isIntegerOnly)
        Q_EMIT integerOnlyChanged();
}

void InputField::edit(const QString& text) {
    // Also matches an empty text and a lone minus, so that -5 can be typed.
    static const QRegularExpression integer(QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]*")));
    if (text == m_text)
        return;
    if (m_isIntegerOnly && !integer.match(text).hasMatch()) {
        Q_EMIT textChanged(); // puts the last good text back into the editor
        return;
    }
    setText(text);
    onEdited.invoke();
}

} // namespace engine

#include "moc_InputField.cpp"
