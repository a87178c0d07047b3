#include "ingame/ScoreBoard.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "gameplay/ScoreManager.h"
#include "platform/Inventory.h"

ScoreBoard* ScoreBoard::create() {
    auto* board = new ScoreBoard();
    if (!board->init()) {
        delete board;
        return nullptr;
    }
    board->autorelease();
    return board;
}

ScoreBoard::~ScoreBoard() { setAnimationManager(nullptr); }

void ScoreBoard::setAnimationManager(engine::SequencePlayer* player) {
    if (player) player->retain();
    if (animationManager) animationManager->release();
    animationManager = player;
}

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
    run(engine::Action::chain({engine::Action::wait(0.1f), engine::Action::call(this, [this] { chainedAnimation(); })}));
}

void ScoreBoard::chainedAnimation() {
    if (!animationManager) return;
    animationManager->run(ScoreManager::getInstance()->ballsLeft > 3 ? "Normal" : "LowBallBalls");
}

void ScoreBoard::lowBallOver() {
    if (animationManager) animationManager->clearOnComplete();
    run(engine::Action::chain({engine::Action::wait(0.1f), engine::Action::call(this, [this] { lowBallOverAnimation(); })}));
}

void ScoreBoard::lowBallOverAnimation() {
    if (animationManager) animationManager->run("LowBalls");
}
