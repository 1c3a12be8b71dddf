#include "city/convoys/ConvoyOrders.h"

#include "army/arena/Jingji_army_select.h"
#include "army/expedition/Yuanzhengdui.h"
#include "army/formation/Chunzhen.h"
#include "city/videos/VideoReward.h"
#include "shell/Price.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/Util.h"

namespace HX::convoy {
namespace {

enum Offer { Ordinary, Advanced, Supreme };

constexpr int freeRefreshes = 10;
constexpr Price silverPrice{&Account::baiyi, 100, "需要白银100"};
constexpr Price goldPrice{&Account::huangjin, 100, "需要元宝100"};
constexpr int withoutVideo = 0;
constexpr int videoCountSize = 13;

/// Lets the player choose one of the three expedition squads.
void chooseSquad(const std::function<void(const Yuanzhengdui&)>& onChoice) {
    const auto first = engine::findObject("yuanzhengdui_1")->inChildren<Yuanzhengdui>();
    const auto chooser = hub()->jingji_army_select;
    chooser->init_foryunshu([first, onChoice](int number) { onChoice(*first->squads().at(number - 1)); });
    chooser->showArmies("远征队", first->allArmyGroups());
}

void sendEscorted(int offer, const Yuanzhengdui& squad) {
    const std::vector<int> army = squad.curChunzhens();
    if (squad.chunzhen->isFullyAppointed())
        return requests().yunshu_select(offer, army);
    confirm("没有完全任命统领或参军，确定运输?", [offer, army] {
        base::log::info(base::format("{0}:{1}", offer, RW::Util::ListToString(army)));
        requests().yunshu_select(offer, army);
    });
}

/// The server counts the offers from 1 here, and from 0 in the other requests.
void sendRefresh(int offer) {
    requests().yunshu_refesh(offer + 1, withoutVideo);
}

void refreshForFree() {
    // OK goes by the count that the box showed.
    const int used = account()->yunshu_timeStamp_1_refesh_free;
    confirm(base::format("免费刷新普通运货车（{0}/10）", used), [used] {
        if (used >= freeRefreshes)
            return toast("当天免费次数已用完");
        sendRefresh(Ordinary);
    });
}

void refreshForPrice(Offer offer, const QString& question, const Price& price) {
    VideoReward::convoyRefresh.offer(question, videoCountSize, offer, price.guard([offer] { sendRefresh(offer); }));
}

} // namespace

void dispatch(int offer) {
    if (!account()->yunshu_bings.empty())
        return toast("当前正在运输中");
    chooseSquad([offer](const Yuanzhengdui& squad) { sendEscorted(offer, squad); });
}

void refresh(int offer) {
    switch (offer) {
    case Ordinary: return refreshForFree();
    case Advanced: return refreshForPrice(Advanced, "消耗白银100，刷新高级运货车", silverPrice);
    case Supreme: return refreshForPrice(Supreme, "消耗元宝100，刷新至尊运货车", goldPrice);
    }
}

void plunder(int owner) {
    chooseSquad([owner](const Yuanzhengdui& squad) {
        const std::vector<int> army = squad.curChunzhens();
        base::log::info(RW::Util::ListToString(army));
        requests().yunshu_lueduo(owner, army);
    });
}

void scout(int owner) {
    const auto pay = silverPrice.guard([owner] { requests().yunshu_lueduo_detect(owner, withoutVideo); });
    VideoReward::convoyScouting.offer("消耗白银100，侦查运输部队", videoCountSize, owner, pay);
}

} // namespace HX::convoy
