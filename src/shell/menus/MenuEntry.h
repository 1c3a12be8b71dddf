#pragma once

#include "engine/Engine.h"

namespace HX {

/// A menu entry, highlighted while one of its panels is current. An entry that opens a submenu stands for the panels
/// of all the submenu's entries.
class MenuEntry : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// The panels in which the entry is highlighted.
    SCENE_VALUE(QStringList, panels)
    SCENE_OPTIONAL_REF(engine::SceneObject, submenu)

public:
    bool leadsTo(const QString& panel) const;

private:
    void start() override;
    void highlightFor(const QString& panel);
};

} // namespace HX
