/*
 * Keeps the innings: runs, balls, wickets and the outcome of the ball. For a ball,
 * updateCricketMetaGame turns the chain length and bowling power into a drawn outcome, lets a
 * forced out or a joker replace it, then updates the totals, tests for the end and feeds streaks
 * and the batsman's shot. A wicket bomb takes another path, in which the board calls the single
 * steps itself and in a fixed order. The level manager supplies the starting totals and the
 * outcome tables.
 */
#include "gameplay/ScoreManager.h"

#include <stdlib.h>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Scope.h"
#include "gameplay/BallRules.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/CounterManager.h"
#include "gameplay/InningsRules.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelScreens.h"
#include "gameplay/LevelState.h"
#include "gameplay/StreakRules.h"
#include "platform/Analytics.h"
#include "platform/PlayMode.h"

using namespace CountersObjective;

namespace {

const engine::Color3 kLowBallsColour{221, 100, 0};

void addCounter(COUNTERS_OBJECTIVE c) { CounterManager::getInstance()->incrementCounter(c); }
void checkObjectives() { ConditionManager::getInstance()->checkAllTheTasks(); }
void addAnalytics(Counters k, int n) { Analytics::sharedAnalytics()->addValue(k, uint16_t(n)); }

}  // namespace

ScoreManager* ScoreManager::getInstance() {
    static engine::ScopedInstance<ScoreManager> slot(engine::Scope::Launch, [] { return new ScoreManager(); });
    return slot.get();
}

ScoreManager::ScoreManager() {
    LevelManager* level = LevelManager::getInstance();
    wicketsLeft = level->wickets;
    target = level->runsToScore;
    ballsLeft = level->balls;
    drawBowlingPower();
}

void ScoreManager::drawBowlingPower() {
    LevelManager* level = LevelManager::getInstance();
    // The clock seeds this one draw, so the power does not follow the level's seed. Seeding again
    // afterwards puts the shared generator back on the level's repeatable sequence; without it,
    // later spawns and joker draws would depend on the clock.
    srand48(long(engine::Clock::shared().wallTime()));
    long x = lrand48();
    srand48(level->seed);
    bowlingPower = bowlingPowerFromDraw(level->bowlingPowerRange[0], level->bowlingPowerRange[1], x);
}

void ScoreManager::initScoreWithOutScoreBoard() {
    LevelManager* level = LevelManager::getInstance();
    ballsBowled = 0;
    runs = 0;
    wicketsLeft = level->wickets;
    target = level->runsToScore;
    ballsLeft = level->balls;
    isForcedOut = isJokerBall = isForcedSix = false;
}

void ScoreManager::initialiseLevelScore() {
    LevelScreens* hud = LevelScreens::current();
    hud->setScore(0);
    hud->setTarget(target);
    hud->setBallsLeft(ballsLeft);
    hud->setWickets(wicketsLeft);
    hud->setTarget(target + 1);
    hud->setBattingPower(0);
    hud->setBowlingPower(bowlingPower);
    isForcedOut = isJokerBall = isForcedSix = false;
}

void ScoreManager::initScore() {
    initScoreWithOutScoreBoard();
    LevelScreens* hud = LevelScreens::current();
    int mode = PlayMode::challengeKind;
    // Without a challenge, or with kind 3, the score field starts at target + 1, so a target of 30
    // shows 31. Kinds 0, 1, 2 and 4 show the runs, which are 0 here, and another kind leaves the
    // field alone.
    if (!PlayMode::challenge || mode == 3)
        hud->setScore(target + 1);
    else if (mode == 0 || mode == 1 || mode == 2 || mode == 4)
        hud->setScore(runs);
    hud->setBallsLeft(ballsLeft);
    hud->setWickets(wicketsLeft);
    isWon = false;
    drawBowlingPower();
}

void ScoreManager::setOutCome(int r, const std::string& label) {
    outcomeRuns = r;
    outcomeLabel = label;
}

void ScoreManager::drawOutcome(int length) {
    LevelManager* level = LevelManager::getInstance();
    int bucket = findBucket(level->buckets, ballPercentage(length, bowlingPower));
    // The draw is made on every ball, also when a rule below replaces its result.
    outcomeId = level->getOutComeForAParticularBucket(bucket);
    // A negative id means that no bucket matched. It must not reach getBucketOutCome, so the ball
    // becomes a dot ball here.
    if (outcomeId < 0) {
        engine::warn("error: chain of %d against bowling power %d falls in no bucket; a dot ball", length,
                     bowlingPower);
        setOutCome(0, "");
        return;
    }
    BucketOutCome o = level->getBucketOutCome(outcomeId);
    setOutCome(o.Value, o.Name);
}

void ScoreManager::applyJokerRule() {
    LevelManager* level = LevelManager::getInstance();
    bool six = false;
    // A tutorial's scripted outcomes come first and are used up one per joker ball: a list of 1,
    // 0, -1 gives a six, an out and a coin flip. Once it is empty, the ordinary rules below apply.
    if (level->isTutorialLevel && !level->jokerTileOutcomes.empty()) {
        int forced = level->jokerTileOutcomes.front();
        level->jokerTileOutcomes.erase(level->jokerTileOutcomes.begin());
        if (forced == -1) forced = int(lrand48() % 2);  // a coin flip
        six = forced != 0;
    } else if (jokerSixWithoutDraw(isForcedSix, chainLength)) {
        six = true;
    } else {
        // The remainder runs from 0 to 99, so a chance of 30 gives a six for 0 to 29; 0 never does
        // and 100 always does.
        six = lrand48() % 100 < jokerSixChance(level->jokerPTable, chainLength);
    }
    if (six)
        setOutCome(6, "6 Runs");
    else
        setOutCome(-1, "out");
    addCounter(OBJ_JOKER_BALLS);
    addCounter(six ? OBJ_JOKER_SIXES : OBJ_JOKER_OUTS);
}

int ScoreManager::updateCricketMetaGame(int length) {
    drawOutcome(length);
    // A forced out beats a joker: clearing isJokerBall skips applyJokerRule, so the joker counters
    // do not move either.
    if (isForcedOut) {
        setOutCome(-1, "out");
        isJokerBall = false;
    }
    if (isJokerBall) applyJokerRule();

    if (outcomeRuns < 0) {
        // An out is stored as -1, so adding it takes one wicket off: 3 becomes 2.
        wicketsLeft += outcomeRuns;
    } else {
        lastRuns = outcomeRuns;
        runs += outcomeRuns;
    }
    ballsBowled += 1;
    ballsLeft -= 1;

    ConditionManager* conditions = ConditionManager::getInstance();
    if (ballsBowled == 1) conditions->firstBallRuns = outcomeRuns;
    if (ballsLeft == 0) conditions->lastBallRuns = outcomeRuns;

    runsToWin = runsToWinFor(runs, target);

    LevelScreens* hud = LevelScreens::current();
    // Judged after runs, wickets and balls are updated, so this ball's own result counts.
    InningsEnd end =
        inningsEndAfterBall(PlayMode::challenge, PlayMode::challengeKind, runs, target, wicketsLeft, ballsLeft);
    if (end == InningsEnd::Continues) {
        hud->setOutComeLabel(outcomeLabel);
        hud->playAnimation("LabelAnimation");
    } else if (end == InningsEnd::Won || end == InningsEnd::Lost) {
        endInnings(end == InningsEnd::Won, hud);
    }

    if (showsLowBallsColour(ballsLeft)) hud->setColorForBallsLeft(kLowBallsColour);
    if (outcomeRuns > 0) addAnalytics(RUNS_IN_TOTAL_SESSIONS, outcomeRuns);

    int r = outcomeRuns;
    feedStreaks(r);
    playShot(r, end == InningsEnd::Won);
    return 1;
}

void ScoreManager::endInnings(bool won, LevelScreens* hud) {
    hud->setOutComeLabel(won ? "Won" : "Lost");
    hud->playAnimation("LabelAnimation");
    LevelState::current()->isGameOver = true;
    isWon = won;
    addAnalytics(won ? WIN_MATCHES_IN_SESSIONS : LOSE_A_MATCH, 1);
}

void ScoreManager::feedStreaks(int r) {
    StreakStep step = streakStep(r, lastOutcome);
    CounterManager* counters = CounterManager::getInstance();
    // A change either adds to the counter or replaces it: from 4, a value of 1 gives 5 with add
    // and 1 without.
    for (const StreakChange& c : step.changes) {
        if (c.kind == StreakChange::Objective) {
            auto id = COUNTERS_OBJECTIVE(c.counter);
            counters->updateCounter(id, c.add ? counters->getCounterValue(id) + c.value : c.value);
        } else if (c.add) {
            addAnalytics(Counters(c.counter), c.value);
        } else {
            Analytics::sharedAnalytics()->setValue(Counters(c.counter), uint16_t(c.value));
        }
    }
    if (step.checkObjectives) checkObjectives();
    // Stored last, because streakStep needs the previous ball's result. An out by wicket bomb does
    // not pass here and leaves lastOutcome as it was.
    lastOutcome = r;
}

void ScoreManager::playShot(int r, bool wonBall) {
    playBatsman(batsmanSection(r, wonBall, isJokerBall, chainLength));
    if (wonBall) {
        if (r == 4) addCounter(OBJ_FOURS);
        if (r == 6) addCounter(OBJ_SIXES);
        checkObjectives();
        return;
    }
    if (r < 0) {
        countWicketLost();
        addAnalytics(WICKETS_OUT_TOTAL_SESSIONS, 1);
        return;
    }
    if (r == 4) {
        addCounter(OBJ_FOURS);
        addAnalytics(FOURS_HIT, 1);
    } else if (r == 6) {
        addCounter(OBJ_SIXES);
        addAnalytics(SIXES_HIT, 1);
    }
    if (r <= 6) checkObjectives();
}

// Expects wicketsLeft to be reduced already, by updateCricketMetaGame for a ball or by
// playOutComeAnimationBasedOnOutCome for a wicket bomb.
void ScoreManager::countWicketLost() {
    addCounter(OBJ_OUTS);
    CounterManager::getInstance()->updateCounter(OBJ_WICKETS_LEFT, wicketsLeft);
}

void ScoreManager::playBatsman(const std::string& section) {
    if (section.empty()) return;
    LevelScreens::current()->playBatsmanShot(section);
}

void ScoreManager::checkForWinAndLossCondition() {
    InningsEnd end =
        inningsEndAfterWicketBomb(PlayMode::challenge, PlayMode::challengeKind, runs, target, wicketsLeft, ballsLeft);
    if (end != InningsEnd::Won && end != InningsEnd::Lost) return;
    LevelState::current()->isGameOver = true;
    isWon = end == InningsEnd::Won;
    addAnalytics(isWon ? WIN_MATCHES_IN_SESSIONS : LOSE_A_MATCH, 1);
}

// Does more than animate: an out of -1 also takes a wicket and a ball, so 3 wickets and 10 balls
// become 2 and 9. Other results add no runs, and 0 or 5 plays nothing.
void ScoreManager::playOutComeAnimationBasedOnOutCome(int r) {
    if (r < 0) {
        wicketsLeft += r;
        ballsLeft -= 1;
        playBatsman("Bowled");
    } else if (r >= 1 && r <= 3) {
        playBatsman("Std");
    } else if (r == 4) {
        playBatsman("Latecut");
    } else if (r == 6) {
        playBatsman("Sixer");
    }
}

void ScoreManager::triggerScoreAnimation() {
    LevelScreens::current()->setOutComeAnimation(outcomeRuns < 0 ? 0 : outcomeRuns, isJokerBall);
}
