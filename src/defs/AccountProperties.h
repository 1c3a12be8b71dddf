#pragma once

#include "defs/Lists.h"

/// The properties that the server keeps in step on the player, in the order of their aliases. Aliases 1 to 3 are the
/// position, direction and space that every entity has.
///
/// SILENT(alias, property id, wire type, name, first value, hook)
/// ANNOUNCED(the same, the out-event that each update fires)
// clang-format off
#define ACCOUNT_PROPERTIES(SILENT, ANNOUNCED)                                                                          \
    ANNOUNCED(4, 96, INT32, Star5JLClick, 3, onStar5JLClickChanged, "onStar5JLClickChanged")                           \
    ANNOUNCED(5, 95, INT32, Star5WuliJLClick, 3, onStar5WuliJLClickChanged, "onStar5WuliJLClickChanged")               \
    ANNOUNCED(6, 94, INT32, Star5ZhiliJLClick, 3, onStar5ZhiliJLClickChanged, "onStar5ZhiliJLClickChanged")            \
    ANNOUNCED(7, 99, INT32, VIP_gift, 0, onVIP_giftChanged, "onVIP_giftChanged")                                       \
    SILENT(8, 128, INT32, _xunlianchangLevel, -1, on_xunlianchangLevelChanged)                                         \
    ANNOUNCED(9, 93, INT32, adsClick, 10, onAdsClickChanged, "onAdsClickChanged")                                      \
    SILENT(10, 143, mythzb, baihu, {}, onBaihuChanged)                                                                 \
    ANNOUNCED(11, 28, INT32, baiyi, 0, onBaiyiChanged, "onPropertiesChanged")                                          \
    ANNOUNCED(12, 86, INT32, choujiang_1_free, 1, onChoujiang_1_freeChanged, "onChoujiang_1_freeChanged")              \
    ANNOUNCED(13, 87, INT32, choujiang_2_free, 1, onChoujiang_2_freeChanged, "onChoujiang_2_freeChanged")              \
    SILENT(14, 88, INT32, choujiang_3_free, 1, onChoujiang_3_freeChanged)                                              \
    ANNOUNCED(15, 83, INT32, curentZhanyi, 1, onCurentZhanyiChanged, "onCurentZhanyiChanged")                          \
    SILENT(16, 4, UINT64, dbid, 0, onDbidChanged)                                                                      \
    SILENT(17, 155, INT32, doubleRewardTime, 0, onDoubleRewardTimeChanged)                                             \
    ANNOUNCED(18, 136, INT32, fuhuaState_1, -1, onFuhuaState_1Changed, "onFuhuaState_1Changed")                        \
    ANNOUNCED(19, 137, INT32, fuhuaState_2, -1, onFuhuaState_2Changed, "onFuhuaState_2Changed")                        \
    ANNOUNCED(20, 138, INT32, fuhuaState_3, -1, onFuhuaState_3Changed, "onFuhuaState_3Changed")                        \
    ANNOUNCED(21, 139, INT32, fuhuaTimes_1, 0, onFuhuaTimes_1Changed, "onFuhuaTimes_1Changed")                         \
    ANNOUNCED(22, 140, INT32, fuhuaTimes_2, 0, onFuhuaTimes_2Changed, "onFuhuaTimes_2Changed")                         \
    ANNOUNCED(23, 141, INT32, fuhuaTimes_3, 0, onFuhuaTimes_3Changed, "onFuhuaTimes_3Changed")                         \
    SILENT(24, 21, INT32, gongxun, 0, onGongxunChanged)                                                                \
    SILENT(25, 3, INT32, haveRole, 0, onHaveRoleChanged)                                                               \
    ANNOUNCED(26, 29, INT32, huangjin, 0, onHuangjinChanged, "onPropertiesChanged")                                    \
    ANNOUNCED(27, 153, INT32, isautoJingji, 0, onIsautoJingjiChanged, "onIsautoJingjiChanged")                         \
    ANNOUNCED(28, 108, INT32, isgetRwOnlinetime_1, 0, onIsgetRwOnlinetime_1Changed, "onIsgetRwOnlinetime_1Changed")    \
    ANNOUNCED(29, 109, INT32, isgetRwOnlinetime_2, 0, onIsgetRwOnlinetime_2Changed, "onIsgetRwOnlinetime_2Changed")    \
    ANNOUNCED(30, 110, INT32, isgetRwOnlinetime_3, 0, onIsgetRwOnlinetime_3Changed, "onIsgetRwOnlinetime_3Changed")    \
    SILENT(31, 111, INT32, isgetRwOnlinetime_4, 0, onIsgetRwOnlinetime_4Changed)                                       \
    SILENT(32, 112, INT32, isgetRwOnlinetime_5, 0, onIsgetRwOnlinetime_5Changed)                                       \
    SILENT(33, 113, INT32, isgetRwOnlinetime_6, 0, onIsgetRwOnlinetime_6Changed)                                       \
    ANNOUNCED(34, 114, INT32, isgetRwSignin, 0, onIsgetRwSigninChanged, "onIsgetRwSigninChanged")                      \
    ANNOUNCED(35, 151, INT32, isjingji, 0, onIsjingjiChanged, "onIsjingjiChanged")                                     \
    ANNOUNCED(36, 30, INT32, jifen, 0, onJifenChanged, "onPropertiesChanged")                                          \
    SILENT(37, 152, AnonymousArray_74, jingjiTargeted, {}, onJingjiTargetedChanged)                                    \
    SILENT(38, 162, INT32, jingongdian, 0, onJingongdianChanged)                                                       \
    SILENT(39, 22, INT32, jinqian, 0, onJinqianChanged)                                                                \
    ANNOUNCED(40, 25, INT32, junshi, 0, onJunshiChanged, "onPropertiesChanged")                                        \
    ANNOUNCED(41, 8, INT32, level, 1, onLevelChanged, "onPropertiesChanged")                                           \
    ANNOUNCED(42, 9, INT32, level_exp, 0, onLevel_expChanged, "onPropertiesChanged")                                   \
    SILENT(43, 24, INT32, liangshi, 0, onLiangshiChanged)                                                              \
    ANNOUNCED(44, 15, INT32, liantie_exp, 0, onLiantie_expChanged, "onPropertiesChanged")                              \
    ANNOUNCED(45, 14, INT32, liantie_level, 1, onLiantie_levelChanged, "onPropertiesChanged")                          \
    SILENT(46, 7, INT32, managerLevel, 0, onManagerLevelChanged)                                                       \
    ANNOUNCED(47, 84, INT32, maxZhanyi, 1, onMaxZhanyiChanged, "onMaxZhanyiChanged")                                   \
    ANNOUNCED(48, 26, INT32, neizheng, 0, onNeizhengChanged, "onPropertiesChanged")                                    \
    ANNOUNCED(49, 44, INT32, neizheng_qianghua_isuse, 0, onNeizheng_qianghua_isuseChanged,                             \
              "onNeizheng_qianghua_isuseChanged")                                                                      \
    ANNOUNCED(50, 43, INT32, neizheng_zhanbei_isuse, 0, onNeizheng_zhanbei_isuseChanged,                               \
              "onNeizheng_qianghua_isuseChanged")                                                                      \
    ANNOUNCED(51, 18, INT32, nongye_exp, 0, onNongye_expChanged, "onPropertiesChanged")                                \
    ANNOUNCED(52, 17, INT32, nongye_level, 1, onNongye_levelChanged, "onPropertiesChanged")                            \
    SILENT(53, 131, INT32, numofbag, 60, onNumofbagChanged)                                                            \
    SILENT(54, 133, INT32, numofzb, 60, onNumofzbChanged)                                                              \
    ANNOUNCED(55, 115, INT32, onlinePoint, 0, onOnlinePointChanged, "onOnlinePointChanged")                            \
    ANNOUNCED(56, 106, INT32, online_time_day, 0, onOnline_time_dayChanged, "onOnline_time_dayChanged")                \
    ANNOUNCED(57, 27, UNICODE, playername, {}, onPlayernameChanged, "onPropertiesChanged")                             \
    ANNOUNCED(58, 36, INT32, qianghua_liangshi_level, 0, onQianghua_liangshi_levelChanged,                             \
              "onQianghua_liangshi_levelChanged")                                                                      \
    ANNOUNCED(59, 42, INT32, qianghua_liangshi_time, 0, onQianghua_liangshi_timeChanged,                               \
              "onQianghua_liangshi_levelChanged")                                                                      \
    ANNOUNCED(60, 35, INT32, qianghua_tiekuang_level, 0, onQianghua_tiekuang_levelChanged,                             \
              "onQianghua_tiekuang_levelChanged")                                                                      \
    ANNOUNCED(61, 41, INT32, qianghua_tiekuang_time, 0, onQianghua_tiekuang_timeChanged,                               \
              "onQianghua_tiekuang_levelChanged")                                                                      \
    ANNOUNCED(62, 34, INT32, qianghua_zhaoJian_level, 0, onQianghua_zhaoJian_levelChanged,                             \
              "onQianghua_zhaoJian_levelChanged")                                                                      \
    ANNOUNCED(63, 40, INT32, qianghua_zhaoJian_time, 0, onQianghua_zhaoJian_timeChanged,                               \
              "onQianghua_zhaoJian_levelChanged")                                                                      \
    SILENT(64, 146, mythzb, qilin, {}, onQilinChanged)                                                                 \
    SILENT(65, 142, mythzb, qinglong, {}, onQinglongChanged)                                                           \
    SILENT(66, 119, INT32, random_xunbaoIndex_numDice, 1, onRandom_xunbaoIndex_numDiceChanged)                         \
    SILENT(67, 122, INT32, rank_ranking_baiyi, 0, onRank_ranking_baiyiChanged)                                         \
    SILENT(68, 123, INT32, rank_ranking_huangjin, 0, onRank_ranking_huangjinChanged)                                   \
    SILENT(69, 120, INT32, rank_zhandouli, 0, onRank_zhandouliChanged)                                                 \
    SILENT(70, 124, INT32, ranking_baiyi, 0, onRanking_baiyiChanged)                                                   \
    SILENT(71, 125, INT32, ranking_huangjin, 0, onRanking_huangjinChanged)                                             \
    ANNOUNCED(72, 85, INT32, servertime, 0, onServertimeChanged, "onServertimeChanged")                                \
    ANNOUNCED(73, 116, INT32, signinTimes, 0, onSigninTimesChanged, "onSigninTimesChanged")                            \
    ANNOUNCED(74, 148, INT32, tiantantime, 0, onTiantantimeChanged, "onTiantantimeChanged")                            \
    SILENT(75, 23, INT32, tiekuang, 0, onTiekuangChanged)                                                              \
    SILENT(76, 164, INT32, timeOflueduo, 0, onTimeOflueduoChanged)                                                     \
    SILENT(77, 163, INT32, timeOfyunshu, 0, onTimeOfyunshuChanged)                                                     \
    ANNOUNCED(78, 103, INT32, vip_huangjin, 0, onVip_huangjinChanged, "onVip_huangjinChanged")                         \
    SILENT(79, 20, INT32, weiwang, 0, onWeiwangChanged)                                                                \
    SILENT(80, 144, mythzb, xuanwu, {}, onXuanwuChanged)                                                               \
    SILENT(81, 118, INT32, xunbaoIndex, 0, onXunbaoIndexChanged)                                                       \
    ANNOUNCED(82, 91, INT32, yuekaclick, 0, onYuekaclickChanged, "onYuekaclickChanged")                                \
    ANNOUNCED(83, 90, INT32, yuekatime, 0, onYuekatimeChanged, "onYuekatimeChanged")                                   \
    SILENT(84, 159, INT32, yunshu_timeStamp_1_refesh_free, 0, onYunshu_timeStamp_1_refesh_freeChanged)                 \
    ANNOUNCED(85, 31, INT32, zhanbei_jinqian_level, 0, onZhanbei_jinqian_levelChanged,                                 \
              "onZhanbei_jinqian_levelChanged")                                                                        \
    ANNOUNCED(86, 37, INT32, zhanbei_jinqian_time, 0, onZhanbei_jinqian_timeChanged, "onZhanbei_jinqian_levelChanged") \
    ANNOUNCED(87, 33, INT32, zhanbei_liangshi_level, 0, onZhanbei_liangshi_levelChanged,                               \
              "onZhanbei_liangshi_levelChanged")                                                                       \
    ANNOUNCED(88, 39, INT32, zhanbei_liangshi_time, 0, onZhanbei_liangshi_timeChanged,                                 \
              "onZhanbei_liangshi_levelChanged")                                                                       \
    ANNOUNCED(89, 32, INT32, zhanbei_tiekuang_level, 0, onZhanbei_tiekuang_levelChanged,                               \
              "onZhanbei_tiekuang_levelChanged")                                                                       \
    ANNOUNCED(90, 38, INT32, zhanbei_tiekuang_time, 0, onZhanbei_tiekuang_timeChanged,                                 \
              "onZhanbei_tiekuang_levelChanged")                                                                       \
    SILENT(91, 121, INT32, zhandouli, 0, onZhandouliChanged)                                                           \
    ANNOUNCED(92, 92, INT32, zhanyiFuliClick, 1, onZhanyiFuliClickChanged, "onZhanyiFuliClickChanged")                 \
    ANNOUNCED(93, 12, INT32, zhucheng_exp, 0, onZhucheng_expChanged, "onPropertiesChanged")                            \
    ANNOUNCED(94, 11, INT32, zhucheng_level, 1, onZhucheng_levelChanged, "onPropertiesChanged")                        \
    SILENT(95, 145, mythzb, zhuque, {}, onZhuqueChanged)
// clang-format on
