/*
 * Follows a convoy from the offers to the road, then moves on to plunder and pursuit. The convoy
 * has to leave before the travelling picture is taken.
 */
#include "tour/Tour.h"

namespace test {

TEST_F(Tour, Convoys) {
    enterMainScene();
    tapMenu("运输");
    picture("transport-menu");
    tap("物资运输");
    picture("transport");
    const auto offers = engine::findObject("yunshuManage")->inChildren<engine::ScrollList>();
    // Each tap names a cell of the list, because the same button text can occur in more than one
    // offer.
    tap("刷新", offers->cellAt(2));
    picture("transport-refresh");
    tap("返回");
    tap("运输", offers->cellAt(1));
    picture("transport-squads");
    tap("出发");
    tap("确定");
    tapMenu("运输");
    tap("物资运输");
    tap("掠夺记录");
    picture("transport-travelling");

    tap("掠夺");
    tap("侦查");
    tap("确定");
    picture("plunder");
    tapMenu("追击");
    picture("pursuit");
}

} // namespace test
