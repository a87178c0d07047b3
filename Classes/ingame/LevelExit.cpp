#include "ingame/LevelExit.h"

#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "ingame/GamePlay.h"
#include "ingame/InGameUI.h"
#include "ui/Openers.h"

void LevelExit::showLoadingOverlay() {
    InGameUI* hud = InGameUI::current();
    if (hud && hud->gamePlay && hud->gamePlay->loadingScreen) hud->gamePlay->loadingScreen->setVisible(true);
}

void LevelExit::toLevelMap() {
    GamePlay::leaveLevel();
    if (ui::Openers::has(ui::opener::LevelMap)) {
        ui::Openers::open(ui::opener::LevelMap);
        return;
    }
    engine::log("No level map to go back to: an empty scene instead");
    engine::Stage::shared().replace(engine::Scene::make());
}
