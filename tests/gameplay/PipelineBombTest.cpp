// Wicket bombs in a move: the count after the turn spawn, the explosion and its out, the refill
// and extra turn it costs, and the game-over flow an explosion's out starts.
#include <gtest/gtest.h>

#include "PipelineFixture.h"
#include "challenges/ChallengeEngine.h"
#include "gameplay/ConditionInfo.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/CounterManager.h"
#include "platform/Analytics.h"

using boardtest::BoardScene;
using engine::testing::Harness;
using pipelinetest::Move;

namespace {

// After the ball step (30), the count at 174 finds the bombs at 1; each bomb's steps take
// 1.0 + 0.5 + 0.8 + 0.5 s to the out (168 frames) and 0.3 s more to the removal.
constexpr int kCount = 174;
constexpr int kOut = kCount + 168;
constexpr int kRemoval = kOut + 18;

int counter(CountersObjective::COUNTERS_OBJECTIVE c) { return CounterManager::getInstance()->getCounterValue(c); }

// An objective added to the level's (the objectives own it).
ConditionInfo* addObjective(const char* text, int counterId, int compareType, int value) {
    auto* c = new ConditionInfo();
    c->text = text;
    c->counterId = counterId;
    c->compareType = compareType;
    c->value = value;
    ConditionManager::getInstance()->addCondition(c);
    return c;
}

}  // namespace

TEST(PipelineBombTest, TwoBombsTogetherCostOneWicketAndOneBallAndOneMoreTurn) {
    Harness h;
    pipelinetest::pinnedLevel(pipelinetest::redChainBoard("B      B"), 1);
    BoardScene s(h);
    Move m(h, s);
    m.settle();
    engine::Ref<Gem> left(s.tile(7, 0));
    engine::Ref<Gem> right(s.tile(7, 7));
    ScoreManager* score = ScoreManager::getInstance();
    m.playRedChain();
    m.stepTo(31);
    const int balls = score->ballsLeft;
    const int wickets = score->wicketsLeft;

    m.stepTo(kCount);
    EXPECT_TRUE(s.board->wicketBombExploded);
    EXPECT_EQ(s.board->explodingWicketBombs->count(), 2u);
    EXPECT_EQ(s.tile(7, 0), nullptr);  // the cells are free at once
    EXPECT_EQ(s.tile(7, 7), nullptr);
    EXPECT_EQ(counter(CountersObjective::OBJ_WICKET_BOMBS_EXPLODED), 2);
    m.stepTo(kOut - 1);
    EXPECT_EQ(score->ballsLeft, balls);
    EXPECT_EQ(counter(CountersObjective::OBJ_WICKET_BOMBS_DESTROYED), 2);
    m.stepTo(kOut);
    EXPECT_EQ(score->ballsLeft, balls - 1);
    EXPECT_EQ(score->wicketsLeft, wickets - 1);
    EXPECT_EQ(score->outcomeLabel, "out");
    m.stepTo(kRemoval - 1);
    EXPECT_NE(left->parent(), nullptr);
    m.stepTo(kRemoval);
    EXPECT_EQ(left->parent(), nullptr);
    EXPECT_EQ(right->parent(), nullptr);
    // the refill's first new tile, (0, 0), lands 0.8 s later; 0.1 s after it the follow-up
    // and 0.1 s after that the extra turn
    EXPECT_EQ(m.frameWhen([&] { return s.board->turnCount == 2; }), kRemoval + 48 + 6 + 6);
    EXPECT_EQ(m.frameWhen([&] { return s.board->isReady(); }), kRemoval + 60 + 12 + 21);
    EXPECT_EQ(score->ballsLeft, balls - 1);
    EXPECT_EQ(score->wicketsLeft, wickets - 1);
    EXPECT_EQ(s.board->gameOverFlowsStarted, 0);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c) EXPECT_NE(s.tile(r, c), nullptr) << r << "," << c;
}

// After a ball with a joker in the chain the last bomb holds 0.8 s longer before it goes.
TEST(PipelineBombTest, JokerBallHoldsTheOut0_8sLonger) {
    Harness h;
    pipelinetest::pinnedLevel({"", "", "", "rJr", "", "", "", "       B"}, 1);
    BoardScene s(h);
    Move m(h, s);
    m.settle();
    ScoreManager* score = ScoreManager::getInstance();
    m.playRedChain();
    m.stepTo(31);
    EXPECT_TRUE(score->isJokerBall);
    const int balls = score->ballsLeft;
    m.stepTo(kOut + 47);
    EXPECT_EQ(score->ballsLeft, balls);
    m.stepTo(kOut + 48);
    EXPECT_EQ(score->ballsLeft, balls - 1);
    EXPECT_FALSE(score->isJokerBall);
}

TEST(PipelineBombTest, OutOfAnExplosionThatEndsTheInningsStartsTheFlow2_75sLater) {
    Harness h;
    pipelinetest::pinnedLevel(pipelinetest::redChainBoard("       B"), 1);
    LevelManager::getInstance()->balls = 2;  // the explosion takes the last ball
    BoardScene s(h);
    Move m(h, s);
    m.settle();
    m.playRedChain();
    m.stepTo(kOut);
    EXPECT_TRUE(s.game->isGameOver);
    EXPECT_EQ(ScoreManager::getInstance()->ballsLeft, 0);
    m.stepTo(kOut + 164);
    EXPECT_EQ(s.board->gameOverFlowsStarted, 0);
    m.stepTo(kOut + 165);
    EXPECT_EQ(s.board->gameOverFlowsStarted, 1);
    EXPECT_EQ(s.board->lastGameOverFlow, "startGameOverFlow");
}

// The explosion ends the innings; the extra turn it costs counts the other bomb down to its
// explosion, which still plays but takes no ball or wicket, counts no second loss and starts no
// second flow.
TEST(PipelineBombTest, OneInningsEndsOnce) {
    Harness h;
    pipelinetest::pinnedLevel(pipelinetest::redChainBoard("B      B"), 1);
    LevelManager::getInstance()->balls = 2;
    BoardScene s(h);
    Move m(h, s);
    m.settle();
    pipelinetest::bombAt(s, 7, 7)->turnsLeft = 2;
    engine::Ref<Gem> second(s.tile(7, 7));
    ScoreManager* score = ScoreManager::getInstance();
    const unsigned losses = Analytics::sharedAnalytics()->getValue(LOSE_A_MATCH);
    m.playRedChain();
    m.stepTo(kOut);
    ASSERT_TRUE(s.game->isGameOver);
    const int wickets = score->wicketsLeft;
    EXPECT_EQ(score->ballsLeft, 0);
    EXPECT_EQ(Analytics::sharedAnalytics()->getValue(LOSE_A_MATCH), losses + 1);

    // the extra turn's count explodes the second bomb; its steps run to the end
    EXPECT_GT(m.frameWhen([&] { return counter(CountersObjective::OBJ_WICKET_BOMBS_EXPLODED) == 2; }), kRemoval);
    EXPECT_TRUE(m.frameWhen([&] { return second->parent() == nullptr; }) > 0);
    EXPECT_TRUE(m.frameWhen([&] { return s.board->isReady(); }) > 0);
    h.advance(5);
    EXPECT_EQ(s.board->turnCount, 3);
    EXPECT_EQ(score->ballsLeft, 0);
    EXPECT_EQ(score->wicketsLeft, wickets);
    EXPECT_EQ(Analytics::sharedAnalytics()->getValue(LOSE_A_MATCH), losses + 1);
    EXPECT_EQ(s.board->gameOverFlowsStarted, 1);
}

TEST(PipelineBombTest, BombCountsDownOnceATurnAndSpawnedBombsStartOneHigher) {
    Harness h;
    pipelinetest::pinnedLevel(pipelinetest::redChainBoard("       B"), 3);
    LevelManager* lm = LevelManager::getInstance();
    lm->wicketBombTurnsToSpawn = 1;
    lm->wicketBombChanceToSpawn = 100;
    BoardScene s(h);
    Move m(h, s);
    m.settle();
    WicketBomb* laid = pipelinetest::bombAt(s, 7, 7);
    m.playRedChain();
    m.stepTo(kCount - 1);
    EXPECT_EQ(laid->turnsLeft, 3);
    // the spawned bomb was made with 3 + 1 and shows 3 after this turn's count
    int spawned = 0;
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (auto* b = pipelinetest::bombAt(s, r, c); b && b != laid) {
                ++spawned;
                EXPECT_EQ(b->turnsLeft, 4);
            }
    EXPECT_EQ(spawned, 1);
    m.stepTo(kCount);
    EXPECT_EQ(laid->turnsLeft, 2);
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            if (auto* b = pipelinetest::bombAt(s, r, c); b && b != laid) {
                EXPECT_EQ(b->turnsLeft, 3);
                EXPECT_EQ(b->turnsLabel->text(), "3");
            }
}

// The wicket an explosion takes is a wicket lost for the objectives, as an out of the outcome
// tables is: the outs counter counts it and an objective of fewer outs stops being met.
TEST(PipelineBombTest, ExplosionsWicketCountsForTheOutsObjective) {
    Harness h;
    pipelinetest::pinnedLevel(pipelinetest::redChainBoard("       B"), 1);
    BoardScene s(h);
    Move m(h, s);
    m.settle();
    for (auto& table : LevelManager::getInstance()->outcomeTables) table.assign(100, 0);  // dot balls
    ConditionInfo* noOut = addObjective("Lose fewer than 1 wickets", CountersObjective::OBJ_OUTS, 1, 1);
    ScoreManager* score = ScoreManager::getInstance();
    m.playRedChain();
    m.stepTo(kOut - 1);
    EXPECT_EQ(counter(CountersObjective::OBJ_OUTS), 0);
    EXPECT_TRUE(noOut->isDone);
    const int wickets = score->wicketsLeft;
    m.stepTo(kOut);
    EXPECT_EQ(score->wicketsLeft, wickets - 1);
    EXPECT_EQ(counter(CountersObjective::OBJ_OUTS), 1);
    EXPECT_EQ(counter(CountersObjective::OBJ_WICKETS_LEFT), wickets - 1);
    EXPECT_FALSE(noOut->isDone);
}

// In a challenge game that sets a score no number of runs ends the innings, after an explosion
// as after a ball.
TEST(PipelineBombTest, ExplosionDoesNotEndAChallengeInningsThatSetsAScore) {
    for (int mode : {0, 1, 2, 4}) {
        Harness h;
        pipelinetest::pinnedLevel(pipelinetest::redChainBoard("       B"), 1);
        ChallengeEngine::isChallengeMode = true;
        ChallengeEngine::getInstance()->mode = mode;
        BoardScene s(h);
        Move m(h, s);
        m.settle();
        ScoreManager* score = ScoreManager::getInstance();
        m.playRedChain();
        m.stepTo(31);
        ASSERT_FALSE(s.game->isGameOver);
        score->runs = score->target + 50;  // far past the level's target
        m.stepTo(kOut);
        EXPECT_EQ(score->outcomeLabel, "out");
        EXPECT_FALSE(s.game->isGameOver) << "mode " << mode;
        EXPECT_EQ(m.frameWhen([&] { return s.board->isReady(); }) > 0, true);
        EXPECT_EQ(s.board->gameOverFlowsStarted, 0);
        ChallengeEngine::isChallengeMode = false;
        ChallengeEngine::getInstance()->mode = 0;
    }
}

// A blocker blasted by the last ball's cleaner meets its objective before the game-over flow
// starts: the counter's change checks the objectives.
TEST(PipelineBombTest, BlockerBlastedOnTheLastBallMeetsItsObjective) {
    Harness h;
    pipelinetest::pinnedLevel({"", "", " K", "rSr"});
    LevelManager* lm = LevelManager::getInstance();
    lm->blockerHitsToDestroy = 1;
    lm->balls = 1;
    BoardScene s(h);
    Move m(h, s);
    m.settle();
    ConditionInfo* blockers =
        addObjective("Destroy more than 0 blockers", CountersObjective::OBJ_BLOCKERS_DESTROYED, 2, 0);
    m.playRedChain();
    ASSERT_GT(m.frameWhen([&] { return s.board->gameOverFlowsStarted == 1; }), 0);
    EXPECT_EQ(counter(CountersObjective::OBJ_BLOCKERS_DESTROYED), 1);
    EXPECT_TRUE(blockers->isDone);
}
