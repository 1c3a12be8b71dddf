#pragma once

#include "engine/Engine.h"

namespace HX {

/// A reward panel under the VIP header: the player's badge, and his VIP gold against the next level's.
///
/// Each panel declares the two handlers itself, so that a patch can replace them for that panel alone.
class VipPage : public engine::Component {
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_REF(engine::Button, vip_btn)
    SCENE_REF(engine::Text, vip_txt)
    /// The description of the levels, which the badge shows and hides.
    SCENE_REF(engine::SceneObject, vip_introduce)

public:
    virtual void onVip_huangjinChanged() = 0;
    virtual void onvip_btnHandle() = 0;

protected:
    /// The badges by VIP level: the welfare panel's.
    virtual const QStringList& badges() const;

    void startHeader();
    void drawHeader();
    void toggleDescription();
};

} // namespace HX
