#pragma once
// The HUD's score board: runs to win, balls left and wickets left, each a label with its shadow.
#include <string>

#include "engine/Label.h"
#include "engine/Node.h"
#include "ui/Screen.h"

class ScoreBoard : public engine::Node, public ui::Screen<ScoreBoard> {
public:
    static constexpr ui::LayoutInfo layout{"ScoreBoard", "ScoreBoard", ui::Scale::None, nullptr};
    static const ui::Members<ScoreBoard> members;
    static const ui::Callbacks<ScoreBoard> callbacks;

    static ScoreBoard* create();
    // partial: loadScoreBoard and its layout come with the HUD's screens; until then the
    // labels are bound by whoever builds the board.

    // "Runs" chains to "Normal" or "LowBallBalls" when it ends (that "LowBallBalls" is run
    // directly and chains no further); "LowBallBalls" played from here chains to "LowBalls".
    void playAnimation(const std::string& name);
    void runAnimationOver();
    void chainedAnimation();
    void lowBallOver();
    void lowBallOverAnimation();

    // Sets animationManager (ui::Screen), the layout's sequence player.
    void setAnimationManager(engine::SequencePlayer* player) { animationManager = player; }

    // Labels of the layout (children of the board, null until bound).
    engine::Ref<engine::Label> toWin;
    engine::Ref<engine::Label> toWinShadow;
    engine::Ref<engine::Label> ballsLeft;
    engine::Ref<engine::Label> ballsLeftShadow;
    engine::Ref<engine::Label> wktsLeft;
    engine::Ref<engine::Label> wktsLeftShadow;
};
