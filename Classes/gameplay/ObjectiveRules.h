#pragma once
// The objective comparison and the layout of the stored star string "OptObj".
#include <string>

// Compare types: 0 counter = value; 1 counter < value; 2 counter > value; 3 the first ball was a
// six; 4 the last ball was a six; 5 the first ball was a four; 6 the last ball was a four. Any
// other type counts as met. Ball values are outcome runs (-1 for an out).
bool objectiveMet(int compareType, int counterValue, int value, int firstBallRuns, int lastBallRuns);

// "OptObj": six digits per level for levels 1 to 100: the won-play digits of stars 0..2, then
// their kept digits.
constexpr int kOptObjLevels = 100;
constexpr int kOptObjDigitsPerLevel = 6;
constexpr int kOptObjLength = kOptObjLevels * kOptObjDigitsPerLevel;

std::string emptyOptObj();
// The digit of `level` at `index` (0..5). A level outside 1..100, an index outside 0..5, a
// position past the end of a short string, or a non-digit all read 0.
int optObjDigit(const std::string& s, int level, int index);
// Writes "1" or "0". Out-of-range levels and indices write nothing; a short string is first
// padded with "0" to its full length, so nothing is written past its end.
void setOptObjDigit(std::string& s, int level, int index, bool on);
