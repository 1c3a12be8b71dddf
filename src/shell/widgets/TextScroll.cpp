/*
 * Fills a log line by row index from one of three lists, chosen by where the line sits in the
 * scene. An expedition on the enclosing `UIItem` comes first, then a path containing
 * "lotteryManage_jp", and the ordinary lottery takes the rest.
 */
#include "shell/widgets/TextScroll.h"

#include "army/expedition/_Yuanzheng.h"
#include "city/lottery/LotteryManage.h"
#include "city/lottery/LotteryManage_jp.h"
#include "shell/rw/UIItem.h"
#include "shell/rw/Util.h"

namespace HX {

void TextScroll::ScrollCellIndex(int idx) {
    PATCHABLE(idx);
    const auto line = object().inChildren<engine::Text>();
    const auto panel = object().inParents<RW::UIItem>();
    // A line without such a parent gets an empty reference here and goes on to the path test.
    if (const auto expedition = panel ? panel->object().get<_Yuanzheng>() : base::Ref<_Yuanzheng>()) {
        line->setText(base::at(expedition->ts, idx));
    } else if (RW::Util::getObjectPath(&object()).contains(u"lotteryManage_jp")) {
        line->setText(base::at(engine::find<LotteryManage_jp>()->ts, idx));
        line->setAlignment(Qt::AlignCenter);
    } else {
        line->setText(base::at(engine::find<LotteryManage>()->ts, idx));
    }
}

} // namespace HX

#include "moc_TextScroll.cpp"
