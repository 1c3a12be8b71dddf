/*
 * Keeps the table of list types and turns each row into an empty struct derived from `ListOf` of
 * its element. `LIST_TYPES` stays defined after this header, because the registry expands the same
 * rows to file a codec under each id. A row added here therefore reaches both places.
 */
#pragma once

#include "defs/Records.h"

/// The numbered list types of the entity model. The server gives each use of a list a type id of its own.
/// X(type id, wire type of the elements)
// clang-format off
#define LIST_TYPES(X)                                                                                                  \
    X(55, bd)                  X(56, STRING)              X(57, INT32)               X(58, INT32)                      \
    X(59, INT32)               X(60, mail)                X(61, mail)                X(62, mail)                       \
    X(63, mail)                X(64, timemission)         X(65, timemission)         X(66, timemission)                \
    X(67, timemission)         X(68, bagitem)             X(69, bagitem)             X(70, mythzb)                     \
    X(71, bd)                  X(72, jingjiRanking)       X(73, jingjiRanking)       X(74, INT32)                      \
    X(75, timemission)         X(76, yunshu)              X(77, intValue)            X(78, s2)                         \
    X(79, INT32)               X(80, timemission)         X(81, INT32)               X(82, zhandouliRanking)           \
    X(83, v2)                  X(84, INT32)               X(85, INT32)               X(86, INT32)                      \
    X(87, jingjiRanking)       X(88, INT32)               X(89, INT32)               X(90, yunshu)                     \
    X(91, INT32)               X(92, bd)                  X(93, bd)                  X(94, INT32)                      \
    X(95, hall_mail)           X(96, mail)                X(97, mail)                X(98, zhandouliRanking)           \
    X(99, timemission)         X(100, timemission)        X(101, timemission)        X(102, timemission)               \
    X(103, bagitem)            X(104, bagitem)            X(105, bagitem)            X(106, mythzb)                    \
    X(107, bd)                 X(108, timemission)        X(109, yunshu)             X(110, INT32)                     \
    X(111, STRING)             X(112, jingjiRanking)      X(113, v3)                 X(114, jingjibd)                  \
    X(115, timemission)        X(116, zhandouliRanking)   X(117, zhandouliRanking)   X(118, zhandouliRanking)          \
    X(119, jingjirole)         X(120, jingjiRanking)      X(121, bagitem)            X(122, zhandouliRanking)          \
    X(123, yunshujuntuan)      X(124, yunshu)             X(125, zhandouliRanking)   X(126, zhandouliRanking)
// clang-format on

namespace Veltor {

// The id is part of the struct's name, so X(57, INT32) and X(58, INT32) give two distinct types,
// `AnonymousArray_57` and `AnonymousArray_58`, each able to have its own type id. Both inherit the
// same `Value` from `ListOf<INT32>`, so a value of one can be passed as the other without
// conversion. Using an id twice defines one struct twice and fails to compile.
#define DECLARE_LIST(id, Element)                                                                                      \
    struct AnonymousArray_##id : ListOf<Element> {};
// Expanded inside the namespace so that element names such as `bd` resolve to the records.
LIST_TYPES(DECLARE_LIST)
#undef DECLARE_LIST

} // namespace Veltor
