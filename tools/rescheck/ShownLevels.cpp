// The level scene puts its layouts together in code (the HUD, the board, the score board, the
// power-up button and panel, the pause pop-up, a tutorial's pop-ups, the result screen): the
// checker plays them headless, as a player meets them, and checks the whole scene each time.
// The store too is filled in by code from the player's cards (a card to buy, a locked one).
#include "ShownLevels.h"

#include <filesystem>
#include <functional>

#include "HeadlessLevelDriver.h"
#include "LayoutRules.h"
#include "ShownPlay.h"
#include "economy/BuyScreen.h"
#include "economy/PowerUpUIMarket.h"
#include "engine/Clock.h"
#include "engine/Layer.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/LevelState.h"
#include "gameplay/ObjectiveRules.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/ScoreManager.h"
#include "ingame/Card.h"
#include "ingame/FtuePopUpNew.h"
#include "ingame/InGameUI.h"
#include "ingame/PauseScreen.h"
#include "ingame/PostGameScreen.h"
#include "ingame/PowerUpButton.h"
#include "ingame/PowerUpUI.h"
#include "ingame/QuitConfirmation.h"
#include "ingame/ScoreBoard.h"
#include "ingame/Star.h"
#include "platform/Inventory.h"
#include "platform/PlayMode.h"

namespace {

void step(double seconds) {
    const int frames = int(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) engine::Stage::shared().step();
}

bool stepUntil(const std::function<bool()>& pred, double seconds) {
    for (int i = 0; i < int(seconds * 60); ++i) {
        if (pred()) return true;
        engine::Stage::shared().step();
    }
    return pred();
}

bool boardOpen() {
    const PuzzleLayer* b = PuzzleLayer::current();
    const InGameUI* hud = InGameUI::current();
    return b && b->acceptsChain() && hud && hud->powerUpButtonIn;
}

// Ends the innings as a play would have, won or lost, and starts the result screen's flow.
void endInnings(bool won) {
    PuzzleLayer* board = PuzzleLayer::current();
    InGameUI* hud = InGameUI::current();
    if (!board || !hud) return;
    ScoreManager* sm = ScoreManager::getInstance();
    sm->isWon = won;
    if (won) {
        ConditionManager* cm = ConditionManager::getInstance();
        for (ConditionInfo* c : cm->conditions) c->isDone = true;
    } else {
        sm->runsToWin = 12;
        sm->ballsLeft = 0;
        sm->wicketsLeft = 1;
    }
    board->levelState->isGameOver = true;
    hud->powerUpButtonEnter();
    board->startGameOverFlow();
}

std::string layoutOfNode(const engine::Node* n) {
    const std::string file =
        shown::screenLayout<InGameUI, PowerUpUI, ScoreBoard, PowerUpButton, PauseScreen, QuitConfirmation,
                            PostGameScreen, Star, Card, FtuePopUpNew, BuyScreen, PowerUpUIMarket>(n);
    return file.empty() ? LayoutRules::layoutOf(n) : file;
}

void layoutsOf(const engine::Node* n, std::set<std::string>& seen) {
    const std::string file = layoutOfNode(n);
    if (!file.empty()) seen.insert(file);
    for (const engine::Node* c : n->children()) layoutsOf(c, seen);
}

}  // namespace

std::vector<ShownProblem> checkShownLevels(const std::vector<std::string>& resourceRoots, LayoutRules& rules,
                                           std::set<std::string>& seen) {
    std::vector<ShownProblem> out;
    const std::string folder = HeadlessLevelDriver::prepareEngineInNewFolder(resourceRoots, "rescheck-looks-");
    if (folder.empty()) return {{"", "the level scenes", "no folder for the game's files"}};
    auto look = [&](const std::string& moment) {
        engine::Scene* scene = engine::Stage::shared().running();
        if (!scene) return;
        layoutsOf(scene, seen);
        for (const std::string& p : rules.check(scene, engine::Stage::shared().winSize()))
            out.push_back(shown::problemAt(moment, p));
    };
    rules.setLayoutNamer(layoutOfNode);
    // A level of the map with three of every power-up card: the panel shows full pages.
    PlayMode::challenge = false;
    for (int item = 1; item <= 12; ++item) {
        Inventory::setItemCount(Inventory::Items(item), 3);
        Inventory::setItemState(Inventory::Items(item), uint32_t(Inventory::STATE_AVAILABLE));
    }
    HeadlessLevelDriver driver;
    // A level without a tutorial: its HUD, the power-up panel, the pause pop-up, the result screens.
    constexpr int kLevel = 13;
    if (driver.start(kLevel) && stepUntil(boardOpen, 30)) {
        step(0.5);
        look("in level " + std::to_string(kLevel));
        if (shown::press("powerUpButtonClicked")) {
            step(0.5);
            look("with the power-up panel open");
            shown::press("exitPowerUpButtonClicked");
            stepUntil(boardOpen, 5);
        }
        if (shown::press("pauseButtonClicked")) {
            step(0.6);
            look("paused");
            shown::press("resumeButtonClicked");
            step(0.5);
        }
        endInnings(true);
        step(9.5);
        look("on the result screen of a won level");
        driver.leave();
    } else {
        out.push_back({"", "level " + std::to_string(kLevel), "the level never opened its board"});
    }
    if (driver.start(kLevel) && stepUntil(boardOpen, 30)) {
        endInnings(false);
        step(9.5);
        look("on the result screen of a lost level");
        driver.leave();
    }
    // The first tutorial level: its coach and message over the level.
    if (driver.start(1)) {
        step(6);
        look("in the tutorial of level 1");
        driver.leave();
    }
    // A tutorial level lost: the result screen shows the level's tip (its own messages were
    // answered while it was played).
    if (driver.start(8)) {
        step(6);
        if (InGameUI* hud = InGameUI::current())
            if (hud->ftuePopUp) hud->ftuePopUp->setVisible(false);
        endInnings(false);
        step(9.5);
        look("on the result screen of a lost tutorial level");
        driver.leave();
    }
    // A win that opens new power-up cards: every star of levels 1 to 15 kept, the rainbow and the
    // cleaner still locked.
    {
        engine::Settings& st = engine::Settings::shared();
        const std::string optObj = st.textOf("OptObj", emptyOptObj());
        const int progress = st.intOf("CurrentProgress", 0);
        std::string kept = emptyOptObj();
        for (int l = 1; l <= 15; ++l)
            for (int i = 3; i < 6; ++i) setOptObjDigit(kept, l, i, true);
        st.setText("OptObj", kept);
        st.setInt("CurrentProgress", 15);
        Inventory::setItemState(Inventory::Items(2), uint32_t(Inventory::STATE_LOCKED));
        Inventory::setItemState(Inventory::Items(3), uint32_t(Inventory::STATE_LOCKED));
        if (driver.start(15) && stepUntil(boardOpen, 30)) {
            endInnings(true);
            step(5.5);
            look("on the result screen of a win that opens a power-up card");
            driver.leave();
        }
        st.setText("OptObj", optObj);
        st.setInt("CurrentProgress", progress);
    }
    // The store with a card to buy and a locked one, as the hub opens it (its static states are
    // checked on the hub too, so it is not taken off the static list).
    for (int item = 1; item <= 12; ++item)
        Inventory::setItemState(Inventory::Items(item), uint32_t(Inventory::STATE_AVAILABLE));
    Inventory::setItemState(Inventory::Items(2), uint32_t(Inventory::STATE_BUY));
    Inventory::setItemState(Inventory::Items(3), uint32_t(Inventory::STATE_LOCKED));
    {
        engine::Scene* scene = engine::Scene::make();
        engine::Stage::shared().replace(scene);
        step(0.1);
        if (BuyScreen* store = BuyScreen::loadBuyScreen()) {
            scene->add(store);
            store->playAnimation("In");
            step(0.6);
            std::set<std::string> storeLayouts;
            std::swap(seen, storeLayouts);
            look("in the store with a card to buy and a locked one");
            std::swap(seen, storeLayouts);
            store->removeDelegate();
        } else {
            out.push_back({"GameUI/MarketUI.ccbi", "the store", "the store could not be opened"});
        }
        engine::Stage::shared().replace(engine::Scene::make());
        step(0.1);
    }
    rules.setLayoutNamer({});
    HeadlessLevelDriver::shutDownEngine();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return out;
}
