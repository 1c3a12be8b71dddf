#pragma once

#include "engine/Engine.h"

namespace HX {

/// A small popup over a tab of the general's detail (TwoChoices.qml). A choice leaves it open; its background closes
/// it.
class TwoChoicePopup : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(engine::Button, bg_btn)

public:
    using Choice = std::function<void()>;

public Q_SLOTS:
    /// Shows the popup with those two actions, or hides it.
    virtual void setBtnsActive(bool value, Choice nor_callback, Choice spe_callback) = 0;

protected:
    /// Makes `choice` all that the button does while the popup is shown.
    void offer(engine::Button& button, Choice choice);
    void closeOnBackground();
};

} // namespace HX
