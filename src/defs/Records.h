#pragma once

#include "defs/WireTypes.h"

#include <QObject>

/// The records of the entity model. On the wire a record is its fields back to back, in the order of its list here.
/// A row of such a list is F(wire type, name).

// clang-format off
#define RECORD_FIELD(Type, name)                                                                                       \
    Q_PROPERTY(Veltor::Type::Value name MEMBER name)                                                                   \
public:                                                                                                                \
    Veltor::Type::Value name{};

/// A record is its own wire type.
#define RECORD(Name)                                                                                                   \
    FIELDS_OF_##Name(RECORD_FIELD)                                                                                     \
    using Value = Name;                                                                                                \
    bool operator==(const Name&) const = default;

namespace Veltor {

#define FIELDS_OF_zb(F)                                                                                                \
    F(INT32, index) F(INT32, index_2) F(INT32, index_3) F(INT32, level_Qianghua)
/// One piece of equipment in a general's slot: a base item with its two affixes, and its reinforcement level.
struct zb {
    Q_GADGET
    RECORD(zb)
};

#define FIELDS_OF_st(F)                                                                                                \
    F(INT32, index) F(INT32, level) F(INT32, exp) F(INT32, _exp) F(INT32, num) F(INT32, skillid)
/// One skill slot of a general.
struct st {
    Q_GADGET
    RECORD(st)
};

#define FIELDS_OF_bd(F)                                                                                                \
    F(INT32, index) F(INT32, level) F(INT32, exp) F(INT32, maxStar) F(INT32, attack) F(INT32, attack_total)            \
    F(INT32, defend) F(INT32, defend_total) F(INT32, bing) F(INT32, bing_total) F(INT32, speed)                        \
    F(st, st3) F(st, st4) F(st, st5) F(st, st6) F(st, st7) F(st, st8)                                                  \
    F(ListOf<INT32>, jdskills)                                                                                 \
    F(zb, zbw) F(zb, zbs) F(zb, jlw) F(zb, jls) F(zb, jlbw) F(zb, jlzq)                                                \
    F(INT32, state) F(INT32, dirty)
/// A general with his troops (`bing`), his six skill slots and his six equipment slots. `index` is his number.
struct bd {
    Q_GADGET
    RECORD(bd)
};

#define FIELDS_OF_mail(F)                                                                                              \
    F(UNICODE, title) F(UNICODE, content) F(UNICODE, funcName) F(INT32, valibDate) F(INT32, data)
/// A mail, or an entry of the treasure-hunt log. `valibDate` is in server time.
struct mail {
    Q_GADGET
    RECORD(mail)
};

#define FIELDS_OF_hall_mail(F)                                                                                         \
    F(INT32, senderID) F(INT32, receiveID) F(mail, mail)
/// A recharge that waits for an operator to confirm it.
struct hall_mail {
    Q_GADGET
    RECORD(hall_mail)
};

#define FIELDS_OF_zhuiji(F)                                                                                            \
    F(INT32, zhanyiIndex) F(INT32, valibTime) F(INT32, jinqian) F(INT32, tiekuang) F(INT32, liangshi)
/// A pursuit after a campaign, with its expiry and its money, iron and grain.
struct zhuiji {
    Q_GADGET
    RECORD(zhuiji)
};

#define FIELDS_OF_zhandouliRanking(F)                                                                                  \
    F(INT32, rank) F(INT32, roleId) F(UNICODE, name) F(INT32, zhandouli) F(INT32, jifen)
/// One row of the combat-power ranking, or of another that is shaped like it.
struct zhandouliRanking {
    Q_GADGET
    RECORD(zhandouliRanking)
};

#define FIELDS_OF_timemission(F)                                                                                       \
    F(INT32, missionID) F(INT32, level) F(INT32, time) F(INT32, missioner)
/// One timed mission of a queue. `missioner` is the general at work on it; 0 or less means none.
struct timemission {
    Q_GADGET
    RECORD(timemission)
};

#define FIELDS_OF_bagitem(F)                                                                                           \
    F(INT32, index) F(INT32, index_2) F(INT32, index_3) F(INT32, mode) F(INT32, num) F(INT32, state)                   \
    F(INT32, valibtime)
/// A stack of items in the bag or the equipment store; it is locked while `state` is above 0.
struct bagitem {
    Q_GADGET
    RECORD(bagitem)
};

#define FIELDS_OF_v2(F)                                                                                                \
    F(INT32, index) F(INT32, value)
/// A pair of numbers.
struct v2 {
    Q_GADGET
    RECORD(v2)
};

#define FIELDS_OF_v3(F)                                                                                                \
    F(INT32, index) F(INT32, value) F(INT32, value2)
/// A triple of numbers.
struct v3 {
    Q_GADGET
    RECORD(v3)
};

#define FIELDS_OF_s2(F)                                                                                                \
    F(STRING, key) F(STRING, value)
/// A named ASCII text.
struct s2 {
    Q_GADGET
    RECORD(s2)
};

#define FIELDS_OF_intValue(F)                                                                                          \
    F(STRING, key) F(INT32, value)
/// A named number.
struct intValue {
    Q_GADGET
    RECORD(intValue)
};

#define FIELDS_OF_mythzb(F)                                                                                            \
    F(INT32, type) F(INT32, mode) F(v2, pro1) F(v2, pro2) F(v2, pro3) F(v2, pro4) F(v2, pro5)
/// A mythic beast with its five properties; it is locked while `mode` is above 0.
struct mythzb {
    Q_GADGET
    RECORD(mythzb)
};

#define FIELDS_OF_jingjiRanking(F)                                                                                     \
    F(INT32, roleId) F(UNICODE, name) F(INT32, group) F(INT32, score)
/// One row of the arena ranking.
struct jingjiRanking {
    Q_GADGET
    RECORD(jingjiRanking)
};

#define FIELDS_OF_jingjibd(F)                                                                                          \
    F(INT32, index) F(INT32, level) F(INT32, maxStar)                                                                  \
    F(zb, zbw) F(zb, zbs) F(zb, jlw) F(zb, jls) F(zb, jlbw) F(zb, jlzq)
/// A general as he was signed up for the arena.
struct jingjibd {
    Q_GADGET
    RECORD(jingjibd)
};

#define FIELDS_OF_jingji_jdskill(F)                                                                                    \
    F(INT32, sbdindex) F(ListOf<INT32>, dbdindexs) F(INT32, skillid)
/// A combined skill: the general who gives it and those who get it.
struct jingji_jdskill {
    Q_GADGET
    RECORD(jingji_jdskill)
};

#define FIELDS_OF_jingjirole(F)                                                                                        \
    F(INT32, roleId)                                                                                                   \
    F(UNICODE, name)                                                                                                   \
    F(INT32, level) F(INT32, neizheng) F(INT32, junshi)                                                                \
    F(v2, data_1) F(v2, data_2) F(v2, data_3)                                                                          \
    F(ListOf<INT32>, bdindexs)                                                                                 \
    F(ListOf<mythzb>, mythzbs)                                                                                 \
    F(ListOf<jingjibd>, bds_1) F(ListOf<jingjibd>, bds_2) F(ListOf<jingjibd>, bds_3)           \
    F(ListOf<jingji_jdskill>, jdskill_1s) F(ListOf<jingji_jdskill>, jdskill_2s)                        \
    F(ListOf<jingji_jdskill>, jdskill_3s)
/// A player as he was signed up for the arena, with his three army groups.
struct jingjirole {
    Q_GADGET
    RECORD(jingjirole)
};

#define FIELDS_OF_ZhanyiData(F)                                                                                        \
    F(INT32, zhanyi) F(INT32, zhaojian)
/// A player's standing in one campaign.
struct ZhanyiData {
    Q_GADGET
    RECORD(ZhanyiData)
};

#define FIELDS_OF_yunshujuntuan(F)                                                                                     \
    F(jingjirole, juntuan) F(INT32, roleId) F(INT32, level)
/// The army that escorts a convoy.
struct yunshujuntuan {
    Q_GADGET
    RECORD(yunshujuntuan)
};

#define FIELDS_OF_yunshudata(F)                                                                                        \
    F(INT32, type) F(INT32, num) F(INT32, reward)
/// The cargo of a convoy.
struct yunshudata {
    Q_GADGET
    RECORD(yunshudata)
};

#define FIELDS_OF_yunshu(F)                                                                                            \
    F(INT32, roleId) F(UNICODE, name) F(yunshudata, start) F(yunshudata, end) F(INT32, level) F(INT32, zhandouli)      \
    F(INT32, time) F(ListOf<UNICODE>, lueduodatas)
/// A player's supply convoy. It arrives at the server time `time`; `lueduodatas` has a line for each plunder.
struct yunshu {
    Q_GADGET
    RECORD(yunshu)
};

} // namespace Veltor

/// X(type id, record)
#define RECORD_TYPES(X)                                                                                                \
    X(22, zb)                                                                                                          \
    X(23, st)                                                                                                          \
    X(24, bd)                                                                                                          \
    X(26, mail)                                                                                                        \
    X(27, hall_mail)                                                                                                   \
    X(28, zhuiji)                                                                                                      \
    X(29, zhandouliRanking)                                                                                            \
    X(30, timemission)                                                                                                 \
    X(31, bagitem)                                                                                                     \
    X(32, v2)                                                                                                          \
    X(33, v3)                                                                                                          \
    X(34, s2)                                                                                                          \
    X(35, intValue)                                                                                                    \
    X(36, mythzb)                                                                                                      \
    X(37, jingjiRanking)                                                                                               \
    X(38, jingjibd)                                                                                                    \
    X(39, jingji_jdskill)                                                                                              \
    X(41, jingjirole)                                                                                                  \
    X(50, ZhanyiData)                                                                                                  \
    X(51, yunshujuntuan)                                                                                               \
    X(52, yunshudata)                                                                                                  \
    X(53, yunshu)
// clang-format on

#undef RECORD
#undef RECORD_FIELD
