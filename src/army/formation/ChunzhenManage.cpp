/*
 * Puts a tab around a formation: the formation keeps and draws the generals and roles, and this
 * class hands them on, to the server through setChunzhen and to other code as army lists. Nothing
 * is sent when a slot or role changes, only when setChunzhen is called. The buttons beside the
 * formation answer with a notice that they are not open yet.
 */
#include "army/formation/ChunzhenManage.h"

#include "army/arena/ArmyGroupManage.h"
#include "army/formation/Chunzhen.h"
#include "shell/Screen.h"

namespace HX {

void ChunzhenManage::start() {
    PATCHABLE();
    for (const auto& button : chunzhen->object().child("btns")->allInChildren<engine::Button>())
        button->onClick.set(this, &ChunzhenManage::ondeveleping);
    // The lord's button beside the officers keeps opening the player panel.
    for (const auto& button : chunzhen->object().child("btns2")->allInChildren<engine::Button>()) {
        if (button->name() != u"player_btn")
            button->onClick.set(this, &ChunzhenManage::ondeveleping);
    }
}

void ChunzhenManage::setChunzhen() {
    PATCHABLE();
    // Generals and roles travel apart here: the ten positions are packed into words, the first
    // sent as index and the second as value.
    const auto words = ArmyGroupManage::bings_data_binOf(chunzhen->poss());
    requests().setchuzhan(chunzhen->curChunzhens(), {.index = words.at(0), .value = words.at(1)});
}

std::vector<int> ChunzhenManage::curChunzhens() const {
    PATCHABLE_R(std::vector<int>);
    return chunzhen->armyList();
}

std::vector<std::vector<int>> ChunzhenManage::allArmyGroups() const {
    PATCHABLE_R(std::vector<std::vector<int>>);
    // Each tab reads its own formation, so the lists come in tab order whichever tab is asked.
    return {chunzhenManage_1->curChunzhens(), chunzhenManage_2->curChunzhens(), chunzhenManage_3->curChunzhens()};
}

int ChunzhenManage::armyIndex() const {
    PATCHABLE_R(int);
    return numberInName(*this);
}

void ChunzhenManage::ondeveleping() {
    PATCHABLE();
    toast("暂不开放");
}

void ChunzhenManage::setCurrentUIByName(const QString& uiName) {
    PATCHABLE(uiName);
    openPanel(uiName);
}

} // namespace HX

#include "moc_ChunzhenManage.cpp"
