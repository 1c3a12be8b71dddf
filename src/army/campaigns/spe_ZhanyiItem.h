#pragma once

#include "army/campaigns/ZhanyiItem.h"

namespace HX {

/// One campaign in the list of the elite ones.
class spe_ZhanyiItem : public HX::ZhanyiItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(Spe_ZhanyiItem)

public:
    void ScrollCellIndex(int idx) override;

private:
    const PatchSlots& patchSlots() const override { return ownSlots; }

    static PatchSlots ownSlots;
};

} // namespace HX
