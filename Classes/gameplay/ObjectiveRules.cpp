/*
 * Decides whether an objective is met, and reads and writes single digits of the star string. Both
 * digit functions go through position(), which turns a level and an index into one offset and
 * refuses values outside the table.
 */
#include "gameplay/ObjectiveRules.h"

bool objectiveMet(int compareType, int counterValue, int value, int firstBallRuns, int lastBallRuns) {
    switch (compareType) {
        case 0: return counterValue == value;
        case 1: return counterValue < value;
        case 2: return counterValue > value;
        case 3: return firstBallRuns == 6;
        case 4: return lastBallRuns == 6;
        case 5: return firstBallRuns == 4;
        case 6: return lastBallRuns == 4;
        default: return true;
    }
}

std::string emptyOptObj() { return std::string(kOptObjLength, '0'); }

namespace {

// Levels count from 1, digits from 0: level 3, index 2 gives 6 * 2 + 2 = 14, and level 100, index
// 5 gives 599, the last place. On false pos is left untouched.
bool position(int level, int index, size_t& pos) {
    if (level < 1 || level > kOptObjLevels || index < 0 || index >= kOptObjDigitsPerLevel) return false;
    pos = size_t(kOptObjDigitsPerLevel * (level - 1) + index);
    return true;
}

}  // namespace

int optObjDigit(const std::string& s, int level, int index) {
    size_t pos = 0;
    if (!position(level, index, pos) || pos >= s.size()) return 0;
    char c = s[pos];
    return (c >= '0' && c <= '9') ? c - '0' : 0;
}

void setOptObjDigit(std::string& s, int level, int index, bool on) {
    size_t pos = 0;
    if (!position(level, index, pos)) return;
    if (s.size() < size_t(kOptObjLength)) s.append(size_t(kOptObjLength) - s.size(), '0');
    s[pos] = on ? '1' : '0';
}
