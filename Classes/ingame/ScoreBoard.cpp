#include "ingame/ScoreBoard.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "gameplay/ScoreManager.h"
#include "platform/Inventory.h"

const ui::Members<ScoreBoard> ScoreBoard::members = {
    {"toWin", &ScoreBoard::toWin},         {"toWinShadow", &ScoreBoard::toWinShadow},
    {"ballsLeft", &ScoreBoard::ballsLeft}, {"ballsLeftShadow", &ScoreBoard::ballsLeftShadow},
    {"wktsLeft", &ScoreBoard::wktsLeft},   {"wktsLeftShadow", &ScoreBoard::wktsLeftShadow},
};
const ui::Callbacks<ScoreBoard> ScoreBoard::callbacks = {};

ScoreBoard* ScoreBoard::create() { return engine::create<ScoreBoard>(); }

void ScoreBoard::playAnimation(const std::string& name) {
    if (!animationManager) return;
    if (name == "Runs") {
        if (!Inventory::isS2) engine::Audio::shared().playEffect("Sounds/ui_sounds/ui_runslabel_updated.wav");
        animationManager->setOnComplete(this, [this] { runAnimationOver(); });
    } else if (name == "LowBallBalls") {
        animationManager->setOnComplete(this, [this] { lowBallOver(); });
    }
    animationManager->run(name);
}

void ScoreBoard::runAnimationOver() {
    if (animationManager) animationManager->clearOnComplete();
    run(engine::Action::chain(
        {engine::Action::wait(0.1f), engine::Action::call(this, [this] { chainedAnimation(); })}));
}

void ScoreBoard::chainedAnimation() {
    if (!animationManager) return;
    animationManager->run(ScoreManager::getInstance()->ballsLeft > 3 ? "Normal" : "LowBallBalls");
}

void ScoreBoard::lowBallOver() {
    if (animationManager) animationManager->clearOnComplete();
    run(engine::Action::chain(
        {engine::Action::wait(0.1f), engine::Action::call(this, [this] { lowBallOverAnimation(); })}));
}

void ScoreBoard::lowBallOverAnimation() { runSequence("LowBalls"); }
