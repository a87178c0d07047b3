// The game-over flows of the board. The level's flow counts and saves everything at once, then
// builds one sequence of waits and steps on the board that shows the result screen's panels;
// every step carries its value by value and finds the result screen through the level's
// screens when it runs, so leaving the level in the middle drops the rest with the board.
// The three challenge flows hand the finished game to the challenges (ChallengeGameOver), which
// send it and answer the pop-up they put on the HUD; the board brings it in a second later.
#include <climits>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Weak.h"
#include "gameplay/ChallengeGameOver.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelFileStarter.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelMapFlags.h"
#include "gameplay/PowerUpManager.h"
#include "gameplay/ProgressRules.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/ResultScreen.h"
#include "gameplay/ScoreManager.h"
#include "platform/Analytics.h"
#include "platform/Inventory.h"
#include "platform/LeanPlumVariable.h"
#include "platform/Ostrel.h"

namespace {

constexpr const char* kStarSound = "Sound/ui_sounds/ui_stars_stick.wav";
constexpr const char* kSwipeSound = "Sound/ui_sounds/ui_powerupmenu_swipe.wav";
constexpr const char* kLoseSound = "Sound/sfx_lose_sound.wav";
constexpr const char* kWinMusic = "Sound/ost_mainmenu_theme_loop.ogg";

// The win steps of the result screen's sequence.
enum WinSequenceStep {
    // These values are labels for the switch in playSuccesiveWonAnimation, not the order of play:
    // after the stars, buildWinSequence queues 6, 10, 4 and 5 in that order. A value without a
    // case there is logged and shows nothing, so a new step needs both an entry here and a case
    // there.
    STEP_STAR = 2,
    STEP_REWARD_IN = 4,
    STEP_BUTTONS_IN = 5,
    STEP_STARS_IDLE = 6,
    STEP_MENUS_OFF = 7,
    STEP_MENUS_ON = 8,
    STEP_OBJECTIVES_OUT = 10
};

// The flow calls this before its own checks, so a flow that returns early still counts as started.
// The flag set here is also read by interrupted() when it decides whether going to the background
// pauses the level.
void recordStart(PuzzleLayer* board, const char* name) {
    board->isGameOverStarted = true;
    board->gameOverFlowsStarted += 1;
    board->lastGameOverFlow = name;
}

// With Inventory::isS2 set the effects stay silent. The music calls in the two builders do not
// come through here and play regardless.
void playEffect(const char* file) {
    if (!Inventory::isS2) engine::Audio::shared().playEffect(file);
}

std::string num(int v) { return std::to_string(v); }

// Null is accepted, so a panel without one of its nodes simply leaves that part out instead of
// stopping the flow.
void show(engine::Node* n, bool on) {
    if (n) n->setVisible(on);
}

void setText(engine::Label* label, const std::string& text) {
    if (label) label->setText(text);
}

// Entry i of the level's objectives and of their stored stars; null when the level data has
// fewer (a missing objective is not met and keeps no star).
ConditionInfo* objective(ConditionManager* cm, int i) {
    return i >= 0 && size_t(i) < cm->conditions.size() ? cm->conditions[size_t(i)] : nullptr;
}
// This reads the stored list, not the isKept flag of ConditionInfo that buildWinSequence sets. The
// two lists have their own lengths, hence the separate range check.
bool isKeptStar(ConditionManager* cm, int i) {
    return i >= 0 && size_t(i) < cm->taskStatus.size() && cm->taskStatus[size_t(i)].isKept != 0;
}

// Areas count from 1 and the list from 0, so area 3 reads entry 2, and area 0 gives -1 and no
// value. The empty answer travels on in ProgressInput, which keeps "no entry for this area" apart
// from "0 stars needed".
std::optional<int> starsToUnlock(const LevelFileStarter* lfs, int area) {
    const int i = area - 1;
    if (i < 0 || size_t(i) >= lfs->m_StarsToUnlock.size()) return std::nullopt;
    return lfs->m_StarsToUnlock[size_t(i)];
}

// Wins and losses both pass through here, before the result is looked at. The match count rises
// each time, the first-time events are held back by stored flags, and the power-up uses are
// reported for the level just finished.
void countGameOver(int level) {
    engine::Settings& st = engine::Settings::shared();
    const int matches = st.intOf("matchID", 0);
    st.setInt("matchID", matches < INT_MAX ? matches + 1 : matches);  // stored counts stop at the top
    LeanPlumVariable::logOnLeanPlum("Matches_Played");
    // The flag is stored and flushed before the event is sent, so later game overs find 1 and skip
    // the event.
    if (st.intOf("GameEnd", 0) == 0) {
        st.setInt("GameEnd", 1);
        st.flush();
        LeanPlumVariable::logOnLeanPlum("Game_end");
    }
    struct TutorialEnd {
        int id;
        const char* key;
        const char* event;
    };
    const int tutorial = LevelManager::getInstance()->tutorialId;
    for (const TutorialEnd& t :
         {TutorialEnd{1, "tut1end", "Tutorial_1_End"}, TutorialEnd{2, "tut2end", "Tutorial_2_End"},
          TutorialEnd{4, "tut4end", "Tutorial_4_End"}}) {
        // A key that was never written reads as -1, and writing 0 marks the event as sent.
        // Finishing tutorial 1 a second time reads 0 and sends nothing.
        if (tutorial == t.id && st.intOf(t.key, -1) == -1) {
            st.setInt(t.key, 0);
            LeanPlumVariable::logOnLeanPlum(t.event);
        }
    }
    if (!Ostrel::qorid.empty()) {
        // This is a reference to the shared map, so the clear() after the loop empties the real
        // counts and not a copy.
        std::map<int, int>& uses = GameSharedData::getSharedInstance()->powerUpUseCounts;
        const std::string sess = num(st.intOf("sessID", 0));
        // Each of the twelve item numbers gets its own entry, used or not: with only item 3 used
        // twice, item 3 reports 2 and the other eleven report 0. Looking up with find() avoids
        // adding entries for unused items.
        for (int item = 1; item <= 12; ++item) {
            auto it = uses.find(item);
            Ostrel::logCounter("powerup_sink", Ostrel::qorid, sess, num(item), num(level),
                               num(it == uses.end() ? 0 : it->second));
        }
        uses.clear();
    }
}

// Writes what the progress rule answered.
void storeProgress(const ProgressOutcome& o) {
    // Only the fields the rule filled in are written; the others keep their stored value. The
    // tests on the optional fields ask whether a value is present, not what it is, so an edge
    // counter of 0 or an atEdge of false is still written. The progress number itself is stored by
    // buildWinSequence, which also flushes.
    engine::Settings& st = engine::Settings::shared();
    if (o.step == ProgressStep::ReplayAfterEdge) engine::log("Replay is clicked so dont do anything");
    if (o.step == ProgressStep::StarsShort)
        engine::log("Stars are not completed so unlock all stars to unlock new area");
    if (o.countAreaUnlock) Analytics::sharedAnalytics()->addValue(UNLOCK_NEW_AREA, 1);
    if (o.edgeCounter) st.setInt("CurrentProgressEdgeCounter", *o.edgeCounter);
    if (o.preGameScreenToOpen) st.setInt("PreGameScreenToOpen", *o.preGameScreenToOpen);
    if (o.atEdge) st.setBool("CurrenProgressAtEdge", *o.atEdge);
    if (o.lastLevelPlayed) st.setBool("lastLevelPlayed", true);
    if (o.hidePreGameScreen) LevelMapFlags::showPreGameScreen = false;
}

// The loss panel: the runs still needed, and the balls left or, with none, the wickets left.
void fillLossPanel(ResultScreen* screen) {
    // The caption and the number beside it must change together. With 12 balls left the panel
    // reads BALLS and 12; with 0 balls and 3 wickets left it reads WKTS and 3.
    ScoreManager* sm = ScoreManager::getInstance();
    setText(screen->leftText.get(), num(sm->runsToWin));
    if (sm->ballsLeft != 0) {
        setText(screen->m_ballsText.get(), "BALLS");
        setText(screen->rightText.get(), num(sm->ballsLeft));
    } else {
        setText(screen->m_ballsText.get(), "WKTS");
        setText(screen->rightText.get(), num(sm->wicketsLeft));
    }
}

// The win panel: the runs scored against the runs the level asked for, as the level start
// pop-up and the score board showed them ("To win": one more than the level's target).
void fillWinPanel(ResultScreen* screen) {
    const ScoreManager* sm = ScoreManager::getInstance();
    // With a target of 29 and 30 runs scored this reads "30 runs scored, 30 to win". Exactly one
    // run drops the plural.
    setText(screen->runsText.get(),
            num(sm->runs) + (sm->runs == 1 ? " run" : " runs") + " scored, " + num(sm->target + 1) + " to win");
}

}  // namespace

void PuzzleLayer::startGameOverFlow() {
    recordStart(this, "startGameOverFlow");
    engine::log("++PuzzleLayer::startGameOverFlow");
    // A result screen that is already up means the flow has run, so a second call returns before
    // anything is counted, saved or queued again.
    if (!hud || hud->resultScreen()) {
        engine::log("--PuzzleLayer::startGameOverFlow");
        return;
    }
    ResultScreen* screen = hud->loadResultScreen();
    // Nothing has been stored yet at this point, so a screen that fails to load leaves the counts,
    // the inventory and the life untouched.
    if (!screen) {
        engine::log("--PuzzleLayer::startGameOverFlow");
        return;
    }
    LevelManager* lm = LevelManager::getInstance();
    const int level = lm->currentLevel;
    countGameOver(level);
    hud->addToHud(screen, 2050);
    engine::log("++Save the inventory");
    Inventory::save();
    engine::log("--Save the inventory");
    hud->setPauseButtonEnabled(false);
    hud->setButtonsEnabled(false);

    // One of the two builders fills this list and the whole list becomes a single sequence on the
    // board. The builders do their counting and saving while they run; what they queue is mostly
    // display.
    std::vector<engine::Action*> actions;
    if (ScoreManager::getInstance()->isWon)
        buildWinSequence(screen, level, actions);
    else
        buildLossSequence(screen, level, actions);
    if (!actions.empty()) run(engine::Action::chain(actions));
    engine::log("--PuzzleLayer::startGameOverFlow");
}

// The life is taken and the events are logged during this call. Only the animation and the switch
// to the post-game state wait 0.75 s in the sequence.
void PuzzleLayer::buildLossSequence(ResultScreen* screen, int level, std::vector<engine::Action*>& actions) {
    engine::Settings& st = engine::Settings::shared();
    if (!Ostrel::qorid.empty()) Ostrel::logCounter("game_level", Ostrel::qorid, num(level), "lose", "0");
    engine::log("++Start the game over music--");
    engine::Audio::shared().stopMusic();
    playEffect(kLoseSound);
    engine::log("--Start the game over music--");
    LeanPlumVariable::logOnLeanPlum("PostGame_Lose", double(level));
    // The loss panel shows what was still needed from the first frame it is on screen.
    fillLossPanel(screen);
    show(screen->node1.get(), true);
    show(screen->node2.get(), false);
    actions.push_back(engine::Action::wait(0.75f));
    actions.push_back(engine::Action::call(this, [this] { playGameEndAnimation(1); }));
    actions.push_back(engine::Action::call(this, [this] { setPostGameOver(); }));
    engine::log("++Consume life");
    // The life goes now and not in a queued step, so leaving the level during the wait does not
    // keep it. At 0 lives nothing is consumed.
    if (LeanPlumVariable::getLifes() > 0) LeanPlumVariable::consumeLife();
    Ostrel::logCounter("ticket_sink", Ostrel::qorid, num(st.intOf("sessID", 0)), num(level));
    engine::log("--Consume life");
}

// There are four outcomes: the reward was already taken, there is none here but a later level has
// one, the entry is unknown, or the reward is given. Only the last one changes the stored state,
// and that state is checked first so a replayed level does not give its reward again.
void PuzzleLayer::grantReward(ResultScreen* screen, int level) {
    LevelFileStarter* lfs = LevelFileStarter::getInstance();
    if (lfs->getStateForReward(level)) {
        show(screen->rewardDoneNode.get(), true);
        show(screen->rewardNode.get(), false);
        show(screen->nextRewardNode.get(), false);
        return;
    }
    // Reward entries count from 0 while levels count from 1, so level 7 reads entry 6. The reward
    // state above and below is kept under the level number itself.
    const rewardData r = lfs->getRewarData(level - 1);
    const bool tickets = r.Rewardtype == Inventory::ITEM_TICKETS;
    // Type 0 ends here only when the entry names a next level. With NextLevel 0 it goes on to the
    // item test below.
    if (r.Rewardtype == 0 && r.NextLevel > 0) {
        screen->setNoReward(r.NextLevel);
        return;
    }
    // Tickets are tested apart, so they pass whatever isItem answers for their number.
    if (!tickets && !Inventory::isItem(r.Rewardtype)) {
        // No reward the game knows (or no entry for the level): the panel shows none.
        engine::log("No reward data for level %d", level);
        show(screen->rewardNode.get(), false);
        show(screen->nextRewardNode.get(), false);
        show(screen->rewardDoneNode.get(), false);
        return;
    }
    screen->setRewardType(tickets ? ResultScreen::REWARD_TICKETS : ResultScreen::REWARD_CARD,
                          Inventory::Items(r.Rewardtype), r.Quantity);
    lfs->setStateForRewardData(level, '1');
    Ostrel::logCounter("powerup_source", Ostrel::qorid, num(engine::Settings::shared().intOf("sessID", 0)),
                       num(r.Rewardtype), "free", num(r.Quantity));
}

// The order matters: the reward, the won objective, the progress and the stars are all stored
// before the first animation runs, and the queue then replays the result for the player. The queue
// ends in one of three ways: with power-up cards, with the rating pop-up, or with the buttons
// alone.
void PuzzleLayer::buildWinSequence(ResultScreen* screen, int level, std::vector<engine::Action*>& actions) {
    engine::Settings& st = engine::Settings::shared();
    engine::log("++Start the game over music--");
    engine::Audio::shared().stopMusic();
    engine::Audio::shared().playMusic(kWinMusic, true);
    engine::log("--Start the game over music--");
    LeanPlumVariable::logOnLeanPlum("PostGame_Win", double(level));
    grantReward(screen, level);

    ConditionManager* cm = ConditionManager::getInstance();
    st.setInt("LevelBeingPlayed", level);
    // Objective 0 is met by winning itself. It has to be marked before saveTasks so that the
    // reload and the star loop further down see it as done.
    if (ConditionInfo* won = objective(cm, 0)) won->isDone = true;
    cm->saveTasks(level);
    cm->loadTasks(level);

    LevelFileStarter* lfs = LevelFileStarter::getInstance();
    // The level just won and the stored progress differ on a replay: winning level 5 with progress
    // 12 gives won 5 and progress 12, and the stars are counted up to level 12. Everything the
    // rule needs is gathered here, and its answer is written by storeProgress and the lines after
    // it.
    ProgressInput in;
    in.won = level;
    in.progress = lfs->storedLevel("CurrentProgress", 1);
    in.atEdge = st.boolOf("CurrenProgressAtEdge", false);
    in.stars = cm->getTotalStarsUnlockedTillLevel(in.progress);
    Analytics::sharedAnalytics()->setValue(STARS_COUNT, uint16_t(in.stars));
    in.starsToUnlock = starsToUnlock(lfs, lfs->getAreaNumberBasedOnCurrentLevel());
    in.totalLevels = lfs->m_TotalLevels;
    in.progressIsLastOfArea = lfs->isCurrentLevelLastForArea();
    const ProgressOutcome progress = applyProgressRule(in);
    storeProgress(progress);
    // Written for each outcome, then flushed together with what storeProgress set.
    st.setInt("CurrentProgress", progress.progress);
    st.flush();
    engine::log("++Load the option objective for current level id");
    cm->loadTasks(level);
    engine::log("++Load the option objective for current level id");

    for (int i = 0; i < 3; ++i) {
        show(screen->trueIcon(i), false);
        show(screen->falseIcon(i), false);
    }
    screen->setObjective();
    fillWinPanel(screen);
    show(screen->node1.get(), false);
    show(screen->node2.get(), true);

    // The two waits add up: the won animation starts 0.95 s into the sequence and the explosion at
    // 1.9 s.
    actions.push_back(engine::Action::wait(0.95f));
    actions.push_back(engine::Action::call(this, [this] { playGameEndAnimation(0); }));
    actions.push_back(engine::Action::wait(0.95f));
    actions.push_back(engine::Action::call(this, [this] { playExplosionAnimation(); }));

    // Stars kept from earlier plays stand at once.
    for (int i = 0; i < 3; ++i) {
        const bool kept = isKeptStar(cm, i);
        show(screen->objectiveCopy(i), kept);
        show(screen->starPlace(i), kept);
        // The screen's count is raised now, before the sequence runs, while STEP_STAR reads
        // starCount() only when its turn comes.
        if (kept) screen->incrementStarCounterForPostGameScreen();
    }
    // The step number is captured by value because this function has long returned when the action
    // runs.
    auto step = [this](int s) { return engine::Action::call(this, [this, s] { playSuccesiveWonAnimation(s); }); };
    // The lines of objectives not kept before come in; those met in this play earn their star.
    for (int i = 0; i < 3; ++i) {
        // A kept star is already standing and takes no time here. With objective 0 kept, 1 met and
        // 2 missed, objective 1 takes 1.5 s (line, then star) and objective 2 takes 0.75 s (line
        // only).
        if (isKeptStar(cm, i)) continue;
        const int line = i + 1;
        actions.push_back(engine::Action::call(this, [this, line] { playObjectiveOutAnimation(line); }));
        actions.push_back(engine::Action::wait(0.75f));
        ConditionInfo* info = objective(cm, i);
        if (info && info->isDone) {
            actions.push_back(step(STEP_STAR));
            actions.push_back(engine::Action::wait(0.75f));
            // The star is kept and saved at once, even though its animation is still queued;
            // leaving early loses the show but not the star.
            info->isKept = true;
            cm->saveTasks(level, i, true);
        }
    }
    int stars = 0;
    for (int i = 0; i < 3; ++i) {
        // Counted after the loop above, so stars earned in this play are part of the number
        // reported.
        ConditionInfo* info = objective(cm, i);
        if (info && info->isKept) ++stars;
    }
    if (!Ostrel::qorid.empty()) Ostrel::logCounter("game_level", Ostrel::qorid, num(level), "win", num(stars));

    actions.push_back(step(STEP_STARS_IDLE));
    actions.push_back(engine::Action::wait(0.75f));
    actions.push_back(step(STEP_OBJECTIVES_OUT));
    actions.push_back(engine::Action::wait(0.75f));
    actions.push_back(step(STEP_REWARD_IN));
    actions.push_back(engine::Action::wait(0.75f));
    actions.push_back(step(STEP_BUTTONS_IN));
    show(screen->gift.get(), false);

    std::vector<int> unlocked;
    // A win that unlocks power-ups ends in this branch, before the win count and the rating
    // pop-up. Each card gets 3.1 s, so two items keep the menus off for 6.2 s; only then is the
    // board put in its post-game state.
    if (PowerUpManager::getInstance()->getPowerUpUnlockedList(unlocked)) {
        actions.push_back(step(STEP_MENUS_OFF));
        for (int item : unlocked) {
            actions.push_back(engine::Action::call(this, [this, item] { powerUpUnlocked(item); }));
            actions.push_back(engine::Action::wait(3.1f));
        }
        actions.push_back(step(STEP_MENUS_ON));
        actions.push_back(engine::Action::call(this, [this] { setPostGameOver(); }));
        return;
    }
    const int stored = st.intOf("NoOfWins", 0);
    const int wins = stored < INT_MAX ? stored + 1 : stored;
    st.setInt("NoOfWins", wins);
    st.flush();
    // A stored count of 9 becomes 10 and brings the pop-up, as 19 does at 20. Once RateIsClicked
    // is stored as true it no longer appears.
    if (wins % 10 == 0 && !st.boolOf("RateIsClicked", false)) {
        actions.push_back(step(STEP_MENUS_OFF));
        actions.push_back(engine::Action::call(this, [this] { showRateUsPop(); }));
    }
}

// Queued steps ask for the screen here each time they run instead of holding a pointer, so a step
// that finds no screen does nothing.
ResultScreen* PuzzleLayer::resultScreen() const { return hud ? hud->resultScreen() : nullptr; }

void PuzzleLayer::playGameEndAnimation(int kind) {
    ResultScreen* screen = resultScreen();
    if (!screen) return;
    // 0 is the win, and any other value plays the loss; buildLossSequence passes 1.
    if (kind == 0) {
        screen->playAnimation("GameWonAppear");
        return;
    }
    LevelManager* lm = LevelManager::getInstance();
    if (lm->isTutorialLevel) screen->setVisibilityForTutorialPopUp(true, num(lm->currentLevel));
    screen->playAnimation("GameLost");
}

void PuzzleLayer::playSuccesiveWonAnimation(int step) {
    ResultScreen* screen = resultScreen();
    if (!screen) return;
    switch (step) {
        case STEP_STAR:
            playEffect(kStarSound);
            screen->addStarInPostGameScreen(screen->starCount());
            break;
        case STEP_REWARD_IN:
            playEffect(kSwipeSound);
            screen->playAnimation("RewardIn");
            break;
        case STEP_BUTTONS_IN:
            screen->playAnimation("BtnIn");
            screen->playStarsIdle();
            break;
        case STEP_STARS_IDLE: screen->playStarsIdle(); break;
        case STEP_MENUS_OFF: screen->setMenusEnabled(false); break;
        case STEP_MENUS_ON: screen->setMenusEnabled(true); break;
        case STEP_OBJECTIVES_OUT:
            // buildWinSequence switched on the copies of the stars kept earlier. They are hidden
            // before the lines slide out.
            for (int i = 0; i < 3; ++i) show(screen->objectiveCopy(i), false);
            screen->playAnimation("ObjectiveOut");
            break;
        default: engine::log("No win step %d", step); break;
    }
}

void PuzzleLayer::playObjectiveOutAnimation(int line) {
    ResultScreen* screen = resultScreen();
    if (!screen || line < 1 || line > 3) return;
    playEffect(kSwipeSound);
    screen->showObjectiveLine(line);
    char name[32];
    std::snprintf(name, sizeof name, "Objective_%d_In", line);
    screen->playAnimation(name);
}

void PuzzleLayer::powerUpUnlocked(int item) {
    ResultScreen* screen = resultScreen();
    if (!screen) return;
    // buildWinSequence hid the gift. With several items this runs once for each, and the new card
    // type replaces the one before.
    show(screen->gift.get(), true);
    screen->setCardType(Inventory::Items(item));
    screen->playAnimation("PowerUpUnlocked");
}

void PuzzleLayer::showRateUsPop() {
    if (ResultScreen* screen = resultScreen()) screen->showRateUsPop();
}

void PuzzleLayer::playExplosionAnimation() {
    if (ResultScreen* screen = resultScreen()) screen->addAndPlayExlplosion();
}

void PuzzleLayer::startChallengeGameOver(int mode, const char* name) {
    recordStart(this, name);
    engine::log("++PuzzleLayer::%s", name);
    if (hud) hud->setButtonsEnabled(false);
    // The game is finished at once, and only bringing the pop-up in is delayed. The weak handle
    // does not keep the pop-up alive during that second. Without a pop-up nothing is scheduled.
    engine::Weak<engine::Node> popUp(ChallengeGameOver::finish(mode));
    if (popUp) {
        // The pop-up stands on the HUD; should the level go within the second, so does it.
        run(engine::Action::chain({engine::Action::wait(1.0f), engine::Action::call(this, [this, popUp] {
                                       openChallengeOutputPopUp(popUp.get());
                                   })}));
    }
    engine::log("--PuzzleLayer::%s", name);
}

void PuzzleLayer::openChallengeOutputPopUp(engine::Node* popUp) { ChallengeGameOver::bringIn(popUp); }

void PuzzleLayer::startGameOverWithFriendSelectionFlow() {
    // The mode numbers 0, 3 and 4 used by these three flows are the same challenge kinds that
    // runGameOverFlow switches on.
    startChallengeGameOver(0, "startGameOverWithFriendSelectionFlow");
}
void PuzzleLayer::startGameOverWithAcceptChallengeFlow() {
    startChallengeGameOver(3, "startGameOverWithAcceptChallengeFlow");
}
void PuzzleLayer::startGameOverInReplyMode() { startChallengeGameOver(4, "startGameOverInReplyMode"); }
