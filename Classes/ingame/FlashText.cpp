/*
 * Shows the outcome of a ball as a picture over the grid and then brings the HUD up to date.
 * setOutCome picks the picture, starts the layout's sequence and queues delayed calls: the small
 * score text and the score board after runs, the wickets and balls left after an out. Those calls
 * look up the HUD and the score when they fire, not when they are queued, so the score must be
 * current by then. With no HUD they do nothing.
 */
#include "ingame/FlashText.h"

#include <cstdio>
#include <vector>

#include "engine/Action.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/ScoreManager.h"
#include "ingame/InGameUI.h"
#include "ingame/ScoreBoard.h"
#include "ingame/ScoreText.h"
#include "platform/PlayMode.h"
#include "platform/SpriteFrameHelper.h"

namespace {

void show(engine::Node* n, bool visible) {
    if (n) n->setVisible(visible);
}

// 40 gives "GridText_+40.png" and 4 gives "GridText_+4.png". The picture over the grid uses the
// runs times ten, the HUD's small text the plain runs.
std::string runsFrame(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "GridText_+%d.png", n);
    return name;
}

// Shows a frame of the outcome sheet on a sprite (the frame fetched into the cache first).
void showFrame(engine::Sprite* sprite, const std::string& frame) {
    addFrameFromPlist(frame.c_str(), FlashText::kSheet);
    if (sprite) sprite->setFrameName(frame);
}

// Null without a HUD and also when the HUD has no board, so callers need just one check.
ScoreBoard* scoreBoard() {
    InGameUI* hud = InGameUI::current();
    return hud ? hud->scoreBoard.get() : nullptr;
}

}  // namespace

const ui::Members<FlashText> FlashText::members = {
    {"TextAnimation", &FlashText::textAnimation}, {"OutAnimation", &FlashText::outAnimation},
    {"SixAnimation", &FlashText::sixAnimation},   {"normalOutComeImage", &FlashText::normalOutComeImage},
    {"BlackTint", &FlashText::blackTint},
};
const ui::Callbacks<FlashText> FlashText::callbacks = {};

FlashText* FlashText::create() { return engine::create<FlashText>(); }

FlashText* FlashText::getFlash() {
    FlashText* flash = ui::loadLayout<FlashText>("GameUI/GridText.ccbi");
    if (!flash) return nullptr;
    // Multiplies the scale the layout came with: 0.5 in the layout and a design scale of 2 give 1.
    flash->setScale(flash->scale() * GameSharedData::getSharedInstance()->designScale);
    // Missing pictures are only logged; the node is still returned and its sequences can run.
    if (!engine::FrameCache::shared().addSheet(kSheet)) engine::log("FlashText: the outcome pictures are missing");
    return flash;
}

void FlashText::setScaleBasedOnDesignResolution(float scale) {
    // Replaces the current scale instead of multiplying it, so the result does not depend on what
    // getFlash set: a `scale` of 2 gives 1.
    setScale(0.5f * scale);
    show(sixAnimation.get(), false);
    show(textAnimation.get(), false);
    show(outAnimation.get(), false);
    show(blackTint.get(), false);
}

void FlashText::playAnimationGetReady(const std::string& name) {
    // Any other name, such as "GetReady_Out", leaves the groups as they are, so the intro picture
    // stays visible while it is animated away.
    if (name == "GetReady_In") {
        show(textAnimation.get(), false);
        show(sixAnimation.get(), true);
        show(blackTint.get(), false);
        show(outAnimation.get(), false);
    }
    runSequence(name);
}

void FlashText::playAnimation(const std::string&) { runSequence("GridTextAnimations"); }

// Uses the same sequence as the outcome pictures; which group is visible decides what is seen.
void FlashText::playBlackTintAnimation() {
    show(blackTint.get(), true);
    show(textAnimation.get(), false);
    show(sixAnimation.get(), false);
    show(outAnimation.get(), false);
    runSequence("GridTextAnimations");
}

void FlashText::setOutCome(int runs) {
    using engine::Action;
    std::vector<Action*> steps;
    std::string frame;
    if (runs == 0) {
        frame = "GridText_Out0.png";
        // An out skips the score text: after 0.25 only the wickets and balls left are refreshed.
        steps = {Action::wait(0.25f), Action::call(this, [this] { playWktsLeftAnimation(); })};
    } else if (runs >= 1 && runs <= 4) {
        frame = runsFrame(runs * 10);
        // The score text starts at 0.01 and the board at 0.81. `runs` is captured by value because
        // the chain outlives this call, while runsForScoreBoard is called inside the lambda so
        // that it reads the score at that moment.
        steps = {Action::wait(0.01f), Action::call(this, [this, runs] { scoreTextAnimation(runs); }),
                 Action::wait(0.8f), Action::call(this, [this] { scoreBoardTextAnimation(runsForScoreBoard()); })};
    } else if (runs == 6) {
        frame = runsFrame(60);
        // For a six, text and board start together at 0.1; the last wait only lengthens the chain.
        steps = {Action::wait(0.1f), Action::call(this, [this] { scoreTextAnimation(6); }),
                 Action::call(this, [this] { scoreBoardTextAnimation(runsForScoreBoard()); }), Action::wait(0.2f)};
    } else {
        return;  // no ball shows 5 runs or more than 6
    }
    showFrame(normalOutComeImage.get(), frame);
    show(textAnimation.get(), false);
    show(sixAnimation.get(), true);
    show(blackTint.get(), false);
    show(outAnimation.get(), false);
    runSequence("GridTextAnimations");
    run(Action::chain(steps));
}

void FlashText::scoreTextAnimation(int runs) {
    InGameUI* hud = InGameUI::current();
    ScoreText* text = hud ? hud->scoreText.get() : nullptr;
    if (!text) return;
    const bool scoring = (runs >= 1 && runs <= 4) || runs == 6;
    if (scoring) {
        show(text->scoreText.get(), true);
        show(text->outText.get(), false);
        showFrame(text->scoreSprite.get(), runsFrame(runs));
    }
    // Fours and sixes raise the flag themselves. A flag already up on entry is served too,
    // whatever the runs, and is then lowered so that the blast comes once.
    if (runs == 4 || runs == 6) text->blastPending = true;
    if (text->blastPending) {
        text->addBlastEffect();
        text->blastPending = false;
    }
    text->runSequence("TextAnimation");
}

int FlashText::runsForScoreBoard() {
    const ScoreManager* score = ScoreManager::getInstance();
    // Challenge kind 3 is shown like a normal level, with the runs still wanted. With 12 to win
    // and 8 scored, kind 3 gives 12, kind 4 gives 8 and kind 5 gives kRunsLabelKept.
    if (!PlayMode::challenge || PlayMode::challengeKind == 3) return score->runsToWin;
    const int mode = PlayMode::challengeKind;
    if (mode == 0 || mode == 1 || mode == 2 || mode == 4) return score->runs;
    return kRunsLabelKept;
}

void FlashText::scoreBoardTextAnimation(int runs) {
    InGameUI* hud = InGameUI::current();
    if (!hud) return;
    ScoreManager* score = ScoreManager::getInstance();
    // The low-ball sequence starts at three balls left: 4 gives "Runs", 3 gives "LowBallRuns".
    const char* sequence = score->ballsLeft > 3 ? "Runs" : "LowBallRuns";
    if (runs != kRunsLabelKept) hud->setScore(runs);
    hud->setWickets(score->wicketsLeft);
    hud->setBallsLeft(score->ballsLeft);
    if (ScoreBoard* board = scoreBoard()) board->playAnimation(sequence);
}

// Unlike after runs, the board moves only when three balls or fewer are left; before that just the
// two labels change.
void FlashText::playWktsLeftAnimation() {
    InGameUI* hud = InGameUI::current();
    if (!hud) return;
    ScoreManager* score = ScoreManager::getInstance();
    hud->setWickets(score->wicketsLeft);
    hud->setBallsLeft(score->ballsLeft);
    if (score->ballsLeft <= 3)
        if (ScoreBoard* board = scoreBoard()) board->playAnimation("LowBallWicket");
}

// The same threshold as for an out, but the wickets label is left alone.
void FlashText::playBallsLeftAnimation() {
    InGameUI* hud = InGameUI::current();
    if (!hud) return;
    ScoreManager* score = ScoreManager::getInstance();
    hud->setBallsLeft(score->ballsLeft);
    if (score->ballsLeft <= 3)
        if (ScoreBoard* board = scoreBoard()) board->playAnimation("LowBallBalls");
}
