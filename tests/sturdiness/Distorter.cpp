/*
 * Replaces numbers, texts and the fields of records with absurd values drawn from the dice. The
 * overloads for records are generated from the record definitions and call distort() for each
 * chosen field, so nested records and lists are reached by recursion.
 */
#include "sturdiness/Distorter.h"

#include <QScopedValueRollback>

#include <limits>

namespace test {

void Distorter::distort(int& number) {
    using Limits = std::numeric_limits<int>;
    // All candidates are worked out before one is drawn, so every call uses up the same number of
    // throws. The repeated below(16) makes small numbers likelier.
    number = m_dice.oneOf({0, -1, Limits::min(), Limits::max(), number + 1, number - 1, -number, m_dice.below(16),
                           m_dice.below(16), m_dice.below(1000), m_dice.below(Limits::max())});
}

void Distorter::distort(QString& text) {
    static const QStringList absurdTexts{
        "",
        " \n\t\n",
        "<color=#ff0000>红</color>",
        "<color=#zz><size=-5>未闭合",
        "</color></size><size=0>零</size><size=2147483647>巨",
        "<size=99999>大</size>",
        "<img src=\"file:///dev/zero\"><b>&amp;",
        "{0}{1}{-1}%1%s\\",
        "-2147483648",
        "[1, 2,, 99999999999]|/:_",
        "😀\u202e反向\u200b",
        QString(450, u'长'),
        QString("行\n").repeated(200),
    };
    text = m_dice.pick(absurdTexts);
}

// Adds one for each field: three fields give 0 +1 +1 +1, and a field from 0 to 2 is chosen.
#define COUNT_FIELD(Wire, name) +1
// The increment stands on the left of the || so that it happens even in a thorough pass, which
// distorts all the fields.
#define DISTORT_FIELD(Wire, name)                                                                                      \
    if (field++ == chosen || isThorough)                                                                               \
        distort(record.name);
// The depth is raised for the length of the call and put back on return. lengthen() reads it to
// keep huge lists out of records.
#define DEFINE_DISTORT(id, Record)                                                                                     \
    void Distorter::distort(Veltor::Record& record) {                                                                  \
        const QScopedValueRollback inside(m_recordDepth, m_recordDepth + 1);                                           \
        const int chosen = m_dice.below(0 FIELDS_OF_##Record(COUNT_FIELD));                                            \
        const bool isThorough = m_dice.oneIn(10);                                                                      \
        int field = 0;                                                                                                 \
        FIELDS_OF_##Record(DISTORT_FIELD)                                                                              \
    }
RECORD_TYPES(DEFINE_DISTORT)

} // namespace test
