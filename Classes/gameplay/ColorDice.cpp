/*
 * Maps a place to a colour by binary search over running totals of the weights.
 */
#include "gameplay/ColorDice.h"

#include <algorithm>

ColorDice::ColorDice(const std::vector<int>& weights) {
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        total_ += size_t(weights[i]);
        ends_.push_back(total_);
        colours_.push_back(int(i) + 1);
    }
}

int ColorDice::operator[](size_t place) const {
    if (colours_.empty()) return 0;
    // Weights {2, 0, 3} give ends 2, 5 and colours 1, 3: places 0 and 1 find colour 1, places 2 to
    // 4 colour 3.
    const auto it = std::upper_bound(ends_.begin(), ends_.end(), place);
    if (it == ends_.end()) return colours_.back();
    return colours_[size_t(it - ends_.begin())];
}

void ColorDice::clear() {
    ends_.clear();
    colours_.clear();
    total_ = 0;
}
