#pragma once

#include "defs/Lists.h"

/// The requests of the hall, in the form of ACCOUNT_REQUESTS. The client's definitions give them no method ids.
// clang-format off
#define HALL_REQUESTS(X, A)                                                                                            \
    X(0, addnowjingjiRankings, A(jingjirole, role))                                                                    \
    X(0, findTargets, A(ENTITYCALL, caller), A(UINT64, roleId), A(STRING, name))                                       \
    X(0, findnowjingjiRanking, A(ENTITYCALL, caller), A(UINT64, roleId), A(STRING, name))                              \
    X(0, findyunshus, A(ENTITYCALL, caller), A(UINT64, roleId))                                                        \
    X(0, getZhandouliRankingOf, A(ENTITYCALL, caller), A(STRING, name))                                                \
    X(0, lottery_jingongdian, A(ENTITYCALL, caller), A(UINT64, roleId), A(UNICODE, name))                              \
    X(0, update_jingjiRankings, A(UINT64, roleId), A(INT32, score))                                                    \
    X(0, update_jlindex_dayRankings, A(zhandouliRanking, row))                                                         \
    X(0, yunshu_end, A(UINT64, roleId), A(INT32, value), A(UNICODE, text))                                             \
    X(0, yunshu_lueduo, A(ENTITYCALL, caller), A(UNICODE, text), A(yunshu, convoy))                                    \
    X(0, yunshu_select, A(ENTITYCALL, caller), A(UINT64, roleId), A(yunshu, convoy), A(yunshujuntuan, escort))         \
    X(0, yunshu_take, A(ENTITYCALL, caller), A(UINT64, roleId))
// clang-format on
