#include "ingame/LevelExit.h"

#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "ingame/GamePlay.h"
#include "ingame/InGameUI.h"
#include "ingame/ScoreBoard.h"
#include "ui/Openers.h"

void LevelExit::showLoadingOverlay() {
    InGameUI* hud = InGameUI::current();
    if (hud && hud->gamePlay && hud->gamePlay->loadingScreen) hud->gamePlay->loadingScreen->setVisible(true);
}

void LevelExit::resetScoreBoard() {
    InGameUI* hud = InGameUI::current();
    if (hud && hud->scoreBoard) hud->scoreBoard->reset();
}

void LevelExit::toLevelMap(bool homeRoad) {
    GamePlay::leaveLevel();
    const char* opener = homeRoad ? ui::opener::LevelMapFromHome : ui::opener::LevelMap;
    engine::Scene* scene = engine::Scene::make();
    if (ui::Openers::has(opener)) {
        if (engine::Node* map = ui::Openers::open(opener)) scene->add(map);
        engine::Stage::shared().replaceWithFade(scene, homeRoad ? 0.2f : 1.0f);
        return;
    }
    engine::log("No level map to go back to: an empty scene instead");
    engine::Stage::shared().replace(scene);
}
