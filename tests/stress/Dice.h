#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

/// The source of all chance. It uses no library distribution, so a seed means the same with every compiler.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_state(seed) {}

    /// From 0 to below `count`, or 0 when that is not positive.
    int Below(std::int64_t count) { return count > 0 ? static_cast<int>(Next() % count) : 0; }
    /// Both ends included.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool OneIn(std::int64_t count) { return Below(count) == 0; }
    int Flag() { return Below(2); }

    template <class Range>
    auto Pick(const Range& choices) {
        return *std::next(std::begin(choices), Below(std::ssize(choices)));
    }
    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return Pick<std::initializer_list<T>>(choices);
    }

    /// One of the records, as often as its member `weight` says.
    template <class Range>
    const auto& PickByWeight(const Range& records) {
        int total = 0;
        for (const auto& record : records)
            total += record.weight;
        auto record = std::begin(records);
        for (int left = Below(total); left >= record->weight; ++record)
            left -= record->weight;
        return *record;
    }

private:
    std::uint64_t Next() {
        m_state = m_state * 6364136223846793005U + 1442695040888963407U;
        return m_state >> 33;
    }

    std::uint64_t m_state;
};
