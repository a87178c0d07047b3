// The innings through ScoreManager: a scripted innings checked against an independent model of
// the drand48 draws, the joker and wicket rules, the end of the innings per mode, and what the
// HUD and the counters are told.
#include <stdlib.h>

#include "GameplayFixtures.h"
#include "engine/Clock.h"
#include "engine/Sequence.h"
#include "engine/SequencePlayer.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/CounterManager.h"
#include "gameplay/ScoreManager.h"
#include "ingame/GamePlay.h"
#include "ingame/InGameUI.h"
#include "ingame/ScoreBoard.h"
#include "platform/Analytics.h"

using namespace gameplay_test;
using namespace CountersObjective;

namespace {

engine::SequencePlayer* player(engine::Node* root, std::initializer_list<const char*> names) {
    std::vector<engine::Sequence> sequences;
    for (const char* n : names) sequences.push_back(engine::Sequence{n, 0.5, {}});
    return engine::SequencePlayer::make(root, sequences, "test layout");
}

// A level scene as far as the score keeper sees it: the game layer holding the HUD, whose score
// board and layout sequences are real nodes and players.
class Innings : public ::testing::Test {
protected:
    engine::testing::Harness h;
    engine::Ref<GamePlay> game;
    engine::Ref<engine::SequencePlayer> hudSequences;
    InGameUI* hud = nullptr;
    ScoreBoard* board = nullptr;
    ScoreManager* sm = nullptr;
    LevelManager* lm = LevelManager::getInstance();

    void SetUp() override {
        startClean();
        Analytics::shutdown();  // fresh analytics counters
        game = GamePlay::create();
        hud = InGameUI::getInstance();
        game->add(hud, 100);
        hud->gamePlay = game.get();
        hudSequences = player(hud, {"LabelAnimation"});
        hud->animationManager = hudSequences.get();
        board = ScoreBoard::create();
        hud->add(board, 2000);
        hud->scoreBoard = board;
        board->setAnimationManager(player(board, {"Normal", "Runs", "LowBallBalls", "LowBalls"}));
    }
    void TearDown() override {
        ChallengeEngine::isChallengeMode = false;
        ChallengeEngine::getInstance()->mode = 0;
        hud->animationManager = nullptr;
    }

    // What the level scene does when it is built.
    void startLevel(int id) {
        load(id);
        sm = ScoreManager::getInstance();
        CounterManager::getInstance()->initializeAllCounters();
        sm->initScoreWithOutScoreBoard();
        sm->initialiseLevelScore();
        sm->initScore();
        game->isGameOver = false;
    }
    void ball(int length, bool forcedOut = false, bool joker = false, bool forcedSix = false) {
        sm->isForcedOut = forcedOut;
        sm->isJokerBall = joker;
        sm->isForcedSix = forcedSix;
        sm->chainLength = length;
        sm->updateCricketMetaGame(length);
    }
    // Every place of every outcome table draws `id`.
    void forceOutcome(int id) {
        for (auto& table : lm->outcomeTables) table.assign(100, id);
    }
    int counter(COUNTERS_OBJECTIVE c) { return CounterManager::getInstance()->getCounterValue(c); }
    unsigned analytics(Counters k) { return Analytics::sharedAnalytics()->getValue(k); }
};

}  // namespace

// Level 1 of the shipped data, played with a fixed clock and a fixed list of chains.
//
// Expected values come from the model below, not from the game's code: Drand48 is a separate
// implementation of the generator, the bucket limits and outcome counts are copied from
// Resources/LevelData/Constant.plist (this test changes with them), and the rules are applied by
// hand. The bowling power of ball i is 3 + (first draw after srand48(clock)) % 4 with the clock at
// epoch + i - 1 seconds (the level start draws at the epoch, each turn's end one second later).
// Since every power draw reseeds with the level seed 8928, every outcome draw is the first draw
// after srand48(8928): 1490009630, place 30 of the table. So the chains play:
//   ball 1: 3 vs power 5 -> -40 %, bucket 1, place 30 = id 0, "Dot Ball"
//   ball 2: 3 vs 3 -> 0 %, bucket 3, id 1, "1 Run"
//   ball 3: a wicket bomb in the chain: "out" (the draw is still made)
//   ball 4: 8 vs 4 -> 100 %, bucket 6, id 4, "4 Runs"
//   ball 5: 12 vs 3 -> 300 %, bucket 6, "4 Runs": 9 runs beat the target of 8, won with 3 balls left.
TEST_F(Innings, ScriptedInningsOfLevel1MatchesTheDrand48Model) {
    const time_t epoch = 1798675200;
    engine::Clock::shared().useVirtual(epoch);
    startLevel(1);
    ASSERT_EQ(lm->seed, 8928);
    ASSERT_EQ(lm->runsToScore, 8);
    ASSERT_EQ(lm->balls, 8);
    ASSERT_EQ(lm->wickets, 4);

    const int bucketMin[6] = {-100, -25, 0, 25, 50, 100};
    const int bucketMax[6] = {-25, 0, 25, 50, 100, 10000};
    const int counts[6][7] = {{40, 20, 5, 0, 0, 0, 35},  {30, 30, 12, 3, 5, 0, 20},  {20, 30, 20, 5, 12, 3, 10},
                              {10, 25, 22, 8, 20, 8, 7}, {5, 15, 20, 10, 28, 17, 5}, {0, 5, 10, 10, 35, 38, 2}};
    const int values[7] = {0, 1, 2, 3, 4, 6, -1};
    const char* names[7] = {"Dot Ball", "1 Run", "2 Runs", "3 Runs", "4 Runs", "6 Runs", "out"};

    struct Chain {
        int length;
        bool wicketBomb;
    };
    const Chain script[] = {{3, false},  {3, false}, {5, true},  {8, false},
                            {12, false}, {6, false}, {6, false}, {6, false}};
    int runs = 0, wickets = 4, balls = 8;
    std::vector<std::string> labels;
    bool over = false;
    for (int i = 1; i <= 8 && !over; ++i) {
        const Chain& c = script[i - 1];
        int power = 3 + int(Drand48(long(epoch) + i - 1).next() % 4);
        ASSERT_EQ(sm->bowlingPower, power) << "ball " << i;
        int place = int(Drand48(8928).next() % 100);
        float x = (float(c.length) - float(power)) / float(power) * 100.0f;
        int bucket = 0;
        while (!(float(bucketMin[bucket]) <= x && x < float(bucketMax[bucket]))) ++bucket;
        int id = 0;
        for (int seen = counts[bucket][0]; seen <= place; seen += counts[bucket][++id]) {
        }
        int r = c.wicketBomb ? -1 : values[id];
        std::string label = c.wicketBomb ? "out" : names[id];
        if (r < 0)
            wickets += r;
        else
            runs += r;
        balls -= 1;
        over = runs > 8 || wickets <= 0 || balls == 0;

        ball(c.length, c.wicketBomb);
        EXPECT_EQ(sm->outcomeLabel, label) << "ball " << i;
        EXPECT_EQ(sm->outcomeRuns, r) << "ball " << i;
        EXPECT_EQ(sm->runs, runs) << "ball " << i;
        EXPECT_EQ(sm->wicketsLeft, wickets) << "ball " << i;
        EXPECT_EQ(sm->ballsLeft, balls) << "ball " << i;
        EXPECT_EQ(sm->ballsBowled, i);
        EXPECT_EQ(game->isGameOver, over) << "ball " << i;
        labels.push_back(sm->outcomeLabel);
        if (!over) {
            // The turn ends a second later with a new bowling power.
            engine::Clock::shared().useVirtual(epoch + i);
            sm->drawBowlingPower();
        }
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Dot Ball", "1 Run", "out", "4 Runs", "4 Runs"}));
    EXPECT_TRUE(sm->isWon);
    EXPECT_EQ(sm->runsToWin, 0);
    EXPECT_EQ(sm->lastRuns, 4);
    EXPECT_EQ(counter(OBJ_FOURS), 2);
    EXPECT_EQ(counter(OBJ_OUTS), 1);
    EXPECT_EQ(counter(OBJ_WICKETS_LEFT), 3);
    EXPECT_EQ(hudSequences->running(), "LabelAnimation");
}

TEST_F(Innings, OutcomeDrawIsMadeOnEveryBall) {
    startLevel(3);
    srand48(99);
    Drand48 model(99);
    model.next();
    ball(4, /*forcedOut=*/true);
    EXPECT_EQ(sm->outcomeLabel, "out");
    EXPECT_EQ(lrand48(), model.next()) << "exactly one draw for a forced out";
    srand48(99);
    ball(9, false, /*joker=*/true);
    EXPECT_EQ(sm->outcomeRuns, 6);
    Drand48 again(99);
    again.next();
    EXPECT_EQ(lrand48(), again.next()) << "a joker chain of 9 draws only the outcome";
}

TEST_F(Innings, ForcedOutBeatsTheJoker) {
    startLevel(20);
    int wickets = sm->wicketsLeft;
    ball(6, /*forcedOut=*/true, /*joker=*/true, /*forcedSix=*/true);
    EXPECT_EQ(sm->outcomeRuns, -1);
    EXPECT_EQ(sm->outcomeLabel, "out");
    EXPECT_FALSE(sm->isJokerBall);
    EXPECT_EQ(sm->wicketsLeft, wickets - 1);
    EXPECT_EQ(counter(OBJ_JOKER_BALLS), 0);
    EXPECT_EQ(counter(OBJ_JOKER_OUTS), 0);
}

TEST_F(Innings, JokerPathsWithTheTutorialList) {
    startLevel(20);
    sm->wicketsLeft = sm->ballsLeft = 20;
    lm->isTutorialLevel = true;
    lm->jokerTileOutcomes = {-1, 0};

    // First joker ball: the coin flip is the second draw (the first is the outcome's).
    srand48(11);
    Drand48 model(11);
    model.next();
    bool six = model.next() % 2 != 0;
    ball(3, false, true);
    EXPECT_EQ(sm->outcomeRuns, six ? 6 : -1);
    EXPECT_EQ(sm->outcomeLabel, six ? "6 Runs" : "out");
    // Second: forced out, even with two jokers in the chain.
    ball(3, false, true, true);
    EXPECT_EQ(sm->outcomeLabel, "out");
    EXPECT_TRUE(lm->jokerTileOutcomes.empty());

    // Third: the normal rule; a chain of 3 uses the first entry of "JokerPTable" (20 %).
    ASSERT_EQ(lm->jokerPTable.at(0).sixChance, 20);
    for (long seed : {12L, 13L, 14L, 15L}) {
        srand48(seed);
        Drand48 m(seed);
        m.next();
        bool expectSix = m.next() % 100 < 20;
        ball(3, false, true);
        EXPECT_EQ(sm->outcomeRuns, expectSix ? 6 : -1) << "seed " << seed;
    }
    // Two jokers or a chain of 9 and more: always a six.
    ball(3, false, true, true);
    EXPECT_EQ(sm->outcomeLabel, "6 Runs");
    ball(9, false, true);
    EXPECT_EQ(sm->outcomeLabel, "6 Runs");
    EXPECT_EQ(counter(OBJ_JOKER_BALLS), 8);
    EXPECT_EQ(counter(OBJ_JOKER_SIXES) + counter(OBJ_JOKER_OUTS), 8);
}

TEST_F(Innings, WonOnlyAboveTheTargetWithBallsLeftOrNot) {
    struct Case {
        int runsBefore, ballsBefore;
        bool won;
    };
    for (Case c : {Case{14, 1, false}, Case{15, 1, true}, Case{15, 5, true}}) {
        startLevel(4);
        sm->target = 20;
        sm->runs = c.runsBefore;
        sm->ballsLeft = c.ballsBefore;
        unsigned wins = analytics(WIN_MATCHES_IN_SESSIONS), losses = analytics(LOSE_A_MATCH);
        ball(4, false, true, true);  // two jokers: a six
        EXPECT_EQ(sm->isWon, c.won) << c.runsBefore << " + 6";
        EXPECT_TRUE(game->isGameOver);
        EXPECT_EQ(hudSequences->running(), "LabelAnimation");
        EXPECT_EQ(analytics(WIN_MATCHES_IN_SESSIONS), wins + (c.won ? 1 : 0));
        EXPECT_EQ(analytics(LOSE_A_MATCH), losses + (c.won ? 0 : 1));
        EXPECT_EQ(counter(OBJ_SIXES), 1) << "the winning six counts too";
    }
}

TEST_F(Innings, AnOutThatTakesMoreWicketsThanAreLeftEndsTheInnings) {
    startLevel(8);
    lm->bucketValues[6] = BucketOutCome{-2, "out"};
    forceOutcome(6);
    sm->wicketsLeft = 1;
    ball(5);
    EXPECT_EQ(sm->wicketsLeft, -1);
    EXPECT_TRUE(game->isGameOver);
    EXPECT_FALSE(sm->isWon);

    // The same after a wicket bomb's explosion.
    startLevel(8);
    game->isGameOver = false;
    sm->wicketsLeft = 0;
    sm->playOutComeAnimationBasedOnOutCome(-1);
    sm->checkForWinAndLossCondition();
    EXPECT_EQ(sm->wicketsLeft, -1);
    EXPECT_TRUE(game->isGameOver);
    EXPECT_FALSE(sm->isWon);
}

TEST_F(Innings, SettingAChallengeScoreEndsOnlyWithTheBalls) {
    startLevel(9);
    ChallengeEngine::isChallengeMode = true;
    ChallengeEngine::getInstance()->mode = 0;
    sm->runs = 500;
    sm->ballsLeft = 2;
    ball(4, false, true, true);
    EXPECT_FALSE(game->isGameOver) << "runs never win";
    EXPECT_EQ(hudSequences->running(), "") << "no label while setting a score";
    ball(4, false, true, true);
    EXPECT_TRUE(game->isGameOver);
    EXPECT_FALSE(sm->isWon);
}

TEST_F(Innings, LowBallsColourFromThreeBallsLeft) {
    startLevel(10);
    sm->target = 1000;
    sm->ballsLeft = 5;
    ball(4, false, true, true);
    ASSERT_EQ(sm->ballsLeft, 4);
    EXPECT_NE(board->animationManager->running(), "LowBalls");
    ball(4, false, true, true);
    ASSERT_EQ(sm->ballsLeft, 3);
    EXPECT_EQ(board->animationManager->running(), "LowBalls");
}

TEST_F(Innings, FirstAndLastBall) {
    startLevel(11);
    sm->ballsLeft = 2;
    ball(4, true);
    ball(4, false, true, true);
    ConditionManager* c = ConditionManager::getInstance();
    EXPECT_EQ(c->firstBallRuns, -1);
    EXPECT_EQ(c->lastBallRuns, 6);

    startLevel(11);
    sm->ballsLeft = 1;
    ball(4, false, true, true);
    c = ConditionManager::getInstance();
    EXPECT_EQ(c->firstBallRuns, 6);
    EXPECT_EQ(c->lastBallRuns, 6) << "a one-ball innings sets both";
}

TEST_F(Innings, StreaksAndTheLastOutcomeCarryingOver) {
    startLevel(12);
    sm->target = 1000;
    sm->wicketsLeft = sm->ballsLeft = 30;
    sm->lastOutcome = 0;
    auto play = [&](int id) {
        forceOutcome(id);
        ball(3);
    };
    play(4);  // four
    play(5);  // six: ends the four streak, starts nothing
    play(5);  // six
    EXPECT_EQ(counter(OBJ_SIXES_IN_ROW), 1);
    EXPECT_EQ(analytics(SIXES_IN_ROW), 1u);
    EXPECT_EQ(counter(OBJ_FOURS_IN_ROW), 0);
    play(0);  // dot
    play(5);
    play(5);
    EXPECT_EQ(counter(OBJ_SIXES_IN_ROW), 2);
    EXPECT_EQ(analytics(SIXES_IN_ROW), 2u);
    play(0);
    play(6);
    play(6);
    play(6);
    EXPECT_EQ(analytics(WICKETS_IN_ROW), 3u);
    EXPECT_EQ(counter(OBJ_OUTS_IN_ROW), 1);
    // A 5-run ball plays no section and feeds no streak.
    lm->bucketValues[7] = BucketOutCome{5, "5 Runs"};
    play(0);
    play(7);
    EXPECT_EQ(sm->lastOutcome, 5);
    EXPECT_EQ(counter(OBJ_SINGLES_IN_ROW) + counter(OBJ_FOURS_IN_ROW) + counter(OBJ_SIXES_IN_ROW), 0);

    // The last outcome is kept when the next level starts.
    play(5);
    startLevel(13);
    EXPECT_EQ(sm->lastOutcome, 6);
}
