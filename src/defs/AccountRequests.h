#pragma once

#include "defs/Lists.h"

/// The requests that the player can send to the game server. An item is its three numbers `index`, `index_2` and
/// `index_3`; an army is the generals of its 12 slots followed by two words of packed positions.
///
/// X(method id, name, A(wire type, argument)...)
// clang-format off
#define ACCOUNT_REQUESTS(X, A)                                                                                         \
    X(1, upgradeStar, A(INT32, general), A(INT32, star), A(INT32, count))                                              \
    X(2, setcurentZhanyi, A(INT32, campaign))                                                                          \
    X(3, choujiang_1)                                                                                                  \
    X(4, choujiang_2)                                                                                                  \
    X(5, choujiang_3)                                                                                                  \
    X(6, fuliManage_huangjin_buy, A(INT32, item), A(INT32, count))                                                     \
    X(7, gxBuyOf, A(INT32, merit), A(INT32, currency))                                                                 \
    X(8, fuliManage_baiyi_buy, A(INT32, item), A(INT32, count))                                                        \
    X(9, fuliManage_all_buy, A(INT32, item), A(INT32, count))                                                          \
    X(10, getfulima, A(UNICODE, code))                                                                                 \
    X(11, getYueKa)                                                                                                    \
    X(12, getZhanyiFuli)                                                                                               \
    X(13, get5StarJL, A(INT32, count))                                                                                 \
    X(14, get5StarJLZhili, A(INT32, count))                                                                            \
    X(15, get5StarJLWuli, A(INT32, count))                                                                             \
    X(16, onAdsReWard, A(INT32, withoutVideo))                                                                         \
    X(17, consume_weiwang_jls, A(INT32, offer), A(INT32, count))                                                       \
    X(18, consume_weiwang_bags, A(INT32, offer), A(INT32, count))                                                      \
    X(19, consume_vipGift, A(INT32, pack))                                                                             \
    X(21, ondayreward)                                                                                                 \
    X(22, showBDdetail, A(INT32, general), A(INT32, tab))                                                              \
    X(23, createRole, A(UNICODE, name), A(INT32, general1), A(INT32, general2), A(INT32, general3),                    \
      A(INT32, neizheng), A(INT32, junshi))                                                                            \
    X(24, test_accountMsg, A(UINT64, roleId))                                                                          \
    X(25, test_roleMsg, A(UINT64, roleId))                                                                             \
    X(26, _test_roleMsg, A(ENTITYCALL, caller))                                                                        \
    X(27, base_console, A(UNICODE, command))                                                                           \
    X(28, test_fenghao, A(UINT64, roleId))                                                                             \
    X(29, test_changePWD, A(UINT64, roleId), A(UNICODE, password))                                                     \
    X(30, test_resumePWD, A(UINT64, roleId))                                                                           \
    X(31, test_changeName, A(UINT64, roleId), A(UNICODE, name))                                                        \
    X(32, test_changeBindata, A(UINT64, roleId), A(UNICODE, text))                                                     \
    X(33, setchuzhan, A(AnonymousArray_81, generals), A(v2, positions))                                                \
    X(34, select_neizheng_skill_use, A(INT32, policy))                                                                 \
    X(35, upgrade_neizheng_skill, A(INT32, policy))                                                                    \
    X(36, complete_neizheng_skill, A(INT32, policy))                                                                   \
    X(37, chongzhi_jinqian, A(UINT64, roleId), A(INT32, amount))                                                       \
    X(38, chongzhi_tiekuang, A(UINT64, roleId), A(INT32, amount))                                                      \
    X(39, chongzhi_liangshi, A(UINT64, roleId), A(INT32, amount))                                                      \
    X(40, chongzhi_baiyi, A(UINT64, roleId), A(INT32, amount))                                                         \
    X(41, chongzhi_huangjin, A(UINT64, roleId), A(INT32, amount))                                                      \
    X(42, chongzhi_onlinepoint, A(UINT64, roleId), A(INT32, amount))                                                   \
    X(43, chongzhi_jifen, A(UINT64, roleId), A(INT32, amount))                                                         \
    X(44, chongzhi_jingongdian, A(UINT64, roleId), A(INT32, amount))                                                   \
    X(45, chongzhi_weiwang, A(UINT64, roleId), A(INT32, amount))                                                       \
    X(46, chongzhi_yueka, A(UINT64, roleId), A(INT32, amount))                                                         \
    X(47, chongzhi_star5, A(UINT64, roleId), A(INT32, amount))                                                         \
    X(48, chongzhi_star6, A(UINT64, roleId), A(INT32, amount))                                                         \
    X(49, chongzhi_star7, A(UINT64, roleId), A(INT32, amount))                                                         \
    X(50, chongzhi_star5_of, A(UINT64, roleId), A(INT32, general), A(INT32, amount))                                   \
    X(51, chongzhi_star6_of, A(UINT64, roleId), A(INT32, general), A(INT32, amount))                                   \
    X(52, chongzhi_star7_of, A(UINT64, roleId), A(INT32, general), A(INT32, amount))                                   \
    X(53, chongzhi_nzb, A(UINT64, roleId), A(INT32, amount))                                                           \
    X(54, chongzhi_nzb_of, A(UINT64, roleId), A(INT32, item), A(INT32, amount))                                        \
    X(55, addMail, A(mail, letter))                                                                                    \
    X(56, handle_mail, A(INT32, row))                                                                                  \
    X(57, handle_hall_mails, A(INT32, row), A(INT32, confirm))                                                         \
    X(58, _handle_hall_mails, A(hall_mail, recharge))                                                                  \
    X(59, chongzhi_sheet2_index_of, A(UINT64, roleId), A(INT32, item), A(INT32, amount))                               \
    X(60, getOnlinetimeReward, A(INT32, tier), A(INT32, factor))                                                       \
    X(61, getSigninReward)                                                                                             \
    X(62, consumeOnlinePointOf, A(INT32, choice), A(INT32, count))                                                     \
    X(63, getXunbaoReward, A(INT32, dice))                                                                             \
    X(64, onGetZhandouliRankingOf, A(STRING, name), A(AnonymousArray_82, ranking))                                     \
    X(65, upgrade_JiansheSkill_skill, A(INT32, building))                                                              \
    X(66, complete_JiansheSkill_skill, A(INT32, building))                                                             \
    X(67, select_xunlianchang, A(INT32, slot), A(INT32, general))                                                      \
    X(68, complete_xunlianchang, A(INT32, slot))                                                                       \
    X(69, take_xunlianchang, A(INT32, slot))                                                                           \
    X(70, setxunlianchangLevel, A(INT32, level))                                                                       \
    X(71, select_Bingbu, A(INT32, row), A(INT32, general))                                                             \
    X(72, cost_complete_BingbuOf, A(INT32, row))                                                                       \
    X(73, complete_Bingbu, A(INT32, row))                                                                              \
    X(74, take_Bingbu, A(INT32, row))                                                                                  \
    X(75, select_Yizhan, A(INT32, slot), A(INT32, general))                                                            \
    X(76, complete_Yizhan, A(INT32, slot), A(INT32, afterVideo))                                                       \
    X(77, take_Yizhan, A(INT32, slot))                                                                                 \
    X(78, fenjieStar, A(INT32, general), A(INT32, star), A(INT32, count))                                              \
    X(79, zhuanhua_tiantan, A(INT32, general))                                                                         \
    X(80, zhuanhua_bag, A(INT32, index), A(INT32, index_2), A(INT32, index_3), A(INT32, count))                        \
    X(81, use_bag, A(INT32, general), A(INT32, star), A(INT32, index), A(INT32, index_2), A(INT32, index_3),           \
      A(INT32, owned), A(INT32, count))                                                                                \
    X(82, jinglian_bag, A(INT32, index), A(INT32, index_2), A(INT32, index_3), A(INT32, count))                        \
    X(83, bag_unlockposition)                                                                                          \
    X(84, setUpZB, A(INT32, index), A(INT32, index_2), A(INT32, index_3), A(INT32, general))                           \
    X(85, setDownZB, A(INT32, index), A(INT32, index_2), A(INT32, index_3), A(INT32, general))                         \
    X(86, zhuanhua_zb, A(INT32, index), A(INT32, index_2), A(INT32, index_3), A(INT32, count))                         \
    X(87, fenjie_zb, A(INT32, index), A(INT32, index_2), A(INT32, index_3), A(INT32, count))                           \
    X(88, zb_unlockposition)                                                                                           \
    X(89, mythzb_setUpZB, A(mythzb, beast))                                                                            \
    X(90, mythzb_setDownZB, A(mythzb, beast))                                                                          \
    X(91, fuhua_unlock, A(INT32, slot))                                                                                \
    X(92, fuhua_complete, A(INT32, slot))                                                                              \
    X(93, fuhua_take, A(INT32, slot))                                                                                  \
    X(94, fuhua_make, A(INT32, slot))                                                                                  \
    X(95, mythzb_ronghe, A(mythzb, first), A(mythzb, second), A(AnonymousArray_83, chosen))                            \
    X(96, mythzb_zhongsheng, A(mythzb, first), A(mythzb, second), A(mythzb, third))                                    \
    X(97, mythzb_lock, A(mythzb, beast), A(INT32, lock))                                                               \
    X(98, ramdontiantanBds)                                                                                            \
    X(99, setAutoJingji, A(INT32, isOn))                                                                               \
    X(100, attackArmyOf, A(INT32, roleId))                                                                             \
    X(101, setJingji, A(AnonymousArray_84, army1), A(AnonymousArray_85, army2), A(AnonymousArray_86, army3))           \
    X(102, onfindTargets, A(STRING, name), A(AnonymousArray_87, targets))                                              \
    X(103, onfindnowjingjiRanking, A(STRING, name), A(jingjirole, role))                                               \
    X(104, jingji_autoSetJingji)                                                                                       \
    X(105, refeshNZJS, A(INT32, neizheng), A(INT32, junshi))                                                           \
    X(106, select_specialEvents, A(INT32, mission), A(INT32, general))                                                 \
    X(107, setHallQuitgame_show, A(UNICODE, notice))                                                                   \
    X(108, quitgame, A(UINT64, roleId))                                                                                \
    X(109, getProOf, A(UINT64, roleId), A(STRING, name))                                                               \
    X(110, _getProOf, A(ENTITYCALL, caller), A(STRING, name))                                                          \
    X(111, setProOf, A(UINT64, roleId), A(STRING, name), A(INT32, value))                                              \
    X(112, _setProOf, A(ENTITYCALL, caller), A(STRING, name), A(INT32, value))                                         \
    X(113, getProStringOf, A(UINT64, roleId), A(STRING, name))                                                         \
    X(114, _getProStringOf, A(ENTITYCALL, caller), A(STRING, name))                                                    \
    X(115, setProStringOf, A(UINT64, roleId), A(STRING, name), A(STRING, value))                                       \
    X(116, _setProStringOf, A(ENTITYCALL, caller), A(STRING, name), A(STRING, value))                                  \
    X(117, getProUnicodeOf, A(UINT64, roleId), A(STRING, name))                                                        \
    X(118, _getProUnicodeOf, A(ENTITYCALL, caller), A(STRING, name))                                                   \
    X(119, setProUnicodeOf, A(UINT64, roleId), A(STRING, name), A(UNICODE, value))                                     \
    X(120, _setProUnicodeOf, A(ENTITYCALL, caller), A(STRING, name), A(UNICODE, value))                                \
    X(121, yunshu_lueduo, A(UINT64, roleId), A(AnonymousArray_88, army))                                               \
    X(122, onyunshu_lueduo, A(yunshujuntuan, escort))                                                                  \
    X(123, yunshu_take, A(INT32, slot))                                                                                \
    X(124, yunshu_select, A(INT32, slot), A(AnonymousArray_89, army))                                                  \
    X(125, yunshu_lueduo_detect, A(UINT64, roleId), A(INT32, afterVideo))                                              \
    X(126, yunshu_refesh, A(INT32, slotNumber), A(INT32, afterVideo))                                                  \
    X(127, onfindyunshus, A(AnonymousArray_90, convoys), A(yunshujuntuan, escort))                                     \
    X(128, lottery_jingongdian, A(INT32, kind))                                                                        \
    X(129, YuanZheng_take)                                                                                             \
    X(130, YuanZheng_select, A(INT32, count), A(AnonymousArray_91, army))
// clang-format on
