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

/// The squad through which the transport screens reach all three.
base::Ref<Yuanzhengdui> firstSquad() {
    return engine::findObject("yuanzhengdui_1")->inChildren<Yuanzhengdui>();
}

/// The army list of squad `number`, from 1, as it stands now.
std::vector<int> armyOf(int number) {
    return firstSquad()->allArmyGroups().at(number - 1);
}

/// Lets the player choose one of the three expedition squads, by its number from 1.
void chooseSquad(const std::function<void(int)>& onChoice) {
    const auto chooser = hub()->jingji_army_select;
    chooser->init_foryunshu(onChoice);
    // The captions read each squad's own formation; only the request goes through the list of all three.
    chooser->showArmies("远征队", RW::Util::listOf(firstSquad()->squads(), &Yuanzhengdui::curChunzhens));
}

void sendEscorted(int offer, int squad) {
    const auto named = engine::findObject(base::format("yuanzhengdui_{0}", squad))->inChildren<Yuanzhengdui>();
    if (named->chunzhen->isFullyAppointed())
        return requests().yunshu_select(offer, armyOf(squad));
    // The squad goes as it stands at the confirmation, whatever was changed while the box was open.
    confirm("没有完全任命统领或参军，确定运输?", [offer, squad] {
        const std::vector<int> army = armyOf(squad);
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
    chooseSquad([offer](int squad) { sendEscorted(offer, squad); });
}

void refresh(int offer) {
    switch (offer) {
    case Ordinary: return refreshForFree();
    case Advanced: return refreshForPrice(Advanced, "消耗白银100，刷新高级运货车", silverPrice);
    case Supreme: return refreshForPrice(Supreme, "消耗元宝100，刷新至尊运货车", goldPrice);
    }
}

void plunder(int owner) {
    chooseSquad([owner](int squad) {
        const std::vector<int> army = armyOf(squad);
        base::log::info(RW::Util::ListToString(army));
        requests().yunshu_lueduo(owner, army);
    });
}

void scout(int owner) {
    const auto pay = silverPrice.guard([owner] { requests().yunshu_lueduo_detect(owner, withoutVideo); });
    VideoReward::convoyScouting.offer("消耗白银100，侦查运输部队", videoCountSize, owner, pay);
}

} // namespace HX::convoy
