#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace RW {

/// A scene's toasts: short messages that rise over the screen and vanish. Any number may be alive at once.
class MSGManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(QQmlComponent, preMSG)
    SCENE_REF(QQmlComponent, preMSG2)
    SCENE_REF(QQmlComponent, preMSG3)
    SCENE_REF(QQmlComponent, bagItem_pre)
    SCENE_REF(engine::SceneObject, parentTra)
    /// Where the next stacked notice goes, in units above the middle of the screen, and the step between two.
    SCENE_VALUE(float, hall_show_Y, 422)
    SCENE_VALUE(float, hall_show_Height, 35)

public Q_SLOTS:
    engine::Text* show(const QString& content);
    engine::Text* show2(const QString& content);
    /// The icon of an item, which vanishes as its rise ends.
    void showBagitem(const Veltor::bagitem& stack);
    /// A notice that stays for a second, below those still alive.
    engine::Text* hall_show(const QString& content);
    void destroyObject(engine::SceneObject* target);
    /// Moves the whole layer up by `speed` units of the toasts' rise.
    void moveUP(float speed);

private:
    engine::Text* showText(QQmlComponent& toastTemplate, const QString& content);
};

/// Makes a copy of a toast's template under `parent`. It rises for a second, and is destroyed after `lifetime` seconds
/// by a task of `owner`.
engine::SceneObject& raiseToast(engine::Component& owner, QQmlComponent& toastTemplate, engine::SceneObject& parent,
                                float lifetime);

} // namespace RW
