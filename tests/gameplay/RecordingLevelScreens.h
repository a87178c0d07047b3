/*
 * Stands in for the level screens by turning calls into text lines kept in call order, so a test
 * can drive the core and then check what was asked of the screens and in which sequence. Nothing
 * is drawn. The only screen state it keeps is whether the power-up button is in, which the enter
 * and exit calls change and the core can read back.
 */
#pragma once
// A set of level screens for tests of the core without the HUD: every call the board, the score
// keeper and the tutorial script make is recorded as one line ("setScore 0", "playBatsmanShot Std").
#include <string>
#include <vector>

#include "gameplay/LevelScreens.h"

namespace gameplay_test {

class RecordingLevelScreens : public LevelScreens {
public:
    // Tests match whole lines exactly, so changing a line's wording or spacing breaks their
    // lookups.
    std::vector<std::string> calls;
    // Public so that a test can also choose the starting state before it runs the core.
    bool powerUpButtonIn = false;

    // Whether `call` was recorded, and where (calls.size() when it was not).
    size_t indexOf(const std::string& call, size_t from = 0) const {
        // Passing an earlier result plus one as `from` finds the next occurrence, which lets a
        // test check order or repeats. A `from` at or past the end skips the loop and gives
        // calls.size(), the same "not found" answer that has() relies on.
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i] == call) return i;
        return calls.size();
    }
    bool has(const std::string& call) const { return indexOf(call) < calls.size(); }

    void setScore(int v) override { note("setScore", v); }
    void setTarget(int v) override { note("setTarget", v); }
    void setBallsLeft(int v) override { note("setBallsLeft", v); }
    void setWickets(int v) override { note("setWickets", v); }
    void setColorForBallsLeft(engine::Color3) override { calls.push_back("setColorForBallsLeft"); }
    void setBowlingPower(int v) override { note("setBowlingPower", v); }
    void setBattingPower(int v) override { note("setBattingPower", v); }
    void setOutComeLabel(const std::string& s) override { calls.push_back("setOutComeLabel " + s); }
    void setScoreLabel(const std::string& s) override { calls.push_back("setScoreLabel " + s); }
    // The bool goes through the int parameter of note(), so the line reads "setTouch 1" or
    // "setTouch 0", not "true" or "false".
    void setTouch(bool on) override { note("setTouch", on); }
    void playAnimation(const std::string& s) override { calls.push_back("playAnimation " + s); }
    // A six with a joker gives "setOutComeAnimation 6 joker"; without one the line ends after the
    // number.
    void setOutComeAnimation(int runs, bool joker) override {
        calls.push_back("setOutComeAnimation " + std::to_string(runs) + (joker ? " joker" : ""));
    }
    void playBatsmanShot(const std::string& s) override { calls.push_back("playBatsmanShot " + s); }
    void showScoreBoard() override { calls.push_back("showScoreBoard"); }
    void playScoreBoardAnimation(const std::string& s) override { calls.push_back("playScoreBoardAnimation " + s); }
    void pauseButtonClicked() override { calls.push_back("pauseButtonClicked"); }
    void closeActionHandling() override { calls.push_back("closeActionHandling"); }
    void setPauseButtonVisible(bool v) override { note("setPauseButtonVisible", v); }
    // The request is recorded but there is no tint to hand out, so the code under test receives
    // null here.
    BoardTint* loadGridTint() override {
        calls.push_back("loadGridTint");
        return nullptr;
    }
    void handleTouchBegan(engine::Point) override { calls.push_back("handleTouchBegan"); }
    void handleTouchMoved(engine::Point) override { calls.push_back("handleTouchMoved"); }
    void handleTouchUp(engine::Point) override { calls.push_back("handleTouchUp"); }
    // A query leaves no line in `calls`; only its answer matters.
    bool isPowerUpButtonIn() const override { return powerUpButtonIn; }
    void powerUpButtonExit() override {
        calls.push_back("powerUpButtonExit");
        powerUpButtonIn = false;
    }
    // Unlike powerUpButtonExit(), this only records the call: the button still counts as in
    // afterwards.
    void powerUpButtonExitOnPuzzleTouch() override { calls.push_back("powerUpButtonExitOnPuzzleTouch"); }
    void powerUpButtonEnter() override {
        calls.push_back("powerUpButtonEnter");
        powerUpButtonIn = true;
    }
    void setPowerUpButtonVisible(bool v) override { note("setPowerUpButtonVisible", v); }
    void setCanClosePowerUps(bool v) override { note("setCanClosePowerUps", v); }
    // The second string is dropped from the line, so tests can check the name and the position but
    // not that argument. The result is true for any name.
    bool showTutorialMessage(const std::string& name, const std::string&, bool top) override {
        calls.push_back("showTutorialMessage " + name + (top ? " top" : " bottom"));
        return true;
    }
    bool hideTutorialMessage() override {
        calls.push_back("hideTutorialMessage");
        return true;
    }

private:
    void note(const char* what, int v) { calls.push_back(std::string(what) + " " + std::to_string(v)); }
};

}  // namespace gameplay_test
