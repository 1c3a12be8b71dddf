#pragma once

#include "defs/Records.h"
#include "engine/Engine.h"

namespace HX {

class MythzbItem;

/// The detail of a beast, which borrows the item detail's popup; another instance previews a fusion.
class DetailMythzbitemManage : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    SCRIPT_FIELD(Veltor::mythzb, data)
    SCENE_REF(HX::MythzbItem, displaylogo)
    SCENE_REF(engine::Text, name_txt)
    SCENE_OPTIONAL_REF(engine::Text, require_txt)
    SCENE_REF(engine::Text, desc_txt)
    SCENE_REF(engine::Button, zb_btn)
    // The item detail's other buttons, which a beast has no use for.
    SCENE_OPTIONAL_REF(engine::Button, zhuanhua_btn)
    SCENE_OPTIONAL_REF(engine::Button, use_btn)
    SCENE_OPTIONAL_REF(engine::Button, fenjie_btn)
    SCENE_OPTIONAL_REF(engine::Button, jinglian_btn)
    SCENE_OPTIONAL_REF(engine::Button, make_btn)
    SCENE_OPTIONAL_REF(engine::Button, low_btn)
    SCENE_OPTIONAL_REF(engine::Button, hight_btn)
    SCENE_OPTIONAL_REF(engine::Button, enter_btn)

public:
    /// The one on the item detail.
    static base::Ref<DetailMythzbitemManage> shared();

public Q_SLOTS:
    /// Shows the popup without any of its buttons.
    void setBtnsFalse();
    /// Offers to wear the beast. The caller may add an action of its own to `zb_btn`.
    HX::DetailMythzbitemManage* show(const Veltor::mythzb& bagitem);
    /// Shows a beast that does not exist yet; the caller binds `zb_btn`.
    void showForRonghe(const Veltor::mythzb& bagitem);

private:
    void draw(const Veltor::mythzb& shown);
};

} // namespace HX
