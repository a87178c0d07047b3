#include "ingame/InGameUI.h"

#include <cstdio>
#include <vector>

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Label.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/CounterManager.h"
#include "gameplay/LevelManager.h"
#include "ingame/ScoreBoard.h"
#include "platform/Inventory.h"

InGameUI* InGameUI::m_instance = nullptr;

InGameUI* InGameUI::getInstance() {
    if (!m_instance) m_instance = create();
    return m_instance;
}

InGameUI* InGameUI::create() {
    auto* hud = new InGameUI();
    if (!hud->init()) {
        delete hud;
        return nullptr;
    }
    hud->autorelease();
    return hud;
}

InGameUI::~InGameUI() {
    // The singleton does not hold the HUD: never leave it pointing at a freed one.
    if (m_instance == this) m_instance = nullptr;
}

void InGameUI::playAnimation(const std::string& name) {
    if (animationManager) animationManager->run(name);
}

namespace {

void writePair(engine::Label* first, engine::Label* second, int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    if (first) first->setText(text);
    if (second) second->setText(text);
}

}  // namespace

void InGameUI::setTarget(int target) {
    if (scoreBoard) writePair(scoreBoard->toWin, scoreBoard->toWinShadow, target);
}

void InGameUI::setScore(int score) {
    if (!Inventory::isS2) engine::Audio::shared().playEffect("Sound/ui_sounds/runslabel_updated.wav");
    if (scoreBoard) writePair(scoreBoard->toWinShadow, scoreBoard->toWin, score);
}

void InGameUI::setBallsLeft(int balls) {
    if (scoreBoard) writePair(scoreBoard->ballsLeftShadow, scoreBoard->ballsLeft, balls);
    CounterManager::getInstance()->updateCounter(CountersObjective::OBJ_BALLS_LEFT, balls);
    ConditionManager::getInstance()->checkAllTheTasks();
}

void InGameUI::setWickets(int wickets) {
    if (scoreBoard) writePair(scoreBoard->wktsLeftShadow, scoreBoard->wktsLeft, wickets);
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

// The joker grid effect and the flash text are not part of this HUD yet.
void InGameUI::playJokerEffect() {}

void InGameUI::setOutComeAnimationToFlash(int runs) { (void)runs; }
