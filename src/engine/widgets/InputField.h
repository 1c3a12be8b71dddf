#pragma once

#include "engine/Listeners.h"
#include "engine/SceneFields.h"
#include "engine/SceneObject.h"

namespace engine {

/// One line that the player types into. The skin holds the editor and reports each edit.
class InputField : public engine::SceneObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(InputWidget)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    /// Whether the player's edits are refused unless they leave a whole number (or the beginning of one).
    Q_PROPERTY(bool integerOnly READ isIntegerOnly WRITE setIntegerOnly NOTIFY integerOnlyChanged)
    /// The text changed, by the player or by code.
    SCENE_EVENT(onValueChanged)
    /// The player changed the text; fires after `onValueChanged`.
    SCENE_EVENT(onEdited)

public:
    const QString& text() const { return m_text; }
    void setText(const QString& text);

    bool isIntegerOnly() const { return m_isIntegerOnly; }
    void setIntegerOnly(bool isIntegerOnly);

    /// The editor's text after a key, a paste or an input method.
    Q_INVOKABLE void edit(const QString& text);

Q_SIGNALS:
    void textChanged();
    void integerOnlyChanged();

private:
    QString m_text;
    bool m_isIntegerOnly = false;
};

} // namespace engine
