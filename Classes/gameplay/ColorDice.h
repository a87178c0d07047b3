#pragma once
// The colour dice of a level: colour i + 1 takes weights[i] places in a row, colours in rising
// order (weights of 0 or less take none). A draw x lands on place x % size(). Only the running
// totals are kept, so the memory does not grow with the weights.
#include <cstddef>
#include <vector>

class ColorDice {
public:
    ColorDice() = default;
    explicit ColorDice(const std::vector<int>& weights);

    // The number of places: the sum of the positive weights.
    size_t size() const { return total_; }
    bool empty() const { return total_ == 0; }
    // The colour at `place` (0 .. size() - 1); the last colour for a place beyond the end, 0 on
    // empty dice.
    int operator[](size_t place) const;
    void clear();

    bool operator==(const ColorDice& o) const { return ends_ == o.ends_ && colours_ == o.colours_; }
    bool operator!=(const ColorDice& o) const { return !(*this == o); }

private:
    std::vector<size_t> ends_;  // the first place after each colour with a positive weight
    std::vector<int> colours_;  // that colour
    size_t total_ = 0;
};
