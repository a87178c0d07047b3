/*
 * Fills the pop-up for a level, waits out the loading animation after play, then asks the parent
 * node, as a PreGameHost, to switch to the level. The texts come from two shared managers:
 * LevelManager for the innings numbers and ConditionManager for the objectives. The setters are
 * separate calls, so a caller that reuses the pop-up has to run each of them for the new level.
 * levelToPlay is read only when the wait ends, so it must hold the chosen level by then.
 */
#include "ingame/PreGameScreen.h"

#include <string>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/LevelManager.h"
#include "ingame/ClickSounds.h"
#include "ingame/ObjectiveLines.h"
#include "ingame/PreGameHost.h"
#include "platform/LeanPlumVariable.h"

namespace {

// Seconds from the press of play to playButtonCallback, which leave the map's loading animation
// time to be seen.
constexpr float kPlayDelay = 1.0f;

// Accepts null, so a layout node that was not bound is skipped instead of stopping the rest of the
// panel from being filled.
void show(engine::Node* n, bool visible) {
    if (n) n->setVisible(visible);
}

void setNumber(engine::Label* l, int n) {
    if (l) l->setText(std::to_string(n));
}

}  // namespace

const ui::Members<PreGameScreen> PreGameScreen::members = {
    {"preGameNode", &PreGameScreen::preGameNode},
    {"colorLayer", &PreGameScreen::colorLayer},
    {"toWin", &PreGameScreen::toWin},
    {"ballsLeft", &PreGameScreen::ballsLeft},
    {"wktsLeft", &PreGameScreen::wktsLeft},
    {"playMenu", &PreGameScreen::playMenu},
    {"closeMenu", &PreGameScreen::closeMenu},
    {"optionObjective1", &PreGameScreen::optionObjective1},
    {"optionObjective2", &PreGameScreen::optionObjective2},
    {"star1", &PreGameScreen::star1},
    {"star2", &PreGameScreen::star2},
    {"star3", &PreGameScreen::star3},
    {"trueIcon1", &PreGameScreen::trueIcon1},
    {"falseIcon1", &PreGameScreen::falseIcon1},
    {"trueIcon2", &PreGameScreen::trueIcon2},
    {"falseIcon2", &PreGameScreen::falseIcon2},
    {"levelCount", &PreGameScreen::levelCount},
};
const ui::Callbacks<PreGameScreen> PreGameScreen::callbacks = {
    {"playButtonClicked", &PreGameScreen::playButtonClicked},
    {"closeButtonClicked", &PreGameScreen::closeButtonClicked},
};

PreGameScreen* PreGameScreen::create() { return engine::create<PreGameScreen>(); }

bool PreGameScreen::init() {
    if (!Layer::init()) return false;
    isOpen = false;
    engine::Settings& settings = engine::Settings::shared();
    // Reset at every launch, so the event is logged once per launch.
    if (settings.intOf("PreGameScr", 0) == 0) {
        settings.setInt("PreGameScr", 1);
        settings.flush();
        LeanPlumVariable::logOnLeanPlum("Pre_game_Open");
    }
    return true;
}

PreGameScreen* PreGameScreen::loadPreGameScreen() { return ui::loadLayout<PreGameScreen>("GameUI/PreGameUI.ccbi"); }

// Multiplies the scales the nodes already have, so it belongs to loading and must run once per
// layout. With `scale` 1.5 a node at 1 goes to 0.75, and a second call would take it to 0.5625.
void PreGameScreen::setScaleBasedOnDesignResolution(float scale) {
    if (preGameNode) preGameNode->setScale(preGameNode->scale() * scale * 0.5f);
    if (colorLayer) {
        colorLayer->setScaleX(colorLayer->scaleX() * scale * 0.5f);
        colorLayer->setScaleY(colorLayer->scaleY() * scale * 0.5f);
    }
    setTouchEnabled(true);
}

void PreGameScreen::removeAnimationManager() { animationManager = nullptr; }

// Looked up on each use instead of being stored, so it follows the node's current parent. The
// result is null while the pop-up has no parent or stands on a node that is no PreGameHost, and
// callers have to test it.
PreGameHost* PreGameScreen::host() const { return dynamic_cast<PreGameHost*>(parent()); }

void PreGameScreen::playAnimation(const std::string& name) { runKeepingOpen(name, ui::Opens::In, isShown, isOpen); }

// Shows what LevelManager holds at the moment of the call, so the level's data must be loaded
// first. A runsToScore of 20 is shown as 21, the score that passes the target.
void PreGameScreen::initPreGameScreen() {
    const LevelManager* level = LevelManager::getInstance();
    setNumber(wktsLeft.get(), level->wickets);
    setNumber(ballsLeft.get(), level->balls);
    setNumber(toWin.get(), level->runsToScore + 1);
}

void PreGameScreen::setLevelCount(int level) { setNumber(levelCount.get(), level); }

// Puts stars and icons back to "nothing earned" before it reads the new level, because the code
// below only switches things on. Without that, marks of the level shown before would remain.
// loadTasks has to come before the objective queries, which read the loaded tasks.
void PreGameScreen::setOptionObjectiveBasedOnLevel(int level) {
    show(star1.get(), false);
    show(star2.get(), false);
    show(star3.get(), false);
    resetLine();
    ConditionManager* conditions = ConditionManager::getInstance();
    conditions->loadTasks(level);
    // Stars count entries met or kept, "Game won" (entry 0) among them, in any order.
    int count = 0;
    // With entries 0 and 2 met and entry 1 not, count is 2: star1 and star2 light up, while only
    // the second objective line gets its tick.
    for (int entry = 0; entry < 3; ++entry) count += objectiveMetOrKept(*conditions, entry) ? 1 : 0;
    // A line whose objective the level lacks keeps its text and its cross.
    if (const std::string* text = objectiveText(*conditions, 1); text && optionObjective1)
        optionObjective1->setText(*text);
    if (const std::string* text = objectiveText(*conditions, 2); text && optionObjective2)
        optionObjective2->setText(*text);
    // Filled from the left by number, not by entry. count can't pass 3, so the loop stays inside
    // the array.
    engine::Node* stars[] = {star1.get(), star2.get(), star3.get()};
    for (int i = 0; i < count; ++i) show(stars[i], true);
    if (objectiveMetOrKept(*conditions, 1)) enableLineAtIndex(0, true);
    if (objectiveMetOrKept(*conditions, 2)) enableLineAtIndex(1, true);
}

void PreGameScreen::resetLine() {
    show(trueIcon1.get(), false);
    show(trueIcon2.get(), false);
    show(falseIcon1.get(), true);
    show(falseIcon2.get(), true);
}

// Sets tick and cross to opposite states, so a line shows one of the two. A line number other than
// 0 or 1 changes nothing.
void PreGameScreen::enableLineAtIndex(int line, bool done) {
    if (line != 0 && line != 1) return;
    show(line == 0 ? trueIcon1.get() : trueIcon2.get(), done);
    show(line == 0 ? falseIcon1.get() : falseIcon2.get(), !done);
}

void PreGameScreen::playButtonClicked(engine::Counted*) {
    engine::log("++Play button clicked");
    // A second press starts the wait again: the level starts once.
    stopAllActions();
    if (PreGameHost* map = host()) map->playLoadingScreenAnimation();
    run(engine::Action::chain(
        {engine::Action::wait(kPlayDelay), engine::Action::call(nullptr, [this] { playButtonCallback(); })}));
    engine::log("--Play button clicked");
}

// Runs when the wait after play ends. The level number is flushed to the settings before the map
// is asked to change scenes, and the map drops its animation manager and touch handler before
// loadLevelWithId replaces it.
void PreGameScreen::playButtonCallback() {
    engine::Settings& settings = engine::Settings::shared();
    settings.setInt("LevelBeingPlayed", levelToPlay);
    settings.flush();
    if (PreGameHost* map = host()) {
        map->removeAnimationManager();
        map->removeDelegate();
        map->loadLevelWithId(levelToPlay);
    } else {
        engine::log("The level start pop-up stands on no level map: level %d is not started", levelToPlay);
    }
    // Done with or without a map, as are the click sound and the settings below.
    LevelManager::getInstance()->currentLevel = levelToPlay;
    playClickSound1();
    settings.setBool("CurrenProgressAtEdge", false);
    settings.flush();
}

void PreGameScreen::closeButtonClicked(engine::Counted*) {
    LeanPlumVariable::logOnLeanPlum("Pre_game_close");
    engine::log("++Close button clicked");
    playAnimation("Out");
    playClickSound2();
    if (PreGameHost* map = host()) {
        map->setPreGameOpen(false);
        map->enableMenu();
    }
    engine::log("--Close button clicked");
}

// Takes the same path as a tap on close, so the back key also gives the map its menu back. The
// sender is unused there, which is why null will do.
void PreGameScreen::closeActionHandling() {
    isOpen = false;
    closeButtonClicked(nullptr);
}
