/*
 * Signs three army groups up for the arena and shows each as the server recorded it. start()
 * connects the buttons and events, then feeds the account's stored snapshot to
 * onUpgdate_jingjibd(), which flattens it for onUpgdate_ints(); that one locks and fills the
 * formation, after which the recorded levels and gear are laid over the cards. Whether the player
 * is signed up is read from the account each time and not kept here. The static methods tell the
 * arena's hours and pack positions into words.
 */
#include "army/arena/ArmyGroupManage.h"

#include "army/formation/ArmyList.h"
#include "army/formation/Chunzhen.h"
#include "army/formation/LocalChunzhenItem.h"
#include "army/troops/BuduiItem.h"
#include "army/troops/ZhuangbeiItem.h"
#include "shell/Screen.h"
#include "shell/main/MainUIData.h"
#include "shell/rw/AutoScale.h"
#include "shell/rw/Util.h"
#include "shell/startup/PlatformSet.h"

namespace HX {

using RW::Util;

namespace {

// Four bits hold a position from 0 to 15.
constexpr int bitsPerPosition = 4;

enum class Window { Closed, SignUp, Attack };

/// A season takes a week; on the test server it takes a day.
Window currentWindow() {
    constexpr int turningHour = 8;
    constexpr int testTurningHour = 13;
    const QDateTime now = MainUIData::fromTimedelta(account()->servertime);
    const int hour = now.time().hour();
    if (RW::PlatformSet::isOnTestServer())
        return hour < testTurningHour ? Window::SignUp : Window::Attack;
    // Pairs compare by day first and then by hour. Thursday 07:59 is (4, 7), still closed; sign-up
    // runs from (4, 8) to Friday 07:59, and the attack from (5, 8) to the end of Sunday, because
    // Monday starts again at 1.
    const std::pair<int, int> moment(now.date().dayOfWeek(), hour);
    if (moment >= std::pair<int, int>(Qt::Friday, turningHour))
        return Window::Attack;
    return moment >= std::pair<int, int>(Qt::Thursday, turningHour) ? Window::SignUp : Window::Closed;
}

bool isSignedUp() {
    return account()->isjingji > 0;
}

} // namespace

bool ArmyGroupManage::isbaoming() {
    PATCHABLE_STATIC_R(bool);
    return currentWindow() == Window::SignUp;
}

bool ArmyGroupManage::isarmy_attack() {
    PATCHABLE_STATIC_R(bool);
    return currentWindow() == Window::Attack;
}

// Makes one word of the staff's positions and one of the officers', the first role of each in the
// lowest bits: positions 3 and 5 give 3 + 5 * 16 = 83. Lists shorter than roleCount throw from
// at().
std::vector<int> ArmyGroupManage::bings_data_binOf(std::vector<int>& poss) {
    PATCHABLE_STATIC_R(std::vector<int>, poss);
    const auto pack = [&](int firstRole, int endRole) {
        int word = 0;
        for (int role = firstRole; role < endRole; ++role) {
            // Without the mask a larger or negative position would spill into the bits of the
            // roles after it.
            poss.at(role) &= Util::byte4;
            word |= poss[role] << (role - firstRole) * bitsPerPosition;
        }
        return word;
    };
    return {pack(0, army::firstOfficer), pack(army::firstOfficer, army::roleCount)};
}

std::vector<int> ArmyGroupManage::bings_data_binOf(const std::vector<int>& poss) {
    // The copy is not const, so the call below picks the overload that packs; passing `poss`
    // itself would call this method again without end.
    std::vector<int> copy = poss;
    return bings_data_binOf(copy);
}

// Reads the words back in the order they were packed, so 83 gives 3 and then 5. The result has
// roleCount entries whatever the words hold, as unused places read as 0.
std::vector<int> ArmyGroupManage::bings_data_of(int value_1, int value_2) {
    PATCHABLE_STATIC_R(std::vector<int>, value_1, value_2);
    std::vector<int> positions;
    const auto unpack = [&](int word, int count) {
        for (int place = 0; place < count; ++place)
            positions.push_back((word >> place * bitsPerPosition) & Util::byte4);
    };
    unpack(value_1, army::firstOfficer);
    unpack(value_2, army::roleCount - army::firstOfficer);
    return positions;
}

// Follows the three references of the instance it finds, so the order is that of the groups'
// numbers, whereas army_bings() takes the groups and slots as the scene holds them.
std::vector<int> ArmyGroupManage::allArmyBings() {
    PATCHABLE_STATIC_R(std::vector<int>);
    std::vector<int> generals;
    for (const auto& group : engine::find<ArmyGroupManage>()->groups())
        generals = Util::expandList(std::move(generals), group->chunzhen->curChunzhens());
    return generals;
}

std::vector<int> ArmyGroupManage::army_bings() {
    PATCHABLE_STATIC_R(std::vector<int>);
    std::vector<int> generals;
    for (const auto& group : engine::stage().root().allInChildren<ArmyGroupManage>()) {
        for (const auto& slot : group->object().allInChildren<LocalChunzhenItem>())
            generals.push_back(slot->jlindex());
    }
    return generals;
}

// The number comes from the scene object's name, so renaming the object changes which snapshots it
// accepts.
int ArmyGroupManage::armyIndex() const {
    PATCHABLE_R(int);
    return numberInName(*this);
}

std::vector<int> ArmyGroupManage::curArmyBings() const {
    PATCHABLE_R(std::vector<int>);
    return chunzhen->armyList();
}

std::vector<std::vector<int>> ArmyGroupManage::allArmyGroups() const {
    PATCHABLE_R(std::vector<std::vector<int>>);
    return Util::listOf(groups(), &ArmyGroupManage::curArmyBings);
}

void ArmyGroupManage::start() {
    PATCHABLE();
    jingji_btn->onClick.add(this, &ArmyGroupManage::askToSignUp);
    Veltor::Event::registerOut("onServertimeChanged", this, "onServertimeChanged");
    Veltor::Event::registerOut("onUpgdate_jingjibd", this, "onUpgdate_jingjibd");
    // The stored snapshot goes through the same handler as a new one, under a name such as
    // "armygroup_2" that passes its check. Without this the group would wait for the next event to
    // show its sign-up.
    const int group = armyIndex();
    onUpgdate_jingjibd(base::format("armygroup_{0}", group), account()->army_bings_one_Of(group),
                       account()->army_bings_two_Of(group));
}

void ArmyGroupManage::setCurrentUIByName(const QString& uiName) {
    PATCHABLE(uiName);
    openPanel(uiName);
}

// During sign-up the button stays visible but goes dead once the player is signed up; the attack
// button needs both the right hours and a sign-up.
void ArmyGroupManage::onServertimeChanged() {
    PATCHABLE();
    jingji_btn->setActive(isbaoming());
    jingji_btn->setInteractable(!isSignedUp());
    army_attack_btn->setActive(isarmy_attack() && isSignedUp());
}

// A group lacking a commander or adviser does not prevent the sign-up; it only puts one more
// question before the usual one.
void ArmyGroupManage::askToSignUp() {
    if (std::ranges::all_of(groups(), [](const auto& group) { return group->chunzhen->isFullyAppointed(); }))
        return confirmSignUp();
    confirm("没有完全任命统领或参军，确定竞技报名?", [this] { confirmSignUp(); });
}

void ArmyGroupManage::confirmSignUp() {
    const QString warning = RW::colored(RW::AutoScale::blue_2, "（报名后无法调整阵型）");
    // The three lists are read when the player agrees, not when the question is put.
    confirm("参加竞技场的\n军团1，2，3已布置完毕？\n" + warning, [this] {
        requests().setJingji(armyGroupManage_1->curArmyBings(), armyGroupManage_2->curArmyBings(),
                             armyGroupManage_3->curArmyBings());
    });
}

void ArmyGroupManage::onUpgdate_jingjibd(const QString& name, const std::vector<Veltor::jingjibd>& generals,
                                         const Veltor::v2& positions) {
    PATCHABLE(name, generals, positions);
    // The server names the snapshot after its group; a name without a number is some other group's business.
    const std::optional<int> group = base::tryParseInt(Util::get(name, R"(\d+)", 0));
    // An absent number equals no index, so such names fail here too. The size check guarantees a
    // general for each slot, which places the two position words right behind them.
    if (!name.contains(u"armygroup_") || group != armyIndex() || generals.size() != army::slotCount)
        return;
    // The flat list holds slotCount generals, then the staff's word, then the officers' word. It
    // goes first because the loop below finds each card by the general in its slot.
    onUpgdate_ints(
        name, Util::expandList(Util::listOf(generals, &Veltor::jingjibd::index), {positions.index, positions.value}));
    for (const Veltor::jingjibd& general : generals)
        showAsSignedUp(general);
}

// Shows the level, stars, weapon and shield from the snapshot. A general who is in none of the
// slots is passed over.
void ArmyGroupManage::showAsSignedUp(const Veltor::jingjibd& general) {
    const auto slot = std::ranges::find(chunzhen->localChunzhenItems, general.index, &LocalChunzhenItem::jlindex);
    if (slot == chunzhen->localChunzhenItems.end())
        return;
    BuduiItem& card = *(*slot)->buduiItem;
    card.setLevel(general.level);
    card.setStar(general.maxStar);
    card.weapon->init(general.zbw.index, general.zbw.level_Qianghua);
    card.shield->init(general.zbs.index, general.zbs.level_Qianghua);
}

// Expects the generals followed by two position words; while signed up, a list shorter than
// slotCount + 2 throws from at(). An empty list changes nothing, not even the lock.
void ArmyGroupManage::onUpgdate_ints(const QString& name, const std::vector<int>& list) {
    PATCHABLE(name, list);
    if (list.empty())
        return;
    jingji_btn->setInteractable(!isSignedUp());
    // Set before the return below, so that the formation is also unlocked when the sign-up has
    // lapsed.
    chunzhen->iscanntChange = isSignedUp();
    if (!isSignedUp())
        return;
    chunzhen->placeGenerals(list);
    const int staffWord = list.at(army::slotCount);
    const int officersWord = list.at(army::slotCount + 1);
    const auto positions = bings_data_of(staffWord, officersWord);
    base::log::info(
        base::format("onUpgdate_ints:{0}:{1}:{2}:{3}", name, staffWord, officersWord, Util::ListToString(positions)));
    // The staff is drawn before the positions are stored, the officers after.
    chunzhen->showStaff(positions);
    chunzhen->setPoss(positions);
    chunzhen->showOfficers(positions);
}

} // namespace HX

#include "moc_ArmyGroupManage.cpp"
