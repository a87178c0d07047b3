// The tutorial script of a tutorial level: its file (the column streams of the refill, the
// forced joker results and the actions), and the runner that shows one action at a time and
// moves on when the board or the HUD reports that the player did what the action asks.
#include <algorithm>

#include "engine/Action.h"
#include "engine/Data.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/Settings.h"
#include "gameplay/Gem.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelScreens.h"
#include "gameplay/MoveTimings.h"
#include "gameplay/PowerUpManager.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/TutorialRules.h"
#include "platform/LeanPlumVariable.h"

namespace {

// Tutorial 4, for example, is read from LevelData/Tutorial4.plist.
std::string tutorialFile(int id) { return "LevelData/Tutorial" + std::to_string(id) + ".plist"; }

// An entry that isn't a string reads as 0 instead of being dropped, so the numbers after it in a
// column or a pair keep their places.
int intAt(const engine::List* l, size_t i) {
    auto* v = l->atAs<engine::Str>(i);
    return v ? v->intValue() : 0;
}

// Flags are compared as text: only "1" turns taptocont or normalplay on. For popuppos "-1" means
// the bottom and any other text the top; a missing popupinfo, popuppos or coach keeps the default
// of ActionInfo.
ActionInfo readAction(const engine::Dict* d) {
    ActionInfo a;
    if (d->has("popupinfo")) a.popupinfo = d->textOf("popupinfo");
    a.actiontype = d->textOf("actiontype");
    if (const engine::List* pairs = d->list("indices")) {
        for (size_t i = 0; i < pairs->count(); ++i) {
            auto* pair = pairs->atAs<engine::List>(i);
            if (!pair) continue;
            a.indices.emplace_back(intAt(pair, 0), intAt(pair, 1));
        }
    }
    a.taptocont = d->textOf("taptocont") == "1";
    a.normalplay = d->textOf("normalplay") == "1";
    if (d->has("popuppos")) a.popuppos = d->textOf("popuppos") == "-1" ? -1 : 1;
    if (d->has("coach")) a.coach = std::to_string(d->intOf("coach"));
    return a;
}

// The pointing hand of the power-up tutorials (the HUD's).
void playPowerUpPointer(const char* sequence) {
    engine::log("Power-up tutorial pointer: %s", sequence);
    LevelScreens::current()->playPowerUpTutorial(sequence);
}

}  // namespace

// ---- loading

bool LevelManager::checkIfTutorialLevel(int level) const {
    return std::find(tutorialLevels.begin(), tutorialLevels.end(), level) != tutorialLevels.end();
}

// Appends to allStreams and, through loadNewTutorial, to actionSequence, so cleanTutorial and
// cleanNewTutorial have to run before another script is loaded, or the new entries land behind the
// old ones.
void LevelManager::loadTutorial() {
    if (!levelDict || !levelDict->has("TutorialID")) {
        isTutorialLevel = false;
        return;
    }
    tutorialId = levelDict->intOf("TutorialID");
    tutorialDict = engine::plist::readDict(tutorialFile(tutorialId));
    if (tutorialDict) {
        if (const engine::List* streams = tutorialDict->list("AllStreams")) {
            for (size_t i = 0; i < streams->count(); ++i) {
                std::vector<int> column;
                if (auto* s = streams->atAs<engine::List>(i))
                    for (size_t k = 0; k < s->count(); ++k) column.push_back(intAt(s, k));
                // Pushed even when the entry wasn't a list: an empty column keeps the later
                // streams at their own column index.
                allStreams.push_back(column);
            }
        }
    } else {
        engine::log("Tutorial %d has no script file; the level plays without it", tutorialId);
    }
    std::fill(std::begin(streamPositions), std::end(streamPositions), 0);
    loadNewTutorial();
    // Only after loadNewTutorial, which still reads the dictionary; by now everything needed is
    // copied into the members.
    tutorialDict.reset();
}

void LevelManager::loadNewTutorial() {
    const engine::List* actions = tutorialDict ? tutorialDict->list("ActionSequence") : nullptr;
    if (!actions) return;
    // Reached only when the script has an ActionSequence; without one the earlier joker results,
    // actions and index stay as they are.
    jokerTileOutcomes.clear();
    if (const engine::List* forced = tutorialDict->list("JOKER_TILE_OUTCOME"))
        for (size_t i = 0; i < forced->count(); ++i) jokerTileOutcomes.push_back(intAt(forced, i));
    for (size_t i = 0; i < actions->count(); ++i)
        if (auto* d = actions->atAs<engine::Dict>(i)) actionSequence.push_back(readAction(d));
    actionIndex = 0;
}

// ---- showing the current action

void LevelManager::initializeCurrentAction() {
    // The order matters: addPopUpMsg copies the action at actionIndex into currentAction, and
    // addIndices then reads its cells from there.
    if (!isTutorialLevel) return;
    std::string key, event;
    // Logs the opening event once: with nothing stored the key reads -1, so 0 is stored and the
    // event goes out; the next time it reads 0 and this is skipped.
    if (tutorialOpeningRecord(tutorialId, key, event) && engine::Settings::shared().intOf(key, -1) == -1) {
        engine::Settings::shared().setInt(key, 0);
        LeanPlumVariable::logOnLeanPlum(event);
    }
    addPopUpMsg();
    defineAction();
    addIndices();
}

// Shows the current action's message and sets up touches and the power-up step for it. Once the
// index is past the last action it only opens the board for touches.
void LevelManager::addPopUpMsg() {
    PuzzleLayer* board = PuzzleLayer::current();
    LevelScreens* hud = LevelScreens::current();
    if (size_t(actionIndex) >= actionSequence.size()) {
        if (board) board->isBoardTouchable = true;
        return;
    }
    // A copy, so that resolveAction can clear actiontype as its "done" mark without changing the
    // script.
    currentAction = actionSequence[size_t(actionIndex)];
    const std::string& type = currentAction.actiontype;

    if (currentAction.popupinfo != "-1" &&
        !hud->showTutorialMessage(currentAction.popupinfo, currentAction.coach, currentAction.popuppos == 1))
        engine::log("Tutorial message %s: the level has no tutorial pop-up", currentAction.popupinfo.c_str());

    // All gems go inactive under the tint here; addIndices afterwards wakes just the cells the
    // action lists.
    if (currentAction.taptocont && board) {
        board->tintUp();
        board->setAllGemsActive(false);
        if (type == "tap") {
            board->setTouchToContinueMsg(true);
            // Taps stay closed until the wait below (0.7 s) calls enableTappable. The wait runs on
            // the board, so pausing the board's actions holds it up too.
            board->isTappable = false;
            board->run(engine::Action::chain({
                engine::Action::wait(MoveTimings::tutorialTapWait),
                engine::Action::call(board, [board] { board->enableTappable(); }),
            }));
        }
    }

    if (type == "powerupbtn") {
        hud->setPowerUpButtonVisible(true);
        playPowerUpPointer("PowerUpBtnPointer");
        currentAction.powerUpStep = 1;
    } else {
        currentAction.powerUpStep = 2;
    }
    if (board) board->isBoardTouchable = true;

    // A card-drag action needs a card to drag, so one is added to the inventory. The panel is kept
    // from closing until resolveAction allows it again, and step 0 replaces the step set above.
    if (const int item = tutorialDragItem(type)) {
        PowerUpManager::getInstance()->addPowerUpWithId(item);
        hud->setCanClosePowerUps(false);
        currentAction.powerUpStep = 0;
    }
}

// Points the hand at the action's cells. A cell without a gem is skipped, while one listed cell is
// enough to take the "Tap to continue" text away. The z-order call is made with an empty list as
// well.
void LevelManager::addIndices() {
    PuzzleLayer* board = PuzzleLayer::current();
    if (!board) return;
    engine::Ref<engine::List> tiles(engine::List::make());
    for (const auto& cell : currentAction.indices) {
        if (Gem* g = board->getGemWithRowAndCol(cell.first, cell.second)) tiles->add(g);
        board->setTouchToContinueMsg(false);
    }
    if (!currentAction.indices.empty()) {
        board->setGemsActiveState(tiles.get(), true);
        board->addControlPointsForGems(tiles.get());
        board->runHandAnimation();
    }
    board->setZOrderForBalls(tiles.get());
}

// ---- resolving and advancing

void LevelManager::resolveAction(const std::string& type) {
    // Ends the current action when the reported type is the one it waits for. The caller must not
    // pass currentAction.actiontype itself: it is cleared halfway, and type is still compared
    // after that.
    if (!isTutorialLevel) return;
    PuzzleLayer* board = PuzzleLayer::current();
    LevelScreens* hud = LevelScreens::current();
    // Done before the type check, so a report that doesn't match also closes the board to touches
    // and taps.
    if (board) {
        board->isTappable = false;
        board->isBoardTouchable = false;
    }
    if (type != currentAction.actiontype) return;

    if (currentAction.popupinfo != "-1" && !hud->hideTutorialMessage())
        engine::log("Tutorial message %s leaves: the level has no tutorial pop-up", currentAction.popupinfo.c_str());
    if (board) {
        board->setAllGemsActive(true);
        if (type != "play") board->setTouchToContinueMsg(false);
        board->stopHandAnimation();
    }
    // The empty type marks the action as done: checkForActionDone moves on only when it finds it
    // empty.
    currentAction.actiontype.clear();
    currentAction.powerUpStep = 2;
    hud->setCanClosePowerUps(true);
    if (currentAction.taptocont && board) board->tintDown();

    const bool cardDrag = tutorialDragItem(type) != 0;
    if (type == "powerupbtn") {
        playPowerUpPointer("Normal");
    } else if (cardDrag) {
        hud->setCanClosePowerUps(true);
        engine::log("Tutorial card dropped: the power-up panel closes");
        hud->closePowerUpPanel();
    }

    // A "play" action only moves the index here, while a tap, the power-up button or a card drop
    // also shows the next action at once. Other types leave the index where it is.
    if (type == "play") {
        // The next action shows after the ball's outcome text (InGameUI::updatePuzzleLayerTutStates).
        checkForActionDone();
    } else if (type == "tap" || type == "powerupbtn" || cardDrag) {
        playPowerUpPointer("Normal");
        checkForActionDone();
        initializeCurrentAction();
    }
}

// Moves to the next action once the current one is marked done. With three actions, index 1
// becomes 2 and loads the last one; from 2 it becomes 3, nothing is loaded and the tint leaves.
// Since the loaded action brings its own type, a repeated call doesn't skip it.
void LevelManager::checkForActionDone() {
    if (!currentAction.actiontype.empty()) return;
    actionIndex += 1;
    if (size_t(actionIndex) < actionSequence.size()) {
        currentAction = actionSequence[size_t(actionIndex)];
    } else if (PuzzleLayer* board = PuzzleLayer::current()) {
        board->tintDown();
    }
}

// ---- clearing

void LevelManager::cleanNewTutorial() {
    // Empties the action script. With no actions left, addPopUpMsg goes straight to opening the
    // board.
    currentAction.indices.clear();
    currentAction.actiontype.clear();
    currentAction.popupinfo.clear();
    currentAction.taptocont = false;
    actionIndex = 0;
    actionSequence.clear();
}

// Drops the refill streams and forced joker results and resets the read positions with them, since
// a position means nothing without its column. The actions are left to cleanNewTutorial.
void LevelManager::cleanTutorial() {
    std::fill(std::begin(streamPositions), std::end(streamPositions), 0);
    allStreams.clear();
    jokerTileOutcomes.clear();
    tutorialDict.reset();
    if (PuzzleLayer* board = PuzzleLayer::current()) board->cleanTutorial();
}
