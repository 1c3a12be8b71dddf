/*
 * Prepares armies for screen tests. Generals are chosen from the game's tables, expanded with the
 * position words into an army list, and applied directly to the formation of an open panel. The
 * same list is handed back, so that a test can compare it, through printed(), with what the client
 * sends.
 */
#include "support/screens/Armies.h"

#include "army/formation/ArmyList.h"
#include "shell/rw/Util.h"
#include "tables/Generals.h"
#include "tables/Items.h"

namespace test {

base::Ref<HX::Chunzhen> formationOf(const QString& panelName) {
    return Session::in<HX::Chunzhen>(panelName);
}

base::Ref<HX::LocalChunzhenItem> slotOf(const QString& panelName, int number) {
    return formationOf(panelName)->localChunzhenItems.at(number - 1);
}

// Sorts by stars, keeping table order among equals, then takes one run of `columnCount` generals
// from each troop type. Army 1 starts where army 0 stopped, so the runs do not overlap. Each type
// needs at least (army + 1) * columnCount rows, as the iterator is not checked against the end.
std::vector<int> sampleGenerals(int army) {
    auto rows = Excel::Generals::rows();
    std::ranges::stable_sort(rows, std::greater(), &Excel::GeneralRow::baseStar);
    std::vector<int> generals;
    for (const TroopType troop : allTroopTypes) {
        auto ofTroop = rows | std::views::filter([troop](const auto& row) { return row.troopType() == troop; });
        auto row = std::next(ofTroop.begin(), army * HX::army::columnCount);
        for (int column = 0; column < HX::army::columnCount; ++column, ++row)
            generals.push_back(row->number());
    }
    return generals;
}

std::vector<int> fillFormation(const QString& panelName, int army, int staffWord, int officersWord) {
    const auto list = RW::Util::expandList(sampleGenerals(army), {staffWord, officersWord});
    formationOf(panelName)->applyArmyList(list);
    return list;
}

// Changes the player's own record through a reference. The first yellow mount in the table is
// used, so the table must contain one.
void makeOfficer(standin::Player& player, int general) {
    const auto mount = std::ranges::find_if(Excel::Items::rows(), [](const Excel::ItemRow& item) {
        return item.kind() == ItemKind::Mount && item.grade() == Grade::Yellow;
    });
    Veltor::bd& officer = player.general(general);
    officer.maxStar = 7;
    officer.level = 150;
    officer.jlzq = {.index = mount->number()};
}

// A list of 1, 2 and 3 becomes "[1, 2, 3]".
std::string printed(const std::vector<int>& list) {
    return ("[" + RW::Util::ListToString(list).replace(",", ", ") + "]").toStdString();
}

} // namespace test
