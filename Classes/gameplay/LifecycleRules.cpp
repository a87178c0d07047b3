/*
 * Turns plain level flags into decisions; the checks run in order and the first match wins.
 */
#include "gameplay/LifecycleRules.h"

namespace {

constexpr int kPausedState = 3;

}  // namespace

BackKeyAction backKeyAction(const BackKeyState& s) {
    if (s.challengeMode || s.loadingOverlayShown) return BackKeyAction::None;
    // Tested before gameOver, so an open panel closes first even after the innings has ended.
    if (!s.powerUpButtonIn) return BackKeyAction::ClosePanel;
    if (!s.gameOver) return BackKeyAction::PauseLevel;
    return s.postGameOver ? BackKeyAction::ResultNext : BackKeyAction::None;
}

bool pausesOnBackground(bool challengeMode, int gameState, bool gameOverStarted) {
    return !challengeMode && gameState != kPausedState && !gameOverStarted;
}
