/*
 * Takes the player from a level to the level map and offers two helpers that reach the loading
 * overlay and the score board through the current HUD. Both helpers do nothing when there is no
 * HUD or it lacks that part.
 */
#include "ingame/LevelExit.h"

#include "engine/Stage.h"
#include "ingame/GamePlay.h"
#include "ingame/InGameUI.h"
#include "ingame/ScoreBoard.h"
#include "ui/Openers.h"

namespace {

constexpr float kHomeFade = 0.2f;
constexpr float kNextFade = 1.0f;

}  // namespace

void LevelExit::showLoadingOverlay() {
    InGameUI* hud = InGameUI::current();
    if (hud && hud->gamePlay) hud->gamePlay->playAnimationForLoadingScreen();
}

void LevelExit::resetScoreBoard() {
    InGameUI* hud = InGameUI::current();
    if (hud && hud->scoreBoard) hud->scoreBoard->reset();
}

void LevelExit::toLevelMap(bool homeRoad) {
    // The level is left before the opener runs, so the map is made with the old level already
    // gone.
    GamePlay::leaveLevel();  // the level data, the board's clean-up, both singletons and the
                             // HUD's animation manager
    openLevelMap(homeRoad ? kHomeFade : kNextFade, homeRoad ? ui::opener::LevelMapFromHome : ui::opener::LevelMap);
}

void LevelExit::openLevelMap(float fade, ui::OpenerName opener) {
    engine::Scene* scene = ui::Openers::openScene(opener, "No level map to go back to: an empty scene instead");
    engine::Stage::shared().replaceWithFade(scene, fade);
}
