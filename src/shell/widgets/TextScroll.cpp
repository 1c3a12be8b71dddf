#include "shell/widgets/TextScroll.h"

#include "army/expedition/_Yuanzheng.h"

namespace HX {

void TextScroll::ScrollCellIndex(int idx) {
    PATCHABLE(idx);
    const auto line = object().inChildren<engine::Text>();
    if (const auto expedition = object().inParents<_Yuanzheng>())
        line->setText(base::at(expedition->ts, idx));
}

} // namespace HX

#include "moc_TextScroll.cpp"
