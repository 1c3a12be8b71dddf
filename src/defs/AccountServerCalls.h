#pragma once

#include "defs/Lists.h"

/// The calls that the server makes on the player, in the order of their aliases.
///
/// X(alias, method id, name, A(wire type, argument)...)
// clang-format off
#define ACCOUNT_SERVER_CALLS(X, A)                                                                                     \
    X(1, 134, addBattleText, A(UNICODE, text))                                                                         \
    X(2, 138, hall_show, A(UNICODE, text))                                                                             \
    X(3, 131, onBattleBingsUpdate, A(STRING, name), A(bd, general))                                                    \
    X(4, 159, onRefeshNZJS, A(INT32, newNeizheng), A(INT32, newJunshi), A(INT32, type))                                \
    X(5, 154, onUpgdate_bagitems, A(AnonymousArray_103, list))                                                         \
    X(6, 132, onUpgdate_bds, A(AnonymousArray_92, list))                                                               \
    X(7, 152, onUpgdate_bingbuMissions, A(AnonymousArray_101, list))                                                   \
    X(8, 146, onUpgdate_hall_mails, A(AnonymousArray_95, list))                                                        \
    X(9, 163, onUpgdate_ints, A(STRING, name), A(AnonymousArray_110, list))                                            \
    X(10, 150, onUpgdate_jiansheMissions, A(AnonymousArray_99, list))                                                  \
    X(11, 165, onUpgdate_jingjiRankings, A(STRING, name), A(AnonymousArray_112, list))                                 \
    X(12, 167, onUpgdate_jingjibd, A(STRING, name), A(AnonymousArray_114, list), A(v2, positions))                     \
    X(13, 147, onUpgdate_mails, A(AnonymousArray_96, list))                                                            \
    X(14, 157, onUpgdate_mythzbs, A(AnonymousArray_106, list))                                                         \
    X(15, 160, onUpgdate_specialEvents, A(AnonymousArray_108, list))                                                   \
    X(16, 164, onUpgdate_strs, A(STRING, name), A(AnonymousArray_111, list))                                           \
    X(17, 158, onUpgdate_tiantanBds, A(AnonymousArray_107, list))                                                      \
    X(18, 161, onUpgdate_unicode, A(STRING, name), A(UNICODE, text))                                                   \
    X(19, 166, onUpgdate_v3, A(STRING, name), A(AnonymousArray_113, list))                                             \
    X(20, 168, onUpgdate_v4, A(STRING, name), A(AnonymousArray_115, list))                                             \
    X(21, 148, onUpgdate_xunbaos, A(AnonymousArray_97, list))                                                          \
    X(22, 151, onUpgdate_xunlianchangMissions, A(AnonymousArray_100, list))                                            \
    X(23, 153, onUpgdate_yizhanMissions, A(AnonymousArray_102, list))                                                  \
    X(24, 162, onUpgdate_yunshus, A(AnonymousArray_109, list))                                                         \
    X(25, 156, onUpgdate_zbitems, A(AnonymousArray_105, list))                                                         \
    X(26, 149, onUpgdate_zhandouliRankings, A(STRING, name), A(AnonymousArray_98, list))                               \
    X(27, 133, onbdUpgdate, A(bd, general))                                                                            \
    X(28, 139, onchoujiang, A(AnonymousArray_93, list))                                                                \
    X(29, 142, oncomfirm_MSG, A(UNICODE, text))                                                                        \
    X(30, 143, oncomfirm_cancle_MSG, A(UNICODE, text1), A(UNICODE, text2), A(INT32, n))                                \
    X(31, 155, onfenjieStar, A(AnonymousArray_104, list))                                                              \
    X(32, 140, onshowBDdetail, A(bd, general), A(INT32, tab), A(AnonymousArray_94, list))                              \
    X(33, 141, onshowplayerplane, A(INT32, index))                                                                     \
    X(34, 137, print, A(UNICODE, text))                                                                                \
    X(35, 144, setCurrentUIByName, A(UNICODE, name))                                                                   \
    X(36, 135, show, A(UNICODE, text))                                                                                 \
    X(37, 136, show2, A(UNICODE, text))                                                                                \
    X(38, 145, test_console, A(UNICODE, text))
// clang-format on
