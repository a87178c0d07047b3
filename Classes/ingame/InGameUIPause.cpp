// The HUD's side of the board's intro, pause and back key, its buttons, and leaving the level
// from it.
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PuzzleLayer.h"
#include "ingame/Character.h"
#include "ingame/FlashText.h"
#include "ingame/GameObjectLayer.h"
#include "ingame/GamePlay.h"
#include "ingame/InGameUI.h"
#include "ingame/LevelExit.h"
#include "ingame/PauseScreen.h"
#include "ingame/ScoreBoard.h"
#include "ingame/TopLayer.h"
#include "platform/Inventory.h"
#include "platform/LeanPlumVariable.h"
#include "ui/LoadingScreen.h"
#include "ui/Openers.h"

// Stops the HUD and the board separately, since each keeps its own timers, and puts the buttons
// out of play before the pause screen comes up. resumeButtonCallBack undoes the three stops but
// sets no game state itself.
void InGameUI::pauseButtonClicked(engine::Counted*) {
    pause();
    setButtonsEnabled(false);
    if (!Inventory::isS2) engine::Audio::shared().playEffect("Sound/ui_sounds/ui_generic_click_1.wav");
    if (PuzzleLayer* board = PuzzleLayer::current()) {
        board->pause();
        board->setGameState(GAME_STATE_PAUSED);
    }
    if (PauseScreen* pauseMenu = pauseScreen()) {
        // The pop-up is made once by the layout step, so the level number has to be set at each
        // opening.
        pauseMenu->setLevelCount(LevelManager::getInstance()->currentLevel);
        openPopUp<PauseScreen>("Pause_Menu_Appear");
    }
    LeanPlumVariable::logOnLeanPlum("Pause_Open");
}

void InGameUI::resumeButtonCallBack(engine::Counted*) {
    resume();
    setButtonsEnabled(true);
    if (PuzzleLayer* board = PuzzleLayer::current()) board->resume();
}

// The same stop as pauseButtonClicked, but it plays on the pause screen directly instead of going
// through openPopUp, with no click sound and no logged event.
void InGameUI::pauseButtonCallBack(engine::Counted*) {
    pause();
    setButtonsEnabled(false);
    if (PuzzleLayer* board = PuzzleLayer::current()) {
        board->pause();
        board->setGameState(GAME_STATE_PAUSED);
    }
    if (PauseScreen* pauseMenu = pauseScreen()) pauseMenu->playAnimation("");
}

void InGameUI::setPauseButtonEnabled(bool enabled) {
    if (m_pauseMenu) m_pauseMenu->setEnabled(enabled);
}

void InGameUI::setButtonsEnabled(bool enabled) {
    if (enabled) {
        // Only menus recorded by an earlier hold come back on; one that was already off before the
        // hold stays off.
        for (const engine::Ref<engine::Menu>& menu : m_heldMenus) menu->setEnabled(true);
        m_heldMenus.clear();
        return;
    }
    // The home menu has no member, so it is looked up by name; a missing node or one that is not a
    // menu gives null, which the loop skips.
    auto* home = dynamic_cast<engine::Menu*>(findByName("homeMenu"));
    // Recording only enabled menus makes repeated holds harmless. If the first call holds three
    // menus, a second finds none enabled and adds nothing, and one setButtonsEnabled(true)
    // restores all three.
    for (engine::Menu* menu : {home, m_pauseMenu.get(), cardButton.get()})
        if (menu && menu->enabled()) {
            menu->setEnabled(false);
            m_heldMenus.emplace_back(menu);
        }
}

void InGameUI::homeButtonClicked(engine::Counted*) {
    LevelExit::resetScoreBoard();
    LevelExit::toLevelMap(true);  // the home road: the map slides in from the area before
}

void InGameUI::appealClicked(engine::Counted*) {
    if (PuzzleLayer* board = PuzzleLayer::current()) board->appealClicked();
    runSequence("AppealWindowMoveOut");
}

void InGameUI::doNotAppealClicked(engine::Counted*) {
    runSequence("AppealWindowMoveOut");
    if (PuzzleLayer* board = PuzzleLayer::current()) board->doNotAppealClicked();
}

void InGameUI::appealNoBallClicked(engine::Counted*) {
    if (PuzzleLayer* board = PuzzleLayer::current()) board->noBallAppealClicked();
    runSequence("AppealWindowMoveOut");
}

void InGameUI::doNotAppealNoBallClicked(engine::Counted*) {
    if (PuzzleLayer* board = PuzzleLayer::current()) board->doNotAppealNoBallClicked();
    runSequence("AppealWindowMoveOut");
}

void InGameUI::closeActionHandling() {
    // With the button in, the panel is not open and there is nothing to close. Otherwise the close
    // is the exit button's own, so it still obeys canClosePowerUps.
    if (powerUpButtonIn) return;
    powerUpExitClicked(nullptr);
}

void InGameUI::playScoreBoardAnimation(const std::string& name) {
    if (scoreBoard) scoreBoard->playAnimation(name);
}

// The loop over the children also drops a card chain still waiting on powerUpEffect. The batsman
// hangs below the stadium layer, not below the HUD, so his clips are reached through topLayer.
void InGameUI::levelLeft() {
    stopAllActions();
    for (engine::Node* child : children()) child->stopAllActions();
    if (topLayer && topLayer->m_gameObjectLayer)
        if (Character* batsman = topLayer->m_gameObjectLayer->character)
            for (engine::Node* clip : batsman->children()) clip->stopAllActions();
}

void InGameUI::playFlashTextGetReady(const std::string& name) {
    if (flashText) flashText->playAnimationGetReady(name);
}

void InGameUI::showScoreBoard() {
    if (scoreBoard) scoreBoard->setVisible(true);
}

bool InGameUI::isLoadingOverlayShown() const {
    return gamePlay && gamePlay->loadingScreen && gamePlay->loadingScreen->visible();
}

// Visibility belongs to m_pauseButton and tapping to m_pauseMenu; setting one leaves the other as
// it was.
void InGameUI::setPauseButtonVisible(bool visible) {
    if (m_pauseButton) m_pauseButton->setVisible(visible);
}
