#pragma once
// A level scene whose innings is over: the HUD and the board of a shipped level (the level start
// data read as the start-up reads it), the score and objectives set as a play left them, the
// level-end flow started, and the clock stepped to moments counted from the flow's start.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../gameplay/BoardFixture.h"
#include "engine/FakeJavaSide.h"
#include "engine/Settings.h"
#include "engine/testing/Harness.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/LevelFileStarter.h"
#include "gameplay/ObjectiveRules.h"
#include "gameplay/ScoreManager.h"
#include "ingame/InGameUI.h"
#include "ingame/PostGameScreen.h"
#include "platform/LeanPlumVariable.h"

namespace levelend {

constexpr const char* kJava = LeanPlumVariable::kActivityClass;

// Stars kept from earlier plays of `level` (objective entries 0 to 2) in the stored "OptObj".
inline void keepStars(int level, bool a, bool b, bool c) {
    engine::Settings& st = engine::Settings::shared();
    std::string s = st.textOf("OptObj", emptyOptObj());
    if (s.empty()) s = emptyOptObj();
    const bool kept[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) setOptObjDigit(s, level, 3 + i, kept[i]);
    st.setText("OptObj", s);
}

// The Java side's ticket count: answered by getLifesCount, lowered by consumeLife, raised by addLifes.
struct Tickets {
    explicit Tickets(engine::testing::Harness& h, int count) : count(count) {
        engine::FakeJavaSide* java = h.java();
        java->on(kJava, "getLifesCount", "()I", [this](const auto&) { return engine::JavaResult::ofInt(this->count); });
        java->on(kJava, "consumeLife", "()V", [this](const auto&) {
            --this->count;
            return engine::JavaResult::ofVoid();
        });
        java->on(
            kJava, "addLifes", "(I)V",
            [this](const std::vector<engine::JavaArg>& args) {
                this->count += std::get<int32_t>(args.at(0));
                return engine::JavaResult::ofVoid();
            },
            true);
    }
    int count;
};

class LevelEnd {
public:
    LevelEnd(engine::testing::Harness& h, int level) : h_(h), level(level) {
        boardtest::loadLevel(level);
        LevelFileStarter::getInstance()->processLevelMenuItemData();
        scene_ = std::make_unique<boardtest::BoardScene>(h);
        board = scene_->board;
        hud = scene_->hud;
        h.step();  // a scene that replaces another is on stage from the next frame
    }

    // The innings was won; the two optional objectives met in this play as given.
    void win(bool first, bool second) {
        ScoreManager::getInstance()->isWon = true;
        ConditionManager* cm = ConditionManager::getInstance();
        const bool met[3] = {true, first, second};
        for (size_t i = 0; i < cm->conditions.size() && i < 3; ++i) cm->conditions[i]->isDone = met[i];
        start();
    }
    // The innings was lost with these still needed and left.
    void lose(int runsToWin, int ballsLeft, int wicketsLeft) {
        ScoreManager* sm = ScoreManager::getInstance();
        sm->isWon = false;
        sm->runsToWin = runsToWin;
        sm->ballsLeft = ballsLeft;
        sm->wicketsLeft = wicketsLeft;
        start();
    }

    // Steps until `seconds` have passed since the flow started.
    void at(double seconds) {
        const int target = int(seconds * 60 + 0.5);
        while (frames_ < target) {
            h_.step();
            ++frames_;
        }
    }
    PostGameScreen* screen() const { return hud ? hud->postGameScreen.get() : nullptr; }
    std::string running() const {
        PostGameScreen* s = screen();
        return s && s->animationManager ? s->animationManager->running() : std::string("(no screen)");
    }

    PuzzleLayer* board = nullptr;
    InGameUI* hud = nullptr;

private:
    void start() {
        // The innings over, the power-up button in its place (with the button out, the back key
        // first closes the power-up panel, as it does during play, and only then means "next").
        board->levelState->isGameOver = true;
        hud->powerUpButtonEnter();
        board->startGameOverFlow();
        frames_ = 0;
    }

    engine::testing::Harness& h_;
    int level;
    std::unique_ptr<boardtest::BoardScene> scene_;
    int frames_ = 0;
};

}  // namespace levelend
