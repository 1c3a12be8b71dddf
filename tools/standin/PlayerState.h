#pragma once

#include "defs/AccountProperties.h"

/// The player's lists, each with the server call that delivers it.
///
/// OWN(wire type of the elements, name, the call that carries nothing but this list)
/// NAMED(the same, the call that takes the list's name first)
// clang-format off
#define STANDIN_LISTS(OWN, NAMED)                                                                                      \
    OWN(bd, bds, onUpgdate_bds)                                                                                        \
    OWN(bagitem, bagitems, onUpgdate_bagitems)                                                                         \
    OWN(bagitem, zbitems, onUpgdate_zbitems)                                                                           \
    OWN(mythzb, mythzbs, onUpgdate_mythzbs)                                                                            \
    OWN(timemission, jiansheMissions, onUpgdate_jiansheMissions)                                                       \
    OWN(timemission, yizhanMissions, onUpgdate_yizhanMissions)                                                         \
    OWN(timemission, xunlianchangMissions, onUpgdate_xunlianchangMissions)                                             \
    OWN(timemission, bingbuMissions, onUpgdate_bingbuMissions)                                                         \
    OWN(timemission, specialEvents, onUpgdate_specialEvents)                                                           \
    OWN(bd, tiantanBds, onUpgdate_tiantanBds)                                                                          \
    OWN(mail, xunbaos, onUpgdate_xunbaos)                                                                              \
    OWN(mail, mails, onUpgdate_mails)                                                                                  \
    OWN(hall_mail, hall_mails, onUpgdate_hall_mails)                                                                   \
    NAMED(zhandouliRanking, zhandouliRankings, onUpgdate_zhandouliRankings)                                            \
    NAMED(zhandouliRanking, huangjinRankings, onUpgdate_zhandouliRankings)                                             \
    NAMED(zhandouliRanking, baiyiRankings, onUpgdate_zhandouliRankings)                                                \
    NAMED(zhandouliRanking, jlindex_dayRankings, onUpgdate_zhandouliRankings)                                          \
    NAMED(zhandouliRanking, lastjlindex_dayRankings, onUpgdate_zhandouliRankings)                                      \
    NAMED(zhandouliRanking, lottery_jingongdians, onUpgdate_zhandouliRankings)                                         \
    NAMED(jingjiRanking, jingjiTargets, onUpgdate_jingjiRankings)                                                      \
    NAMED(jingjiRanking, jingjiRankings, onUpgdate_jingjiRankings)                                                     \
    NAMED(INT32, weiwang_jls, onUpgdate_ints)                                                                          \
    NAMED(INT32, weiwang_bags, onUpgdate_ints)                                                                         \
    NAMED(INT32, dayrewards, onUpgdate_ints)                                                                           \
    NAMED(INT32, jlindex_days, onUpgdate_ints)                                                                         \
    NAMED(timemission, yuanZheng_process, onUpgdate_v4)                                                                \
    NAMED(INT32, yuanZheng_bings, onUpgdate_ints)                                                                      \
    NAMED(v3, yunshu_detects, onUpgdate_v3)                                                                            \
    NAMED(INT32, yunshu_bings, onUpgdate_ints)                                                                         \
    OWN(yunshu, yunshus, onUpgdate_yunshus)
// clang-format on

namespace standin {

/// Everything that the client's `Account` is told, under the same names.
struct PlayerState {
    static constexpr int battleSlotCount = 12;

#define DECLARE_PROPERTY(alias, utype, Wire, name, first, ...) Veltor::Wire::Value name = first;
    ACCOUNT_PROPERTIES(DECLARE_PROPERTY, DECLARE_PROPERTY)
#undef DECLARE_PROPERTY

#define DECLARE_LIST(Wire, name, call) std::vector<Veltor::Wire::Value> name;
    STANDIN_LISTS(DECLARE_LIST, DECLARE_LIST)
#undef DECLARE_LIST

    std::vector<Veltor::jingjibd> armygroup_1_bings_one, armygroup_2_bings_one, armygroup_3_bings_one;
    Veltor::v2 armygroup_1_bings_two, armygroup_2_bings_two, armygroup_3_bings_two;
    /// The own and the enemy's battle slots: three each of cavalry, shields, spears and bows.
    std::array<Veltor::bd, battleSlotCount> wufang_bings, difang_bings;
    QString quitgame_show;
};

} // namespace standin
