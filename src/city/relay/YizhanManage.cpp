/*
 * Runs the relay-station panel, with its busy count and the one-click run over the visit queues.
 * The run starts from a list of candidates, drawn from the account's missions and the generals
 * remembered on the device, and the confirmation shows that list with its cost. Once confirmed,
 * the same list is checked against the player's money and grain and then worked off one request at
 * a time by a timed coroutine. The list shrinks as it goes, and its being empty is what ends the
 * run.
 */
#include "city/relay/YizhanManage.h"

#include "army/troops/BuduiItem.h"
#include "city/queues/Queues.h"
#include "city/relay/YizhanItem.h"
#include "shell/Screen.h"
#include "shell/rw/AutoScale.h"
#include "shell/rw/Util.h"

namespace HX {
namespace {

using Candidates = std::vector<RelayCandidate>;

constexpr float secondsBetweenRequests = 1;

/// Those who are about to set out in green, then those who have come back in yellow.
QString describe(const Candidates& candidates) {
    // A candidate with an assigned general still has him on a finished visit and is named after
    // him; otherwise the remembered general is named.
    QStringList leaving;
    QStringList returning;
    for (const RelayCandidate& candidate : candidates) {
        if (candidate.assigned > 0)
            returning.append(BuduiItem::rowDataOf(candidate.assigned).name());
        else
            leaving.append(BuduiItem::rowDataOf(candidate.remembered).name());
    }
    QString text = "符合一键自动寻访";
    // The yellow part is prepended first, so that the green part, prepended after it, ends up in
    // front.
    if (!returning.isEmpty())
        text.prepend(RW::colored(RW::AutoScale::yellow_1, RW::Util::ListToString(returning)) + u' ');
    if (!leaving.isEmpty())
        text.prepend(RW::colored(RW::AutoScale::green_1, RW::Util::ListToString(leaving)) + u' ');
    return text;
}

YizhanItem::Cost costOf(const Candidates& candidates) {
    return YizhanItem::costOf(static_cast<int>(candidates.size()));
}

/// Takes the first candidate's result or, when there is none to take, sends his general and is done with him.
void sendNextRequest(Candidates& pending) {
    RelayCandidate& next = pending.at(0);
    // Taking a result clears the assignment but leaves the candidate at the front, so the next
    // call sends the remembered general and removes it. A candidate with a result to take thus
    // needs two calls, the others one.
    if (std::exchange(next.assigned, 0) > 0)
        return requests().take_Yizhan(next.queue);
    requests().select_Yizhan(next.queue, next.remembered);
    pending.erase(pending.begin());
}

} // namespace

void YizhanManage::start() {
    PATCHABLE();
    whenPanelOpens(this, [this] {
        scrollPlane->refill(std::ssize(account()->yizhanMissions));
        yijian->hide();
    });
    update_upgrades_txt();
}

void YizhanManage::update_upgrades_txt() {
    PATCHABLE();
    const Missions& visits = account()->yizhanMissions;
    upgrades_txt->setText(base::format("{0}/{1}", busyCountOf(visits), visits.size()));
}

Candidates YizhanManage::completeTimemission() const {
    PATCHABLE_R(Candidates);
    Candidates candidates;
    int queue = 0;
    for (const Veltor::timemission& visit : account()->yizhanMissions) {
        // Queues are numbered from 1, hence the increment before use.
        const int general = YizhanItem::rememberedIn(++queue);
        // Only candidates already accepted count as chosen: a queue that was passed over because
        // its visit still runs does not block a later one with the same general.
        const bool isChosen = std::ranges::count(candidates, general, &RelayCandidate::remembered) > 0;
        if (general >= 0 && visit.time <= 0 && !isChosen)
            candidates.push_back({.queue = queue, .remembered = general, .assigned = visit.missioner});
    }
    return candidates;
}

void YizhanManage::onCompleteTimemission() {
    PATCHABLE();
    const Candidates candidates = completeTimemission();
    if (candidates.empty()) {
        yijian_btn->setInteractable(true);
        return toast("找不到符合条件项");
    }
    const auto [money, grain] = costOf(candidates);
    yijian->child("jltext")->get<engine::Text>()->setText(describe(candidates));
    yijian->child("costtext")->get<engine::Text>()->setText(base::format("消耗:{0}金钱，{1}粮食", money, grain));
    // The handler keeps its own copy of the list, so the run does what the dialog described even
    // if the missions change while it is open.
    yijian->child("ok")->get<engine::Button>()->onClick.set(this, [this, candidates] { startRun(candidates); });
    yijian->show();
}

void YizhanManage::startRun(const Candidates& candidates) {
    yijian->hide();
    const auto [money, grain] = costOf(candidates);
    // The cost of the whole run is checked before the first request, so a player who is short of
    // either starts nothing.
    if (account()->jinqian < money || account()->liangshi < grain) {
        toast("金钱或粮食 不足");
        return yijian_btn->setInteractable(true);
    }

    // Condition and step must share one list. With a copy each, the step would empty its own and
    // the condition would hold for good.
    const auto pending = std::make_shared<Candidates>(candidates);
    const auto finish = [this] {
        toast("一健寻访完成");
        yijian_btn->setInteractable(true);
    };
    startTask(CallWithDelayIf(
        secondsBetweenRequests, [pending] { return !pending->empty(); }, [pending] { sendNextRequest(*pending); },
        finish));
}

engine::Task YizhanManage::CallWithDelayIf(float delay, Condition condition, Step step, Step finish) {
    PATCHABLE_R(engine::Task, delay, condition, step, finish);
    return stepWhile(delay, std::move(condition), std::move(step), std::move(finish));
}

/// Whenever a re-login has taken the player away, even for a moment, the run ends without a word.
engine::Task YizhanManage::stepWhile(float delay, Condition condition, Step step, Step finish) {
    // The player is held from the start, so that a later login can be told from this one. With one
    // finished visit and one empty queue, steps run at 0, 1 and 2 seconds, the condition fails at
    // 3 and the finish comes at 4.
    const base::Ref<Account> player = account();
    for (bool holds = true; holds && isLoggedIn(player);) {
        holds = condition();
        if (holds)
            step();
        co_await engine::seconds(delay);
    }
    // Checked again because the loop also ends on a re-login. The finish may be left out, and
    // calling an empty std::function would throw.
    if (isLoggedIn(player) && finish)
        finish();
}

} // namespace HX

#include "moc_RelayCandidate.cpp"
#include "moc_YizhanManage.cpp"
