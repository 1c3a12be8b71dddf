/*
 * Lists the generals on offer in the temple, sorted by a figure of the player's choice, and counts
 * down to the renewal. A sort reorders the account's own list, copies it into the rows and then
 * refills the scroll list from that copy. Opening the panel and a new offer from the server both
 * go back to the order by stars.
 */
#include "city/temple/TiantanManage.h"

#include "city/queues/Queues.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/SetTimeOut.h"

namespace HX {
namespace {

constexpr int renewalPrice = 100;

void askToRenew() {
    // The request goes out only after the player has confirmed the price.
    confirmInCity(base::format("刷新:消耗{0}白银", renewalPrice), [] { requests().ramdontiantanBds(); });
}

} // namespace

void TiantanManage::start() {
    PATCHABLE();
    star_btn->onClick.add(this, &TiantanManage::handle_star_btn);
    attack_btn->onClick.add(this, &TiantanManage::handle_attck_btn);
    defend_btn->onClick.add(this, &TiantanManage::handle_defend_btn);
    bing_btn->onClick.add(this, &TiantanManage::handle_bing_btn);
    refesh_btn->onClick.add(askToRenew);
    whenPanelOpens(this, &TiantanManage::handle_star_btn);
    Veltor::Event::registerOut("onTiantanBdsChanged", this, "handle_star_btn");
    startTask(RW::SetTimeOut::CallWithDelayEver(1, [this] { onTiantantimeChanged(); }));
}

std::vector<Veltor::bd> TiantanManage::default_jldatas() const {
    PATCHABLE_R(std::vector<Veltor::bd>);
    return account()->tiantanBds;
}

void TiantanManage::handle_star_btn() {
    PATCHABLE();
    sortBy(&Veltor::bd::maxStar, *star_btn);
}

void TiantanManage::handle_attck_btn() {
    PATCHABLE();
    sortBy(&Veltor::bd::attack_total, *attack_btn);
}

void TiantanManage::handle_defend_btn() {
    PATCHABLE();
    sortBy(&Veltor::bd::defend, *defend_btn);
}

void TiantanManage::handle_bing_btn() {
    PATCHABLE();
    sortBy(&Veltor::bd::bing_total, *bing_btn);
}

void TiantanManage::sortBy(int Veltor::bd::*figure, engine::Button& button) {
    // The account's list is sorted in place and stably, so earlier orders survive among equals:
    // after a sort by attack, a sort by stars leaves generals of equal stars in order of attack.
    std::ranges::stable_sort(account()->tiantanBds, std::greater(), figure);
    // Copied after the sort and before the refill, which takes its row count from this copy.
    jldatas = default_jldatas();
    RefillCells();
    after_handle(&button);
}

void TiantanManage::RefillCells() {
    PATCHABLE();
    scrollPlane->refill(std::ssize(jldatas));
}

void TiantanManage::after_handle(engine::Button* btn) {
    PATCHABLE(btn);
    content->hide();
    // The sort button takes over the sprite of the order just chosen.
    sorBtns->setSprite(base::Ref(btn)->sprite());
}

void TiantanManage::onTiantantimeChanged() {
    PATCHABLE();
    // The timer runs on without regard to the login, so there may be no account; the text then
    // stays as it was.
    if (const auto player = account())
        time_txt->setText(
            base::formatDuration(base::truncate<qint64>(player->tiantantime - MainUIData::nowTimedelta())));
}

} // namespace HX

#include "moc_TiantanManage.cpp"
