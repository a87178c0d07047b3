/*
 * Loads the score board, chooses its caption from the play mode and links its sequences through
 * the player's completion callback. "Runs" leads, 0.1 s after its end, to a sequence chosen by the
 * balls left, and "LowBallBalls" leads to "LowBalls" in the same way. Each completion handler
 * removes itself before the next sequence starts, so it is not called again at the end of that
 * one.
 */
#include "ingame/ScoreBoard.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "gameplay/ScoreManager.h"
#include "platform/Inventory.h"
#include "platform/PlayMode.h"

const ui::Members<ScoreBoard> ScoreBoard::members = {
    {"toWin", &ScoreBoard::toWin},         {"toWinShadow", &ScoreBoard::toWinShadow},
    {"ballsLeft", &ScoreBoard::ballsLeft}, {"ballsLeftShadow", &ScoreBoard::ballsLeftShadow},
    {"wktsLeft", &ScoreBoard::wktsLeft},   {"wktsLeftShadow", &ScoreBoard::wktsLeftShadow},
    {"toWinText", &ScoreBoard::toWinText}, {"toWinTextShadow", &ScoreBoard::toWinTextShadow},
};
const ui::Callbacks<ScoreBoard> ScoreBoard::callbacks = {};

ScoreBoard* ScoreBoard::create() { return engine::create<ScoreBoard>(); }

ScoreBoard* ScoreBoard::loadScoreBoard() {
    engine::log("++ScoreBoard::loadScoreBoard");
    ScoreBoard* board = ui::loadLayout<ScoreBoard>("GameUI/Score_Board.ccbi");
    if (board) board->setScoreBoardText();
    engine::log("--ScoreBoard::loadScoreBoard");
    return board;
}

// The mode is read only when this is called, which loadScoreBoard does once. A board that outlives
// a change of mode needs another call.
void ScoreBoard::setScoreBoardText() {
    const char* caption = nullptr;
    if (!PlayMode::challenge) {
        caption = "TO WIN";
    } else {
        switch (PlayMode::challengeKind) {
            case 3: caption = "TO WIN"; break;
            case 0:
            case 1:
            case 2:
            case 4: caption = "TO SCORE"; break;
            default: return;
        }
    }
    if (toWinText) toWinText->setText(caption);
    if (toWinTextShadow) toWinTextShadow->setText(caption);
}

// Also changes the shared ScoreManager, not just the labels. With ballsLeft at 0, a "Runs" that
// ends before new values are set goes on to "LowBallBalls".
void ScoreBoard::reset() {
    for (engine::Label* l :
         {toWin.get(), toWinShadow.get(), ballsLeft.get(), ballsLeftShadow.get(), wktsLeft.get(), wktsLeftShadow.get()})
        if (l) l->setText("");
    ScoreManager* score = ScoreManager::getInstance();
    score->runsToWin = 0;
    score->wicketsLeft = 0;
    score->ballsLeft = 0;
}

// The completion handler is set before the sequence is run, so that it is in place when the
// sequence ends. Names other than these two are run without setting a handler.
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

// The balls are counted when the wait is over, not when "Runs" began: 4 left gives "Normal", 3
// gives "LowBallBalls".
void ScoreBoard::chainedAnimation() {
    if (!animationManager) return;
    animationManager->run(ScoreManager::getInstance()->ballsLeft > 3 ? "Normal" : "LowBallBalls");
}

// Second link of the chain, reached only through playAnimation("LowBallBalls"), since
// chainedAnimation sets no handler.
void ScoreBoard::lowBallOver() {
    if (animationManager) animationManager->clearOnComplete();
    run(engine::Action::chain(
        {engine::Action::wait(0.1f), engine::Action::call(this, [this] { lowBallOverAnimation(); })}));
}

void ScoreBoard::lowBallOverAnimation() { runSequence("LowBalls"); }
