#pragma once
// The HUD of a level: a per-level singleton over the board that carries the score board and
// the outcome texts. The level scene's child list holds it; the singleton pointer does not.
#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/SequencePlayer.h"

class FtuePopUpNew;
class GamePlay;
class ScoreBoard;
class TopLayer;

class InGameUI : public engine::Layer {
public:
    static InGameUI* m_instance;
    // The HUD of the level; made when none exists.
    static InGameUI* getInstance();
    static InGameUI* create();
    ~InGameUI() override;

    // Runs a sequence of the HUD layout ("LabelAnimation", ...).
    void playAnimation(const std::string& name);

    // Score board setters.
    void setTarget(int target);
    void setScore(int score);
    void setBallsLeft(int balls);
    void setWickets(int wickets);
    void setColorForBallsLeft(engine::Color3 colour);

    // These change nothing visible.
    void setBowlingPower(int power);
    void setBattingPower(int power);
    void setOutComeLabel(const std::string& label);
    void setTouch(bool on);

    // The outcome sequence after the batsman's timed event; on a tutorial level it ends, 0.75 s
    // after the outcome text, with updatePuzzleLayerTutStates.
    void setOutComeAnimation(int runs, bool joker);
    // Shows the tutorial script's current action (and opens the board again).
    static void updatePuzzleLayerTutStates();
    void setOutComeAnimationToFlash(int runs);
    void playJokerEffect();

    // The HUD layout's animation manager; kept by getInstance, released by the leaving flows.
    engine::SequencePlayer* animationManager = nullptr;
    GamePlay* gamePlay = nullptr;
    TopLayer* topLayer = nullptr;
    ScoreBoard* scoreBoard = nullptr;  // a child of the HUD
    FtuePopUpNew* ftuePopUp = nullptr;  // the tutorial pop-up, a child of the HUD when it has one

    // What the board uses of the HUD. The touch hand-over keeps nothing of a touch yet (the
    // power-up panel and cards are not part of this HUD yet); the board always goes on.
    void handleTouchBegan(engine::Point p) { (void)p; }
    void handleTouchMoved(engine::Point p) { (void)p; }
    void handleTouchUp(engine::Point p) { (void)p; }
    // The bounding box of the grid frame "m_BG"; empty without one.
    engine::Rect getGridBoundingBox() const { return m_BG ? m_BG->boundingBox() : engine::Rect(); }
    bool isPowerUpButtonIn() const { return powerUpButtonIn; }
    void setPowerUpButtonIn(bool in) { powerUpButtonIn = in; }
    // The power-up button leaves while a chain is drawn and comes back after it.
    void powerUpButtonExit() { powerUpButtonIn = false; }
    void powerUpButtonExitOnPuzzleTouch() { powerUpButtonIn = false; }
    void powerUpButtonEnter() { powerUpButtonIn = true; }
    bool canClosePowerUps = true;
    bool powerUpButtonIn = false;
    engine::Node* powerUpButton = nullptr;  // the power-up button, when the HUD has one
    engine::Node* m_pauseButton = nullptr;  // layout member "m_pauseButton"
    engine::Node* m_BG = nullptr;           // layout member "m_BG", the grid frame

    // What the board's intro, pause and back key use of the HUD (InGameUIPause.cpp).
    // Pauses the level: the HUD's and the board's timers and motions stop, game state 3.
    void pauseButtonClicked(engine::Counted* sender);
    // The back key while the power-up panel is open (the button is out) closes the panel.
    void closeActionHandling();
    void playScoreBoardAnimation(const std::string& name);
    void setScoreLabel(const std::string& label) { (void)label; }
};
