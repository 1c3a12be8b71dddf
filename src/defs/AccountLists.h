#pragma once

#include "defs/Lists.h"

/// The player's state that server calls set, in the order of the player's fields, each with the server call that
/// delivers it. The arena's army groups and the battle slots, which calls of their own fill, come before and after.
///
/// The queues of construction, relay stations, training ground, armament and special events; the mythic beasts; the
/// rankings and the arena's targets and ranking; the bag and the equipment store; the temple's candidates; the
/// treasure-hunt log, the operator's pending recharges and the mail box; the generals owned; the rankings of the day's
/// challenge; the convoys; the lottery's ranking; the escort's army list and what the scouts found; the prestige shops'
/// generals and items; the maintenance notice; the daily rewards and the day's challenge; the expedition's progress and
/// army list.
///
/// OWN(wire type of the elements, name, the call that carries nothing but this list, the event that follows it)
/// NAMED(wire type of the elements, name, the call that takes the list's name first)
/// TEXT(name, the call that takes the text's name first)
// clang-format off
#define ACCOUNT_LISTS(OWN, NAMED, TEXT)                                                                                \
    OWN(timemission, jiansheMissions, onUpgdate_jiansheMissions, "onJiansheMissionsChanged")                           \
    OWN(timemission, yizhanMissions, onUpgdate_yizhanMissions, "onYizhanMissionsChanged")                              \
    OWN(timemission, xunlianchangMissions, onUpgdate_xunlianchangMissions, "onXunlianchangMissionsChanged")            \
    OWN(timemission, bingbuMissions, onUpgdate_bingbuMissions, "onBingbuMissionsChanged")                              \
    OWN(timemission, specialEvents, onUpgdate_specialEvents, "onUpgdate_specialEvents")                                \
    OWN(mythzb, mythzbs, onUpgdate_mythzbs, "onUpgdate_mythzbs")                                                       \
    NAMED(zhandouliRanking, zhandouliRankings, onUpgdate_zhandouliRankings)                                            \
    NAMED(zhandouliRanking, huangjinRankings, onUpgdate_zhandouliRankings)                                             \
    NAMED(zhandouliRanking, baiyiRankings, onUpgdate_zhandouliRankings)                                                \
    NAMED(jingjiRanking, jingjiTargets, onUpgdate_jingjiRankings)                                                      \
    NAMED(jingjiRanking, jingjiRankings, onUpgdate_jingjiRankings)                                                     \
    OWN(bagitem, bagitems, onUpgdate_bagitems, "onBagitemsChanged")                                                    \
    OWN(bagitem, zbitems, onUpgdate_zbitems, "onZbitemsChanged")                                                       \
    OWN(bd, tiantanBds, onUpgdate_tiantanBds, "onTiantanBdsChanged")                                                   \
    OWN(mail, xunbaos, onUpgdate_xunbaos, "onXunbaosChanged")                                                          \
    OWN(hall_mail, hall_mails, onUpgdate_hall_mails, "on_hall_mailsChanged")                                           \
    OWN(mail, mails, onUpgdate_mails, "onMailsChanged")                                                                \
    OWN(bd, bds, onUpgdate_bds, "onBdsChanged")                                                                        \
    NAMED(zhandouliRanking, jlindex_dayRankings, onUpgdate_zhandouliRankings)                                          \
    NAMED(zhandouliRanking, lastjlindex_dayRankings, onUpgdate_zhandouliRankings)                                      \
    OWN(yunshu, yunshus, onUpgdate_yunshus, "onUpgdate_yunshus")                                                       \
    NAMED(zhandouliRanking, lottery_jingongdians, onUpgdate_zhandouliRankings)                                         \
    NAMED(INT32, yunshu_bings, onUpgdate_ints)                                                                         \
    NAMED(v3, yunshu_detects, onUpgdate_v3)                                                                            \
    NAMED(INT32, weiwang_jls, onUpgdate_ints)                                                                          \
    NAMED(INT32, weiwang_bags, onUpgdate_ints)                                                                         \
    TEXT(quitgame_show, onUpgdate_unicode)                                                                             \
    NAMED(INT32, dayrewards, onUpgdate_ints)                                                                           \
    NAMED(INT32, jlindex_days, onUpgdate_ints)                                                                         \
    NAMED(timemission, yuanZheng_process, onUpgdate_v4)                                                                \
    NAMED(INT32, yuanZheng_bings, onUpgdate_ints)
// clang-format on
