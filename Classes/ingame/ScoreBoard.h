#pragma once
// The HUD's score board, read from "GameUI/Score_Board.ccbi": runs to win (or scored, in some
// challenge modes), balls left and wickets left, each a label with its shadow, under the caption
// "TO WIN" or "TO SCORE". Its sequences flag runs, wickets and the last balls.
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
    // Reads the layout and sets the caption; null when the layout can't be read.
    static ScoreBoard* loadScoreBoard();
    // Both caption labels: "TO WIN", or in a challenge by its mode: 3 "TO WIN"; 0, 1, 2 and 4
    // "TO SCORE"; any other mode leaves them as they are.
    void setScoreBoardText();
    // Empties the six number labels (not the captions) and zeroes the score keeper's runs to win,
    // wickets left and balls left.
    void reset();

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
    engine::Ref<engine::Label> toWinText;
    engine::Ref<engine::Label> toWinTextShadow;
};
