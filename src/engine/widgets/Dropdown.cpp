/*
 * Keeps the chosen position within the current options and shows that option as the button's text;
 * the button's selected flag doubles as the list being open.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/Stage.h"

namespace engine {

Dropdown::Dropdown() {
    onClick.add([this] { setSelected(!m_options.isEmpty()); });
}

void Dropdown::setOptions(const QStringList& options) {
    m_options = options;
    Q_EMIT optionsChanged();
    setValue(m_value);
}

void Dropdown::setValue(int value) {
    // With no options the upper bound is -1, which the outer max turns into 0.
    value = std::max(0, std::min(value, static_cast<int>(m_options.size()) - 1));
    // Comes before the early return, since new options can change the text at an unchanged
    // position.
    setText(m_options.value(value));
    if (std::exchange(m_value, value) == value)
        return;
    Q_EMIT valueChanged();
    onValueChanged.invoke();
}

void Dropdown::choose(int value) {
    setSelected(false);
    setValue(value);
}

QQuickItem* Dropdown::backdrop() {
    return &stage().root();
}

void Dropdown::itemChange(ItemChange change, const ItemChangeData& data) {
    Button::itemChange(change, data);
    if (change == ItemVisibleHasChanged && !data.boolValue)
        setSelected(false);
}

} // namespace engine

#include "moc_Dropdown.cpp"
