/*
 * Fills one cell of a scroll list from the rows of the panel around it. The same class serves the
 * ranking and the targets, told apart by the object's name: a ranking cell is done after rank,
 * name and score, while a target goes on to show either its attack button or the result of the
 * attack.
 */
#include "army/arena/JingjiItem.h"

#include "army/arena/JingjiRanking_Base.h"
#include "shell/Screen.h"
#include "shell/rw/Util.h"

#include <bitset>

namespace HX {
namespace {

/// An attack's result has a bit for each bout, set for one that was won.
constexpr int boutCount = 3;

} // namespace

void JingjiItem::ScrollCellIndex(int row) {
    PATCHABLE(row);
    const bool isInRanking = object().name().contains(u'2');
    rank_txt->setActive(isInRanking);
    data = object().inParents<JingjiRanking_Base>()->datas.at(row);
    rank_txt->setNumber(row + 1);
    playerName_txt->setText(data.name);
    point_txt->setText(base::format("得分:{0}", data.score));
    // The id is captured by value, so a click attacks the player this row was filled with,
    // whatever `data` holds later.
    select_btn->onClick.set([roleId = data.roleId] {
        requests().attackArmyOf(roleId);
        openPanel({});
    });
    if (isInRanking)
        return;

    const auto attack = findjingjiTargeted(data.roleId);
    select_btn->setActive(attack.empty());
    desc_txt->setActive(!attack.empty());
    // Only the number of set bits counts: a result of 5 is 101 in binary, two bouts won.
    if (!attack.empty())
        showResult(static_cast<int>(std::bitset<boutCount>(attack.at(1)).count()));
}

void JingjiItem::showResult(int boutsWon) {
    // Integer division makes the bound 1, so two wins of three are needed.
    const bool hasWon = boutsWon > boutCount / 2;
    desc_txt->setColor(base::at(colors, hasWon ? 0 : 1).value<QColor>());
    desc_txt->setText(base::format("{0}(三盘{1}胜)", hasWon ? "战胜" : "战败", RW::Util::numToChinese(boutsWon)));
}

std::vector<int> JingjiItem::findjingjiTargeted(int roleId) {
    PATCHABLE_R(std::vector<int>, roleId);
    const auto& pairs = account()->jingjiTargeted;
    // The list is flat, an id followed by its result: in {7, 5, 9, 0} player 9 yields {9, 0}, a
    // lost attack and not a missing one. An id without a result at the end is ignored.
    for (size_t first = 0; first + 1 < pairs.size(); first += 2) {
        if (pairs[first] == roleId)
            return {roleId, pairs[first + 1]};
    }
    return {};
}

} // namespace HX

#include "moc_JingjiItem.cpp"
