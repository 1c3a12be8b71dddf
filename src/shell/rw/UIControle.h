#pragma once

#include "engine/Engine.h"
#include "shell/rw/UIItem.h"

namespace RW {

/// A scene's panel navigation: switches between the panels by name, and tells the screens after each switch.
class UIControle : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The panels among which it switches, as the scene lists them.
    SCENE_LIST(RW::UIItem, uiItems)
    SCENE_EVENT(onSwitchUI)
    SCENE_OPTIONAL_REF(engine::Text, local_txt)
    /// Stands for the current panel while no panel bears the current name.
    SCENE_REF(RW::UIItem, emptyitem)
    SCRIPT_FIELD(QString, currentUIName)
    Q_PROPERTY(RW::UIItem* currentUI READ currentUI WRITE setCurrentUI)
    Q_PROPERTY(bool ishome READ ishome)
    Q_PROPERTY(QString local READ local WRITE setLocal)

public:
    UIItem* currentUI() const;
    void setCurrentUI(UIItem* panel);
    bool ishome() const;

    /// The place name with which the location line ends; empty without a line.
    QString local() const;
    void setLocal(const QString& place);

    /// The first `T` on a panel's own object.
    template <class T>
    base::Ref<T> getUIData() const {
        for (const auto& panel : uiItems) {
            if (const auto found = panel ? panel->object().get<T>() : nullptr)
                return found;
        }
        return {};
    }

public Q_SLOTS:
    /// With a name that no panel bears, all panels slide out and the current name stays.
    void setCurrentUIByName(const QString& uiname);
    void init();

Q_SIGNALS:
    /// For the highlight of the menu entries.
    void switched(const QString& name);
};

} // namespace RW
