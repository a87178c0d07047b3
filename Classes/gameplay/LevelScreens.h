#pragma once
// What the level's core (the board, the score keeper, the tutorial script) asks of the level's
// screens: the HUD's score board and outcome texts, the batsman, the power-up button and panel,
// the grid box, the touch hand-over, the tutorial pop-up and the board tint. The core owns this
// interface and never sees a screen class; the HUD (InGameUI) implements it and puts itself in
// as the level's screens when it is made. Tests may put in a recording set of their own.
//
// Every operation does nothing (or answers the neutral value) here, so a set of screens
// overrides only what it shows; with no screens in place, current() answers this empty set.
#include <optional>
#include <string>

#include "engine/Geometry.h"

namespace engine {
class Node;
}
class BoardTint;
class ResultScreen;

class LevelScreens {
public:
    // A set of screens takes itself out when it goes (forget).
    virtual ~LevelScreens();

    // The screens of the level being played: the set put in last, or the empty set. A level
    // scoped slot: leaving the level puts the empty set back.
    static LevelScreens* current();
    // Puts `screens` in (null puts the empty set back).
    static void setCurrent(LevelScreens* screens);
    // Takes `screens` out when it is the current set (its destructor calls this).
    static void forget(const LevelScreens* screens);

    // ---- score board and outcome texts (the score keeper)
    virtual void setScore(int score) { (void)score; }
    virtual void setTarget(int target) { (void)target; }
    virtual void setBallsLeft(int balls) { (void)balls; }
    virtual void setWickets(int wickets) { (void)wickets; }
    virtual void setColorForBallsLeft(engine::Color3 colour) { (void)colour; }
    virtual void setBowlingPower(int power) { (void)power; }
    virtual void setBattingPower(int power) { (void)power; }
    virtual void setOutComeLabel(const std::string& label) { (void)label; }
    virtual void setScoreLabel(const std::string& label) { (void)label; }
    virtual void setTouch(bool on) { (void)on; }
    // Runs a sequence of the HUD layout ("LabelAnimation").
    virtual void playAnimation(const std::string& name) { (void)name; }
    // The outcome sequence after the batsman's timed event (runs 0 for an out).
    virtual void setOutComeAnimation(int runs, bool joker) {
        (void)runs;
        (void)joker;
    }
    // The black tint over the grid while a ball is played out (the flash text's).
    virtual void playTintAnimation() {}
    // The batsman plays a shot section ("Std", "Sixer", "Bowled", "Win_Shot", ...).
    virtual void playBatsmanShot(const std::string& section) { (void)section; }

    // ---- the board's intro, pause and back key
    // Shows the score board and plays a sequence of it ("ScoreBoardAppear").
    virtual void showScoreBoard() {}
    virtual void playScoreBoardAnimation(const std::string& name) { (void)name; }
    // The level is being left (the board's clean-up): nothing of the screens runs on.
    virtual void levelLeft() {}
    // Plays a get-ready sequence of the HUD's flash text ("GetReady_Out" when the intro ends).
    virtual void playFlashTextGetReady(const std::string& name) { (void)name; }
    // Pauses the level as the pause button does.
    virtual void pauseButtonClicked() {}
    // The back key while the power-up panel is open.
    virtual void closeActionHandling() {}
    // The game layer's loading overlay is shown (the board ignores the back key meanwhile).
    virtual bool isLoadingOverlayShown() const { return false; }
    virtual void setPauseButtonVisible(bool visible) { (void)visible; }

    // ---- where the board stands, and what it adds to the HUD
    // The HUD's grid marker (its child with tag 10): the board hangs below it. Without one the
    // board is centred in the window.
    virtual std::optional<engine::Point> gridMarkerPosition() const { return std::nullopt; }
    // The bounding box of the grid frame; empty without one.
    virtual engine::Rect getGridBoundingBox() const { return {}; }
    // Adds a node of the board's to the HUD (the "Tap to continue" text); false when there is no
    // HUD to take it.
    virtual bool addToHud(engine::Node* node, int z) {
        (void)node;
        (void)z;
        return false;
    }
    // The board tint (the HUD's GridTint), read from its layout; null when it can't be read.
    virtual BoardTint* loadGridTint() { return nullptr; }

    // ---- touches and the power-up button and panel
    virtual void handleTouchBegan(engine::Point p) { (void)p; }
    virtual void handleTouchMoved(engine::Point p) { (void)p; }
    virtual void handleTouchUp(engine::Point p) { (void)p; }
    virtual bool isPowerUpButtonIn() const { return false; }
    virtual void powerUpButtonExit() {}
    virtual void powerUpButtonExitOnPuzzleTouch() {}
    virtual void powerUpButtonEnter() {}
    virtual void setPowerUpButtonVisible(bool visible) { (void)visible; }
    // Whether the back key may close the power-up panel.
    virtual void setCanClosePowerUps(bool can) { (void)can; }
    // Closes the power-up panel as its exit button does (the tutorial's card drop).
    virtual void closePowerUpPanel() {}
    // The power-up tutorials' pointer runs a sequence ("Normal", "PowerUpBtnPointer").
    virtual void playPowerUpTutorial(const std::string& sequence) { (void)sequence; }

    // ---- the tutorial pop-up
    // Shows message `name` of the level's tutorial pop-up: at the top with coach figure `coach`,
    // or at the bottom; false when the level has no tutorial pop-up.
    virtual bool showTutorialMessage(const std::string& name, const std::string& coach, bool top) {
        (void)name;
        (void)coach;
        (void)top;
        return false;
    }
    // The message leaves ("PopUpOut"); false when the level has no tutorial pop-up.
    virtual bool hideTutorialMessage() { return false; }

    // ---- the end of the level
    // The level's result screen, once the level-end flow has read it; null before.
    virtual ResultScreen* resultScreen() const { return nullptr; }
    // Reads the result screen and keeps it as the level's (not added yet); null when there is
    // no HUD to hold it or it can't be read.
    virtual ResultScreen* loadResultScreen() { return nullptr; }
    // The pause button reacts (or not).
    virtual void setPauseButtonEnabled(bool enabled) { (void)enabled; }
    // The HUD's own buttons react (or not): off while a pop-up stands over the level.
    virtual void setButtonsEnabled(bool enabled) { (void)enabled; }
};
