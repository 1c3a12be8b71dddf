/*
 * Lists the season's opponents by score and keeps the automatic attack switch in step with the
 * account. Attack results reach the cells by refilling the list, as each target cell looks up its
 * own result when it is filled.
 */
#include "army/arena/JingjiTargetsPlane.h"

#include "shell/Screen.h"

namespace HX {

void JingjiTargetsPlane::start() {
    PATCHABLE();
    whenPanelOpens(this, &JingjiTargetsPlane::refresh);
    // A new list of targets is not heard: it shows with the next result of an attack.
    Veltor::Event::registerOut("onJingjiTargetsChanged", this, "onJingjiTargetsChanged");
    Veltor::Event::registerOut("onUpgdate_ints", this, "onUpgdate_ints");
    onJingjiTargetsChanged();
    Veltor::Event::registerOut("onIsautoJingjiChanged", this, "onIsautoJingjiChanged");
    onIsautoJingjiChanged();
    // Connected after the switch has taken its first value, so that setting it above sends no
    // request.
    toggle->onValueChanged.add(this, [this] { requests().setAutoJingji(toggle->isOn() ? 1 : 0); });
}

void JingjiTargetsPlane::refresh() {
    const auto own = rankdata();
    // Without an own row the group reads "无" and the score 0.
    win_txt->setText(base::format("校场:{0}", own ? base::toText(own->group) : "无"));
    point_txt->setText(base::format("当前得分：{0}", own ? own->score : 0));
}

std::optional<Veltor::jingjiRanking> JingjiTargetsPlane::rankdata() const {
    PATCHABLE_R(std::optional<Veltor::jingjiRanking>);
    return ownRowIn(account()->jingjiTargets);
}

void JingjiTargetsPlane::onJingjiTargetsChanged() {
    PATCHABLE();
    // Works on a copy: the player's own row leaves the list shown but stays in the account, where
    // rankdata() looks for it.
    datas = account()->jingjiTargets;
    std::erase_if(datas, isOwn);
    sortByScore(datas);
    RefillCells();
}

void JingjiTargetsPlane::onIsautoJingjiChanged() {
    PATCHABLE();
    toggle->setOn(account()->isautoJingji > 0);
}

void JingjiTargetsPlane::onUpgdate_ints(const QString& name, const std::vector<int>& list) {
    PATCHABLE(name, list);
    // The event carries lists of several names; only a change of the attack results concerns the
    // targets.
    if (name == u"jingjiTargeted")
        onJingjiTargetsChanged();
}

} // namespace HX

#include "moc_JingjiTargetsPlane.cpp"
