#pragma once
// The pure rules of the innings: runs still needed, when a ball ends the innings, the low-balls
// warning, the joker six and the batsman's shot.
#include <string>
#include <vector>

#include "gameplay/outComeForJoker.h"

// 1 when runs = target, target - runs + 1 when target > runs, 0 when runs > target.
int runsToWinFor(int runs, int target);

enum class InningsEnd {
    Continues,              // the HUD shows the ball's label
    ContinuesWithoutLabel,  // challenge games that set a score: no label
    Won,
    Lost,
    NotChecked,  // an unknown challenge mode: the innings does not end here
};

// After a ball. A normal level and challenge mode 3 play to the target: lost when no wicket is
// left (an out may take more than one), or when the balls are gone with runs <= target; won when
// runs > target. Challenge modes 0, 1, 2 and 4 set a score: lost (the innings is over) when the
// balls or the wickets are gone, runs never win.
InningsEnd inningsEndAfterBall(bool challengeMode, int mode, int runs, int target, int wicketsLeft, int ballsLeft);
// After a wicket bomb's explosion: the same rule of the mode as after a ball (a challenge game
// that sets a score is not ended by its runs passing the level's target).
InningsEnd inningsEndAfterWicketBomb(bool challengeMode, int mode, int runs, int target, int wicketsLeft,
                                     int ballsLeft);

// The balls-left figure turns to the warning colour from 3 balls left.
bool showsLowBallsColour(int ballsLeft);

// A joker chain that is a six without a draw: two or more jokers, or a chain longer than 8.
bool jokerSixWithoutDraw(bool forcedSix, int chainLength);
// The six chance of a joker chain of 3 to 8 balls (0 for a length the table does not hold).
int jokerSixChance(const std::vector<outComeForJoker>& table, int chainLength);

// The batsman's section for a ball; empty for a dot ball and a 5-run ball.
std::string batsmanSection(int runs, bool wonBall, bool jokerBall, int chainLength);
