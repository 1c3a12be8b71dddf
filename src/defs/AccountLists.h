#pragma once

#include "defs/Lists.h"

/// The player's lists, each with the server call that delivers it. The server pushes them in this order.
///
/// The generals owned; the bag, the equipment store and the mythic beasts; the queues of construction, relay stations,
/// training ground, armament and special events; the temple's candidates; the treasure-hunt log, the mail box and the
/// operator's pending recharges; the rankings; the arena's targets and ranking; the prestige shops' generals and
/// items, the daily rewards and the day's challenge; the expedition's progress and army list; what the scouts found,
/// the escort's army list, and the convoys.
///
/// OWN(wire type of the elements, name, the call that carries nothing but this list, the event that follows it)
/// NAMED(wire type of the elements, name, the call that takes the list's name first)
// clang-format off
#define ACCOUNT_LISTS(OWN, NAMED)                                                                                      \
    OWN(bd, bds, onUpgdate_bds, "onBdsChanged")                                                                        \
    OWN(bagitem, bagitems, onUpgdate_bagitems, "onBagitemsChanged")                                                    \
    OWN(bagitem, zbitems, onUpgdate_zbitems, "onZbitemsChanged")                                                       \
    OWN(mythzb, mythzbs, onUpgdate_mythzbs, "onUpgdate_mythzbs")                                                       \
    OWN(timemission, jiansheMissions, onUpgdate_jiansheMissions, "onJiansheMissionsChanged")                           \
    OWN(timemission, yizhanMissions, onUpgdate_yizhanMissions, "onYizhanMissionsChanged")                              \
    OWN(timemission, xunlianchangMissions, onUpgdate_xunlianchangMissions, "onXunlianchangMissionsChanged")            \
    OWN(timemission, bingbuMissions, onUpgdate_bingbuMissions, "onBingbuMissionsChanged")                              \
    OWN(timemission, specialEvents, onUpgdate_specialEvents, "onUpgdate_specialEvents")                                \
    OWN(bd, tiantanBds, onUpgdate_tiantanBds, "onTiantanBdsChanged")                                                   \
    OWN(mail, xunbaos, onUpgdate_xunbaos, "onXunbaosChanged")                                                          \
    OWN(mail, mails, onUpgdate_mails, "onMailsChanged")                                                                \
    OWN(hall_mail, hall_mails, onUpgdate_hall_mails, "on_hall_mailsChanged")                                           \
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
    OWN(yunshu, yunshus, onUpgdate_yunshus, "onUpgdate_yunshus")
// clang-format on
