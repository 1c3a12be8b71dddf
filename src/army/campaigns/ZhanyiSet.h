#pragma once

#include "engine/Engine.h"

namespace HX {

/// The list of the normal campaigns.
class ZhanyiSet : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(engine::ScrollList, zhanyiPlane)
    SCENE_REF(engine::Button, nor_btn)
    SCENE_REF(engine::Button, spe_btn)

protected:
    /// Wires the tabs, and fills the list with `count()` rows whenever the panel opens.
    void listCampaigns(int (*count)());

private:
    void start() override;
};

} // namespace HX
