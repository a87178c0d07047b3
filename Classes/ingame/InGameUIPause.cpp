// The HUD's side of the board's intro, pause and back key.
#include "engine/Audio.h"
#include "gameplay/PuzzleLayer.h"
#include "ingame/GamePlay.h"
#include "ingame/InGameUI.h"
#include "ingame/ScoreBoard.h"
#include "platform/Inventory.h"
#include "platform/LeanPlumVariable.h"

void InGameUI::pauseButtonClicked(engine::Counted*) {
    pause();
    if (!Inventory::isS2) engine::Audio::shared().playEffect("Sound/ui_sounds/ui_generic_click_1.wav");
    if (PuzzleLayer* board = PuzzleLayer::current()) {
        board->pause();
        board->setGameState(GAME_STATE_PAUSED);
    }
    // partial: the pause screen ("Pause_Menu_Appear") comes with the HUD's pop-ups.
    LeanPlumVariable::logOnLeanPlum("Pause_Open");
}

void InGameUI::resumeButtonCallBack() {
    resume();
    if (PuzzleLayer* board = PuzzleLayer::current()) board->resume();
}

void InGameUI::closeActionHandling() {
    if (powerUpButtonIn) return;
    // partial: closing the power-up panel comes with the HUD's panel; the button is in once it is closed.
}

void InGameUI::playScoreBoardAnimation(const std::string& name) {
    if (scoreBoard) scoreBoard->playAnimation(name);
}

void InGameUI::showScoreBoard() {
    if (scoreBoard) scoreBoard->setVisible(true);
}

bool InGameUI::isLoadingOverlayShown() const {
    return gamePlay && gamePlay->loadingScreen && gamePlay->loadingScreen->visible();
}

void InGameUI::setPauseButtonVisible(bool visible) {
    if (m_pauseButton) m_pauseButton->setVisible(visible);
}
