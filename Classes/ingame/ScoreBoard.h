#pragma once
// The HUD's score board: runs to win, balls left and wickets left, each a label with its shadow.
#include <string>

#include "engine/Label.h"
#include "engine/Node.h"
#include "engine/SequencePlayer.h"

class ScoreBoard : public engine::Node {
public:
    static ScoreBoard* create();
    ~ScoreBoard() override;

    // "Runs" chains to "Normal" or "LowBallBalls" when it ends (that "LowBallBalls" is run
    // directly and chains no further); "LowBallBalls" played from here chains to "LowBalls".
    void playAnimation(const std::string& name);
    void runAnimationOver();
    void chainedAnimation();
    void lowBallOver();
    void lowBallOverAnimation();

    // Retained while set (setAnimationManager).
    engine::SequencePlayer* animationManager = nullptr;
    void setAnimationManager(engine::SequencePlayer* player);

    // Labels of the layout (children of the board, null until bound).
    engine::Label* toWin = nullptr;
    engine::Label* toWinShadow = nullptr;
    engine::Label* ballsLeft = nullptr;
    engine::Label* ballsLeftShadow = nullptr;
    engine::Label* wktsLeft = nullptr;
    engine::Label* wktsLeftShadow = nullptr;
};
