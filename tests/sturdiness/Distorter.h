#pragma once

#include "defs/Records.h"
#include "sturdiness/Dice.h"

#include <algorithm>

namespace test {

/// Turns a sound value of any wire type into an absurd one. Most of it stays as it was, so that a screen gets well
/// into its work before it meets the absurdity.
class Distorter {
public:
    explicit Distorter(Dice& dice) : m_dice(dice) {}

    void distort(int& number);
    void distort(QString& text);

#define DECLARE_DISTORT(id, Record) void distort(Veltor::Record& record);
    RECORD_TYPES(DECLARE_DISTORT)
#undef DECLARE_DISTORT

    template <class Element>
    void distort(std::vector<Element>& list) {
        switch (m_dice.below(6)) {
        case 0: return list.clear();
        case 1: return list.resize(m_dice.between(1, shortList));
        case 2: return lengthen(list);
        case 3:
            for (Element& each : list)
                distort(each);
            return;
        default:
            if (list.empty())
                list.emplace_back();
            // One of the first, which are in sight.
            return distort(list[m_dice.below(std::min<qsizetype>(list.size(), shortList))]);
        }
    }

private:
    static constexpr int shortList = 14;
    static constexpr int hugeList = 3000;

    template <class Element>
    void lengthen(std::vector<Element>& list) {
        // Huge lists inside every record of a huge list would only test the machine's memory.
        const size_t length = m_recordDepth == 0 && m_dice.oneIn(4) ? hugeList : 3 * shortList;
        if (list.empty())
            distort(list.emplace_back());
        for (size_t repeated = 0; list.size() < length; ++repeated)
            list.push_back(Element(list[repeated]));
    }

    Dice& m_dice;
    int m_recordDepth = 0;
};

} // namespace test
