#pragma once

#include "engine/widgets/Button.h"

namespace engine {

/// A choice of one text among many. A tap opens the list; the button's text is the chosen option.
class Dropdown : public engine::Button {
    Q_OBJECT
    QML_NAMED_ELEMENT(DropdownWidget)
    Q_PROPERTY(QStringList options READ options WRITE setOptions NOTIFY optionsChanged)
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(bool isOpen READ isSelected WRITE setSelected NOTIFY selectedChanged)
    /// What the open list covers.
    Q_PROPERTY(QQuickItem* backdrop READ backdrop CONSTANT)
    SCENE_EVENT(onValueChanged)

public:
    Dropdown();

    const QStringList& options() const { return m_options; }
    void setOptions(const QStringList& options);

    /// The position of the chosen option, kept within the options.
    int value() const { return m_value; }
    void setValue(int value);

    /// The player's choice: sets the value and closes the list.
    Q_INVOKABLE void choose(int value);

Q_SIGNALS:
    void optionsChanged();
    void valueChanged();

private:
    static QQuickItem* backdrop();
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    QStringList m_options;
    int m_value = 0;
};

} // namespace engine
