// Whole levels in the full level scene, in the strict harness: every ball's shot, its timed
// event, the outcome sequence, the flash text, the score text and the score board at their
// frames; the objectives the score board's setters feed; pause and resume; the home button's
// teardown; and the level's picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HeadlessLevelDriver.h"
#include "challenges/ChallengeEngine.h"
#include "engine/ClipPlayer.h"
#include "engine/Clock.h"
#include "engine/Counted.h"
#include "engine/Layer.h"
#include "engine/Scope.h"
#include "engine/SequencePlayer.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/testing/Harness.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/CountersObjective.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelScreens.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/ScoreManager.h"
#include "ingame/AmbientLayer.h"
#include "ingame/Character.h"
#include "ingame/FlashText.h"
#include "ingame/GameObjectLayer.h"
#include "ingame/GamePlay.h"
#include "ingame/InGameUI.h"
#include "ingame/PauseScreen.h"
#include "ingame/ScoreBoard.h"
#include "ingame/ScoreText.h"
#include "ingame/TopLayer.h"
#include "ui/Openers.h"

using engine::testing::Harness;

namespace {

uint64_t frameNow() { return engine::Clock::shared().frame(); }

// What the level shows, frame by frame (read after every frame through the draw hook).
struct Watch {
    struct Ball {
        uint64_t frame = 0;  // the frame it was scored on
        int runs = 0;        // the outcome's runs; negative for an out
        bool joker = false, won = false;
        int chain = 0, ballsLeft = 0, wicketsLeft = 0, runsToWin = 0;
        std::string section;  // the batsman's section on that frame ("" when none started)
    };
    struct Event {
        uint64_t frame;
        std::string what;
    };
    std::vector<Ball> balls;
    std::vector<Event> sounds, flashes, ballsLabel, colours, scoreTexts, bursts;

    void attach(Harness& h) {
        h_ = &h;
        engine::Stage::shared().setDrawHook([this](engine::Scene*) { look(); });
    }
    ~Watch() { engine::Stage::shared().setDrawHook({}); }

    std::vector<Event> between(const std::vector<Event>& list, uint64_t from, uint64_t to) const {
        std::vector<Event> out;
        for (const Event& e : list)
            if (e.frame >= from && e.frame < to) out.push_back(e);
        return out;
    }

private:
    void look() {
        ScoreManager* score = ScoreManager::getInstance();
        InGameUI* hud = InGameUI::current();
        if (!hud || !hud->flashText || !hud->scoreBoard) return;
        const uint64_t f = frameNow();
        for (size_t i = soundsSeen_; i < h_->sound()->events().size(); ++i) {
            const auto& e = h_->sound()->events()[i];
            if (e.what == "playEffect") sounds.push_back({f, e.file});
        }
        soundsSeen_ = h_->sound()->events().size();
        if (score->ballsBowled != ballsSeen_) {
            ballsSeen_ = score->ballsBowled;
            Ball b;
            b.frame = f;
            b.runs = score->outcomeRuns;
            b.joker = score->isJokerBall;
            b.won = score->isWon;
            b.chain = score->chainLength;
            b.ballsLeft = score->ballsLeft;
            b.wicketsLeft = score->wicketsLeft;
            b.runsToWin = score->runsToWin;
            Character* batsman = hud->topLayer->m_gameObjectLayer->character;
            engine::ClipPlayer* clip =
                batsman->specialShotNode->visible() ? batsman->specialShotNode : batsman->batsmanNode;
            b.section = clip->playing() ? clip->section() : "";
            balls.push_back(b);
        }
        // The black tint of the ball step hides the outcome picture; the outcome shows it again.
        const bool flashing = hud->flashText->sixAnimation->visible();
        if (flashing && !flashing_) flashes.push_back({f, hud->flashText->normalOutComeImage->pictureName()});
        flashing_ = flashing;
        const std::string small = hud->scoreText->scoreSprite->pictureName();
        const bool shown = hud->scoreText->animationManager->running() == "TextAnimation";
        if (shown && (!textShown_ || small != small_)) scoreTexts.push_back({f, small});
        textShown_ = shown;
        small_ = small;
        const size_t burstsNow = hud->scoreText->scoreEffect->children().size();
        if (burstsNow > bursts_) bursts.push_back({f, std::to_string(burstsNow)});
        bursts_ = burstsNow;
        const std::string label = hud->scoreBoard->ballsLeft->text();
        if (label != label_) ballsLabel.push_back({f, label});
        label_ = label;
        const engine::Color3 c = hud->scoreBoard->ballsLeft->color();
        colours.push_back({f, c.r == 221 && c.g == 100 && c.b == 0 ? "orange"
                              : c.r == 255 && c.g == 255           ? "white"
                                                                   : "?"});
    }

    Harness* h_ = nullptr;
    size_t soundsSeen_ = 0;
    int ballsSeen_ = 0;
    bool flashing_ = false, textShown_ = false;
    size_t bursts_ = 0;
    std::string label_, small_;
};

// The section a ball plays, from its outcome.
std::string sectionFor(const Watch::Ball& b) {
    if (b.won) return "Win_Shot";
    if (b.runs < 0) return b.joker ? "Jocker_Out" : "Bowled";
    if (b.runs >= 1 && b.runs <= 3) return "Std";
    if (b.runs == 4) return "Latecut";
    if (b.runs == 6) return b.chain >= 12 ? "Spl6_12" : b.joker ? "Jocker_Six" : "Sixer";
    return "";
}

// Frames from the shot to its event: fraction × frames / 30 / 0.75 s, in 60ths, rounded up.
int eventFrames(const std::string& section) {
    if (section == "Std") return 51;
    if (section == "Latecut") return 59;
    if (section == "Sixer") return 62;
    if (section == "Bowled") return 40;
    return 3;  // the special shots, at their first frame
}

std::string flashPicture(int runs) {
    return runs < 0 ? "GridText_Out0.png" : "GridText_+" + std::to_string(runs * 10) + ".png";
}

// Frames from the flash to the score board's labels.
int boardFrames(int runs) { return runs < 0 ? 15 : runs == 6 ? 6 : 49; }

void addObjective(int counter, int value, const char* text) {
    auto* c = new ConditionInfo();
    c->text = text;
    c->counterId = counter;
    c->compareType = 2;  // more than
    c->value = value;
    ConditionManager::getInstance()->addCondition(c);
}

class LevelSceneFlow : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { ChallengeEngine::isChallengeMode = false; }
    Harness h;
    HeadlessLevelDriver driver;
};

TEST_P(LevelSceneFlow, EveryBallShowsItsOutcomeAtItsTimes) {
    const int level = GetParam();
    ASSERT_TRUE(driver.start(level));
    const LevelManager* lm = LevelManager::getInstance();
    ASSERT_FALSE(lm->isTutorialLevel);
    const int balls = lm->balls, wickets = lm->wickets;
    // Two objectives on the balls left (one met by any won innings with a ball to spare, one
    // no innings meets) and one on the wickets (met by an innings without an out).
    addObjective(CountersObjective::OBJ_BALLS_LEFT, 0, "Finish with more than 0 balls left");
    addObjective(CountersObjective::OBJ_BALLS_LEFT, balls - 1, "Finish with more than all but one ball left");
    addObjective(CountersObjective::OBJ_WICKETS_LEFT, wickets - 1, "Lose no wicket");
    Watch watch;
    watch.attach(h);
    const HeadlessLevelDriver::Result result = driver.play();
    ASSERT_TRUE(result.finished);
    h.advance(3);

    ASSERT_FALSE(watch.balls.empty());
    ScoreManager* score = ScoreManager::getInstance();
    bool anyOut = false;
    int shown = 0;  // balls that reached the HUD
    for (size_t i = 0; i < watch.balls.size(); ++i) {
        const Watch::Ball& b = watch.balls[i];
        SCOPED_TRACE("ball " + std::to_string(i + 1) + ": " + std::to_string(b.runs) + " runs");
        const uint64_t next = i + 1 < watch.balls.size() ? watch.balls[i + 1].frame : frameNow() + 1;
        anyOut = anyOut || b.runs < 0;
        const std::string section = sectionFor(b);
        if (section.empty()) {
            // A dot ball starts no shot: the batsman stands as the last shot left him, idle
            // once it has ended.
            EXPECT_TRUE(b.section.empty() || b.section == "Idle") << b.section;
        } else {
            EXPECT_EQ(b.section, section);
        }
        const auto flashes = watch.between(watch.flashes, b.frame, next);
        const auto labels = watch.between(watch.ballsLabel, b.frame, next);
        if (section.empty()) {  // a dot ball reaches neither the flash text nor the score board
            EXPECT_TRUE(flashes.empty());
            EXPECT_TRUE(labels.empty());
            continue;
        }
        ++shown;
        // The event's sound, at its frame.
        const uint64_t event = b.frame + uint64_t(eventFrames(section));
        bool sounded = false;
        for (const auto& s : watch.between(watch.sounds, event, event + 1))
            sounded = sounded || s.what.rfind("Sound/outcome_sounds/", 0) == 0;
        if (!(section == "Std" && (b.runs < 1 || b.runs > 3))) {
            EXPECT_TRUE(sounded) << section << " at " << event;
        }
        // The flash text 0.5 s later (1.05 s with a joker), with the outcome's picture.
        ASSERT_EQ(flashes.size(), 1u);
        EXPECT_EQ(flashes[0].frame, event + (b.joker ? 63 : 30));
        EXPECT_EQ(flashes[0].what, flashPicture(b.runs));
        // The small score text and its burst for a scoring ball, right after the flash.
        const uint64_t textAt = flashes[0].frame + (b.runs == 6 ? 6 : 1);
        const auto texts = watch.between(watch.scoreTexts, b.frame, next);
        const auto burst = watch.between(watch.bursts, b.frame, next);
        if (b.runs > 0) {
            ASSERT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts[0].frame, textAt);
            EXPECT_EQ(texts[0].what, "GridText_+" + std::to_string(b.runs) + ".png");
        } else {
            EXPECT_TRUE(texts.empty());
        }
        if (b.runs == 4 || b.runs == 6) {
            ASSERT_EQ(burst.size(), 1u);
            EXPECT_EQ(burst[0].frame, textAt);
        } else {
            EXPECT_TRUE(burst.empty());
        }
        // The score board's balls left at its frame after the flash.
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0].frame, flashes[0].frame + uint64_t(boardFrames(b.runs)));
        EXPECT_EQ(labels[0].what, std::to_string(b.ballsLeft));
        // Just before the next ball, the balls left are orange exactly when 3 or fewer are left.
        const auto colours = watch.between(watch.colours, next - 1, next);
        if (i + 1 < watch.balls.size()) {
            ASSERT_EQ(colours.size(), 1u);
            EXPECT_EQ(colours[0].what, b.ballsLeft <= 3 ? "orange" : "white");
        }
    }
    EXPECT_GT(shown, 0);
    // The last ball's numbers on the board.
    InGameUI* hud = InGameUI::current();
    const Watch::Ball& last = watch.balls.back();
    EXPECT_EQ(hud->scoreBoard->ballsLeft->text(), std::to_string(score->ballsLeft));
    EXPECT_EQ(hud->scoreBoard->wktsLeftShadow->text(), std::to_string(score->wicketsLeft));
    if (last.runs > 0) {
        EXPECT_EQ(hud->scoreBoard->toWin->text(), std::to_string(score->runsToWin));
    }
    EXPECT_EQ(hud->scoreBoard->toWinText->text(), "TO WIN");

    // The objectives follow the counters the score board feeds.
    const std::vector<ConditionInfo*>& c = ConditionManager::getInstance()->conditions;
    ASSERT_GE(c.size(), 3u);
    const size_t n = c.size();
    EXPECT_EQ(c[n - 3]->isDone, score->ballsLeft > 0);
    EXPECT_FALSE(c[n - 2]->isDone) << "a ball was bowled, so not all but one are left";
    EXPECT_EQ(c[n - 1]->isDone, !anyOut);
    driver.leave();
}

// Levels without wicket bombs (an explosion costs a ball of its own), with every kind of shot
// but the joker's out between them.
INSTANTIATE_TEST_SUITE_P(Levels, LevelSceneFlow, ::testing::Values(3, 5, 6, 7, 10, 11, 13, 20));

// The HUD's textures: the pictures of its layout and its children's.
std::vector<std::string> hudTextures() {
    std::vector<std::string> out;
    for (const std::string& k : engine::TextureCache::shared().keys())
        if (k.find("GameUI/InGameUI/") != std::string::npos || k.find("GameUI/ScoreBoard/") != std::string::npos)
            out.push_back(k);
    return out;
}

void playABall(Harness& h, HeadlessLevelDriver& driver) {
    driver.play({}, 5.0);  // the intro and a ball or two
    h.advance(0.5);
}

TEST(LevelSceneTeardown, HomeLeavesForAnEmptySceneThroughTheFadeAndLeavesNothingBehind) {
    Harness h;
    ChallengeEngine::isChallengeMode = false;
    HeadlessLevelDriver driver;
    // A first round fills the caches the run keeps.
    ASSERT_TRUE(driver.start(3));
    playABall(h, driver);
    ASSERT_TRUE(h.press("homeButtonClicked"));
    h.advance(1);
    const size_t live = engine::Counted::live();

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ASSERT_TRUE(driver.start(round % 2 ? 5 : 3));
        playABall(h, driver);
        engine::Scene* levelScene = engine::Stage::shared().running();
        ASSERT_FALSE(hudTextures().empty());
        h.clearLog();
        ASSERT_TRUE(h.press("homeButtonClicked"));
        // Both singletons are gone at once, the level's data cleared and its numbers emptied.
        EXPECT_EQ(InGameUI::current(), nullptr);
        EXPECT_EQ(PuzzleLayer::current(), nullptr);
        EXPECT_EQ(engine::Scopes::count(engine::Scope::Level), 0u);
        EXPECT_EQ(ScoreManager::getInstance()->ballsLeft, 0);
        EXPECT_TRUE(h.logged("No level map to go back to: an empty scene instead"));
        // The 0.2 s fade, asked a frame ago: the old scene until its half (frame 6), then the new,
        // empty one until its end (frame 12).
        h.step(4);
        EXPECT_EQ(engine::Stage::shared().running(), levelScene);
        h.step();
        EXPECT_NE(engine::Stage::shared().running(), levelScene);
        EXPECT_TRUE(engine::Stage::shared().running()->children().empty());
        EXPECT_TRUE(engine::Stage::shared().inTransition());
        h.step(6);
        EXPECT_FALSE(engine::Stage::shared().inTransition());
        EXPECT_TRUE(h.logged("++Remove all animation manager"));
        EXPECT_TRUE(hudTextures().empty()) << "the HUD's textures are dropped with it";
        EXPECT_EQ(engine::Counted::live(), live);
    }
}

TEST(LevelSceneTeardown, HomeOpensTheLevelMapOnceItExists) {
    Harness h;
    ChallengeEngine::isChallengeMode = false;
    engine::Ref<engine::Layer> map(engine::Layer::make());
    // The home road: the map slid in from the area before.
    ui::Openers::add(ui::opener::LevelMapFromHome, [&map](engine::Node* host) -> engine::Node* {
        EXPECT_EQ(host, nullptr);
        return map.get();
    });
    HeadlessLevelDriver driver;
    ASSERT_TRUE(driver.start(3));
    playABall(h, driver);
    ASSERT_TRUE(h.press("homeButtonClicked"));
    h.advance(0.5);
    ASSERT_NE(map->parent(), nullptr);
    EXPECT_EQ(map->parent(), engine::Stage::shared().running());
    EXPECT_FALSE(h.logged("No level map to go back to"));
}

TEST(LevelSceneTeardown, PauseFreezesTheHudAndTheBoardUntilResume) {
    Harness h;
    ChallengeEngine::isChallengeMode = false;
    HeadlessLevelDriver driver;
    ASSERT_TRUE(driver.start(3));
    ASSERT_TRUE(h.stepUntil([] { return PuzzleLayer::current()->acceptsChain(); }, 30));
    InGameUI* hud = InGameUI::current();
    PuzzleLayer* board = PuzzleLayer::current();
    engine::SequencePlayer* flash = hud->flashText->animationManager.get();
    hud->setOutComeAnimation(4, false);
    h.step(10);
    ASSERT_TRUE(h.press("pauseButtonClicked"));
    EXPECT_TRUE(hud->paused());
    EXPECT_TRUE(board->paused());
    EXPECT_EQ(board->getGameState(), GAME_STATE_PAUSED);
    ASSERT_TRUE(hud->pauseScreen());
    EXPECT_EQ(hud->pauseScreen()->animationManager->running(), "Pause_Menu_Appear");
    h.advance(3);
    EXPECT_NE(flash->running(), "GridTextAnimations") << "the outcome sequence waits while paused";
    hud->resumeButtonCallBack(nullptr);
    EXPECT_FALSE(hud->paused());
    EXPECT_FALSE(board->paused());
    // 30 frames in all: 10, and the first frame of the tap, before the pause; the rest after it.
    int frames = 0;
    while (flash->running() != "GridTextAnimations" && frames < 60) {
        h.step();
        ++frames;
    }
    EXPECT_EQ(frames, 30 - 11);
    driver.leave();
}

TEST(LevelScenePicture, StadiumBoardScoreBoardAndButtonsStandInTheirPlaces) {
    Harness h;
    ChallengeEngine::isChallengeMode = false;
    HeadlessLevelDriver driver;
    ASSERT_TRUE(driver.start(3));
    ASSERT_TRUE(h.stepUntil(
        [] {
            InGameUI* hud = InGameUI::current();
            return PuzzleLayer::current()->acceptsChain() && !hud->flashText->sixAnimation->visible();
        },
        30));
    h.screenshot("level_scene.png");
    InGameUI* hud = InGameUI::current();
    const engine::Size win = engine::Stage::shared().winSize();
    const float g = hud->getGridBoundingBox().size.height;
    const engine::Rect board = h.find("scoreBoardBg")->worldBoundingBox();
    // The score board sits on the grid, the stadium above it, the buttons in the top corners.
    EXPECT_NEAR(board.minY(), g, 1);
    const engine::Rect pause = h.find("m_pauseMenu")->children().at(0)->worldBoundingBox();
    EXPECT_GT(pause.minX(), win.width / 2);
    EXPECT_GT(pause.minY(), board.maxY());
    EXPECT_LE(pause.maxX(), win.width);
    EXPECT_LE(pause.maxY(), win.height);
    engine::Node* crowd = hud->topLayer->m_ambientLayer->children().at(0);
    EXPECT_GE(crowd->worldBoundingBox().minY(), g) << "the stadium stands above the grid";
    // Pixels: the score board's plate (dark blue) beside its numbers; a tile's colour in the grid.
    const engine::Color4 plate = h.colorAt({board.minX() + 20, board.midY()});
    EXPECT_GT(int(plate.b), int(plate.r));
    const Gem* tile = PuzzleLayer::current()->getGemWithRowAndCol(4, 4);
    const engine::Point at = tile->position() + PuzzleLayer::current()->boardNode->position() +
                             PuzzleLayer::current()->boardAnchor->position();
    EXPECT_GT(at.y, 0);
    EXPECT_LT(at.y, g);
    driver.leave();
}

// Where power-ups are open (level 36 on), the power-up button's deck stands round the lightning
// button, clear of pause and home. The HUD places them by the window and the grid box alone, so
// they stand the same on every level.
TEST(LevelScenePicture, ThePowerUpDeckStandsClearOfPauseAndHome) {
    Harness h;
    ChallengeEngine::isChallengeMode = false;
    HeadlessLevelDriver driver;
    ASSERT_TRUE(driver.start(36));
    ASSERT_TRUE(h.stepUntil([] { return PuzzleLayer::current()->acceptsChain(); }, 30));
    h.advance(0.5);  // the button has come in
    engine::Node* deck = h.find("powerUpDeck");
    ASSERT_NE(deck, nullptr);
    ASSERT_TRUE(deck->visibleInTree());
    const engine::Rect deckBox = deck->worldBoundingBox();
    const engine::Rect pause = h.find("m_pauseMenu")->children().at(0)->worldBoundingBox();
    const engine::Rect home = h.find("homeMenu")->children().at(0)->worldBoundingBox();
    EXPECT_GT(pause.minY() - deckBox.maxY(), 4) << "a clear gap under the pause button";
    EXPECT_GT(home.minY() - deckBox.maxY(), 4);
    // Round the lightning button: their middles within a few pixels.
    const engine::Rect lightning = h.find("cardButton")->children().at(0)->worldBoundingBox();
    EXPECT_NEAR(deckBox.midX(), lightning.midX(), 8);
    EXPECT_NEAR(deckBox.midY(), lightning.midY(), 4);
    driver.leave();
}

}  // namespace
