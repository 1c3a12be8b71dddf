#pragma once

#include "engine/Engine.h"
#include "tables/Campaigns.h"

namespace HX {

/// One campaign in a list: who holds it, and whether the player fights it or may choose it.
class ZhanyiItem : public engine::Component {
    Q_OBJECT
    QML_ELEMENT
    /// Of the campaign's boss.
    SCENE_REF(engine::Image, portrait)
    SCENE_REF(engine::Text, title_txt)
    SCENE_REF(engine::Text, content_txt)
    SCENE_REF(engine::Image, current_img)
    SCENE_REF(engine::Button, select_btn)
    /// The campaign's number.
    SCRIPT_FIELD(int, index)
    Q_PROPERTY(Excel::sheet1_RowData rowData READ rowData)
    Q_PROPERTY(bool isCurrent READ isCurrent WRITE setIsCurrent)

public:
    const Excel::CampaignRow& rowData() const;
    bool isCurrent() const { return current_img->isActive(); }
    /// Shows the marker in place of the button.
    void setIsCurrent(bool isCurrent);

public Q_SLOTS:
    virtual void ScrollCellIndex(int idx);
    void init();
    void onMaxZhanyiChanged();

protected:
    /// The rows of both lists share these methods, yet a script patches each class under its own name.
    struct PatchSlots {
        base::patch::Slot rowData, setIsCurrent, init, onMaxZhanyiChanged;
    };

    void showCampaign(int number);

private:
    virtual const PatchSlots& patchSlots() const { return ownSlots; }

    static PatchSlots ownSlots;
};

} // namespace HX
