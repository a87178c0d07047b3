#pragma once
// A player who plans: for each ball it looks at every chain the finger can draw (the game's own
// chain rule, through ChainSearch) and takes the one that scores best now while keeping good
// groups for the balls after it. It knows what a player at the screen knows: the board, the
// runs, the balls and the wickets left, and the game's scoring as a player learns it over many
// balls (the bowling power's range, the same for every ball, and what a chain of each length
// tends to score against it). It never reads the coming ball's power (the screen does not show
// it) nor the random generator, and it uses no power-ups.
//
// A chain is worth the runs it is expected to score (runs past those the innings still needs
// count for nothing), averaged over the powers of the range, less
// the price of the wicket it may cost, plus the worth of the groups it leaves: the board after
// the chain's tiles are gone and the tiles above have fallen (the new tiles are unknown). A
// wicket bomb its special tiles blast is a wicket saved, and a chain long enough to leave a
// special tile on a board with bombs is worth part of one.
#include <vector>

#include "ChainSearch.h"
#include "gameplay/Bucket.h"
#include "gameplay/BucketOutCome.h"
#include "gameplay/outComeForJoker.h"

class PlanningPlayer {
public:
    // The game's scoring, as the constants give it.
    struct Rules {
        int powerMin = 3, powerMax = 6;
        std::vector<Bucket> buckets;
        std::vector<std::vector<int>> outcomeCounts;  // per bucket, the weight of each outcome id
        std::vector<BucketOutCome> outcomes;          // by outcome id
        std::vector<outComeForJoker> jokerTable;      // six chance of a joker chain of 3, 4, ...
        int specialTileLength = 7;                    // a chain this long leaves a special tile
        // The rules of the level loaded now (LevelManager's constants).
        static Rules ofLoadedLevel();
    };
    // The score board before the ball.
    struct Situation {
        int runs = 0;
        int target = 0;  // the innings is won with more runs than this
        int ballsLeft = 1;
        int wicketsLeft = 1;
    };

    // `attempt` counts the plays of this level the player lost before: a player who lost tries
    // another way, here by weighing the groups a chain leaves differently.
    explicit PlanningPlayer(Rules rules, int attempt = 0);

    // The chain to draw now; empty when the board has none of three.
    ChainSearch::Path choose(const ChainSearch::Cells& board, const Situation& now) const;

    // Runs a chain of `length` tiles is expected to score and the chance that it is out,
    // averaged over the powers of the range; `jokers` of them are jokers.
    double expectedRuns(int length, int jokers) const;
    double outChance(int length, int jokers) const;

private:
    struct Ball {
        double runs = 0;
        double out = 0;
        double chance[7] = {};  // of scoring 0 .. 6 runs
        // The runs expected when more than `need` win nothing more.
        double runsUpTo(int need) const;
    };
    Ball ballOf(int length, int jokers) const;
    // The worth of the groups left on `board` for the balls after this one.
    double worthLeft(const ChainSearch::Cells& board, int ballsAfter) const;

    Rules rules_;
    std::vector<Ball> plain_;  // by length
    std::vector<Ball> joker_;  // by length, one joker
    int saturation_ = 3;       // the shortest length that scores as well as any longer one
    double leftWeight_ = 0.8;  // how much the groups left count against the runs of this ball
};
