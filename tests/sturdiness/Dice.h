#pragma once

#include <QRandomGenerator>

#include <iterator>

namespace test {

/// Chance that repeats itself: the same seed gives the same throws.
class Dice {
public:
    explicit Dice(quint32 seed) : m_generator(seed) {}

    int below(qsizetype limit) { return m_generator.bounded(static_cast<int>(limit)); }
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    bool oneIn(int throws) { return below(throws) == 0; }

    /// One element of a list that is not empty.
    template <class List>
    auto& pick(List& list) {
        return list[below(std::ssize(list))];
    }
    template <class Value>
    Value oneOf(std::initializer_list<Value> values) {
        return std::data(values)[below(std::ssize(values))];
    }

private:
    QRandomGenerator m_generator;
};

} // namespace test
