/*
 * Decides the innings from plain numbers, with no state kept between calls. Both inningsEnd
 * functions share one rule, so a change to the rule after a ball also changes the one after a
 * wicket bomb.
 */
#include "gameplay/InningsRules.h"

// The target has to be passed, not just reached: with a target of 50, 47 runs leave 4 to get.
int runsToWinFor(int runs, int target) {
    if (runs > target) return 0;
    return target - runs + 1;  // also 1 when runs = target
}

namespace {

InningsEnd againstTarget(int runs, int target, int wicketsLeft, int ballsLeft) {
    // The wickets are tested before the runs, so losing the last wicket loses the innings even
    // with runs above the target. Running out of balls does not: the last ball still wins if it
    // took the runs past it.
    if (wicketsLeft <= 0 || (ballsLeft <= 0 && runs <= target)) return InningsEnd::Lost;
    if (runs > target) return InningsEnd::Won;
    return InningsEnd::Continues;
}

}  // namespace

InningsEnd inningsEndAfterBall(bool challengeMode, int mode, int runs, int target, int wicketsLeft, int ballsLeft) {
    if (!challengeMode || mode == 3) return againstTarget(runs, target, wicketsLeft, ballsLeft);
    if (mode == 0 || mode == 1 || mode == 2 || mode == 4) {
        if (ballsLeft <= 0 || wicketsLeft <= 0) return InningsEnd::Lost;
        return InningsEnd::ContinuesWithoutLabel;
    }
    return InningsEnd::NotChecked;
}

InningsEnd inningsEndAfterWicketBomb(bool challengeMode, int mode, int runs, int target, int wicketsLeft,
                                     int ballsLeft) {
    return inningsEndAfterBall(challengeMode, mode, runs, target, wicketsLeft, ballsLeft);
}

bool showsLowBallsColour(int ballsLeft) { return ballsLeft <= 3; }

bool jokerSixWithoutDraw(bool forcedSix, int chainLength) { return forcedSix || chainLength > 8; }

int jokerSixChance(const std::vector<outComeForJoker>& table, int chainLength) {
    // The table starts at chains of 3: a chain of 3 reads entry 0, one of 8 entry 5.
    int i = chainLength - 3;
    if (i < 0 || size_t(i) >= table.size()) return 0;
    return table[size_t(i)].sixChance;
}

std::string batsmanSection(int runs, bool wonBall, bool jokerBall, int chainLength) {
    if (wonBall) return "Win_Shot";
    if (runs < 0) return jokerBall ? "Jocker_Out" : "Bowled";
    if (runs >= 1 && runs <= 3) return "Std";
    if (runs == 4) return "Latecut";
    if (runs == 6) {
        // Chain length goes before the joker, so a joker six from 12 balls plays "Spl6_12".
        if (chainLength >= 12) return "Spl6_12";
        return jokerBall ? "Jocker_Six" : "Sixer";
    }
    return {};
}
