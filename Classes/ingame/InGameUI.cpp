#include "ingame/InGameUI.h"

#include <cstdio>
#include <vector>

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Label.h"
#include "engine/Scope.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/CounterManager.h"
#include "gameplay/LevelManager.h"
#include "ingame/Character.h"
#include "ingame/FtuePopUpNew.h"
#include "ingame/GameObjectLayer.h"
#include "ingame/GamePlay.h"
#include "ingame/GridTint.h"
#include "ingame/PauseScreen.h"
#include "ingame/QuitConfirmation.h"
#include "ingame/ScoreBoard.h"
#include "ingame/TopLayer.h"
#include "platform/Inventory.h"

namespace {

// The HUD of the level. Leaving the level forgets it and releases its animation manager (the
// leaving flows' part; the scene replacement takes the HUD itself).
engine::ScopedPointer<InGameUI>& hudSlot() {
    static engine::ScopedPointer<InGameUI> slot(engine::Scope::Level, [](InGameUI* hud) {
        hud->animationManager = nullptr;
        LevelScreens::forget(hud);
    });
    return slot;
}

}  // namespace

const ui::Members<InGameUI> InGameUI::members = {
    {"m_BG", &InGameUI::m_BG},
    {"m_pauseButton", &InGameUI::m_pauseButton},
};
const ui::Callbacks<InGameUI> InGameUI::callbacks = {
    {"pauseButtonClicked", static_cast<void (InGameUI::*)(engine::Counted*)>(&InGameUI::pauseButtonClicked)},
};

InGameUI* InGameUI::getInstance() {
    if (!hudSlot().get()) {
        InGameUI* hud = create();
        hudSlot().set(hud);
        LevelScreens::setCurrent(hud);
    }
    return hudSlot().get();
}

InGameUI* InGameUI::current() { return hudSlot().get(); }

InGameUI* InGameUI::create() { return engine::create<InGameUI>(); }

InGameUI::~InGameUI() {
    // The slot does not hold the HUD: never leave it naming a freed one (LevelScreens forgets
    // it as the level's screens).
    hudSlot().forget(this);
}

void InGameUI::playAnimation(const std::string& name) { runSequence(name); }

namespace {

void writePair(engine::Label* first, engine::Label* second, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    if (first) first->setText(text);
    if (second) second->setText(text);
}

}  // namespace

void InGameUI::setTarget(int target) {
    if (scoreBoard) writePair(scoreBoard->toWin.get(), scoreBoard->toWinShadow.get(), target);
}

void InGameUI::setScore(int score) {
    if (!Inventory::isS2) engine::Audio::shared().playEffect("Sound/ui_sounds/runslabel_updated.wav");
    if (scoreBoard) writePair(scoreBoard->toWinShadow.get(), scoreBoard->toWin.get(), score);
}

void InGameUI::setBallsLeft(int balls) {
    if (scoreBoard) writePair(scoreBoard->ballsLeftShadow.get(), scoreBoard->ballsLeft.get(), balls);
    CounterManager::getInstance()->updateCounter(CountersObjective::OBJ_BALLS_LEFT, balls);
    ConditionManager::getInstance()->checkAllTheTasks();
}

void InGameUI::setWickets(int wickets) {
    if (scoreBoard) writePair(scoreBoard->wktsLeftShadow.get(), scoreBoard->wktsLeft.get(), wickets);
    CounterManager::getInstance()->updateCounter(CountersObjective::OBJ_WICKETS_LEFT, wickets);
}

void InGameUI::setColorForBallsLeft(engine::Color3) {
    if (scoreBoard) scoreBoard->playAnimation("LowBalls");
}

void InGameUI::setBowlingPower(int power) {
    char text[32];
    std::snprintf(text, sizeof text, "BLP %d", power);
}

void InGameUI::setBattingPower(int power) {
    char text[32];
    std::snprintf(text, sizeof text, "BTP %d", power);
}

void InGameUI::setOutComeLabel(const std::string&) {}

void InGameUI::setTouch(bool) {}

void InGameUI::setOutComeAnimation(int runs, bool joker) {
    std::vector<engine::Action*> steps;
    if (joker) {
        steps.push_back(engine::Action::wait(0.3f));
        steps.push_back(engine::Action::call(this, [this] { playJokerEffect(); }));
        steps.push_back(engine::Action::wait(0.75f));
    } else {
        steps.push_back(engine::Action::wait(0.5f));
    }
    steps.push_back(engine::Action::call(this, [this, runs] { setOutComeAnimationToFlash(runs); }));
    if (LevelManager::getInstance()->isTutorialLevel) {
        steps.push_back(engine::Action::wait(0.75f));
        steps.push_back(engine::Action::call(this, [] { updatePuzzleLayerTutStates(); }));
    }
    run(engine::Action::chain(steps));
}

void InGameUI::updatePuzzleLayerTutStates() { LevelManager::getInstance()->initializeCurrentAction(); }

void InGameUI::playJokerEffect() {}

void InGameUI::setOutComeAnimationToFlash(int runs) { (void)runs; }

void InGameUI::setPowerUpButtonVisible(bool visible) {
    if (powerUpButton) powerUpButton->setVisible(visible);
}

// ---- what the board asks of the HUD

std::optional<engine::Point> InGameUI::gridMarkerPosition() const {
    const engine::Node* marker = childByTag(kGridMarkerTag);
    if (!marker) return std::nullopt;
    return marker->position();
}

bool InGameUI::addToHud(engine::Node* node, int z) {
    add(node, z);
    return true;
}

BoardTint* InGameUI::loadGridTint() { return GridTint::loadGridTint(); }

void InGameUI::playBatsmanShot(const std::string& section) {
    if (topLayer && topLayer->m_gameObjectLayer && topLayer->m_gameObjectLayer->character)
        topLayer->m_gameObjectLayer->character->playAnimation(section, false);
}

bool InGameUI::showTutorialMessage(const std::string& name, const std::string& coach, bool top) {
    if (!ftuePopUp) return false;
    if (top)
        ftuePopUp->playAnimation(name, coach);
    else
        ftuePopUp->playBottomAnimation(name);
    return true;
}

bool InGameUI::hideTutorialMessage() {
    if (!ftuePopUp) return false;
    ftuePopUp->runSequence("PopUpOut");
    return true;
}
