#pragma once

#include "engine/Engine.h"

namespace HX {

/// Offers the lord the internal affairs and military that a mending stone has rolled.
class RefeshNZJS : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Accepts the proposal.
    SCENE_REF(engine::Button, refesh_btn)
    /// Rolls again. It is disabled while a roll is pending, until the bag changes.
    SCENE_REF(engine::Button, continue_btn)
    SCENE_REF(engine::Button, buy_btn)
    SCENE_REF(engine::Text, cureent_txt)
    SCENE_REF(engine::Text, new_txt)

public Q_SLOTS:
    /// `type` is 1 for the low roll and 10 for the high one.
    void init(int neizheng, int junshi, int type);
    void onBagitemsChanged();

private:
    void start() override;
    void rollAgain(int type);
};

} // namespace HX
