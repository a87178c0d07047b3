// The pause and quit pop-ups over a running level: the volumes the sliders store, the panels'
// roads (help, back, quit, no), the board frozen while paused, quitting with and without a
// ticket, and retrying.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessLevelDriver.h"
#include "PopUpPixels.h"
#include "challenges/ChallengeEngine.h"
#include "engine/Audio.h"
#include "engine/FakeJavaSide.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "engine/testing/Harness.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/ScoreManager.h"
#include "ingame/GamePlay.h"
#include "ingame/InGameUI.h"
#include "ingame/PauseScreen.h"
#include "ingame/QuitConfirmation.h"
#include "platform/LeanPlumVariable.h"
#include "platform/Ostrel.h"
#include "ui/Openers.h"

namespace {

using engine::Point;
using engine::testing::Harness;

constexpr const char* kActivity = "com/qor/games/tolvaro/Tolvaro";

// A level being played with the pause and quit pop-ups on its HUD, placed as the HUD places them.
class PausedLevel {
public:
    explicit PausedLevel(Harness& h) : h(h) { ChallengeEngine::isChallengeMode = false; }

    void start(int level) {
        ASSERT_TRUE(driver.start(level));
        InGameUI* hud = InGameUI::current();
        ASSERT_NE(hud, nullptr);
        // The HUD adds both pop-ups when it reads its layout.
        pause = hud->pauseScreen();
        quit = hud->quitConfirmation();
        ASSERT_NE(pause, nullptr);
        ASSERT_NE(quit, nullptr);
        const engine::Size win = engine::Stage::shared().winSize();
        EXPECT_EQ(pause->parent(), hud);
        EXPECT_EQ(pause->z(), 5020);
        EXPECT_EQ(pause->position(), Point(win.width / 2, win.height / 2));
        EXPECT_EQ(quit->z(), 5021);
        EXPECT_EQ(quit->position(), Point(win.width / 2, win.height / 2));
    }
    bool ready() const {
        const PuzzleLayer* b = PuzzleLayer::current();
        return b && b->acceptsChain();
    }
    // The HUD's pause: the pop-up plays in with the level's number.
    void pauseNow() { InGameUI::current()->pauseButtonClicked(); }
    // Started and stepped until the board takes a chain.
    void startReady(int level) {
        start(level);
        ASSERT_TRUE(h.stepUntil([&] { return ready(); }, 30)) << "the board never opened";
    }
    // Frames stepped until fewer than `balls` balls are left (600 at most).
    int framesUntilBallsBelow(int balls) {
        int frames = 0;
        while (ScoreManager::getInstance()->ballsLeft >= balls && frames < 600) {
            h.step();
            ++frames;
        }
        return frames;
    }
    // Started, played a second, paused, the pop-up in place.
    void startPaused(int level) {
        start(level);
        h.advance(1.0);
        pauseNow();
        settle();
    }
    // Lets the sequences in progress end.
    void settle() { h.advance(1.0); }
    bool shown(engine::Node* n) const { return n && n->visibleInTree(); }
    // A panel stands in its place (its sequence has ended there).
    bool inPlace(engine::Node* n) const { return shown(n) && n->position() == Point(0, 0); }
    Point centreOf(const Gem* g) const {
        const PuzzleLayer* b = PuzzleLayer::current();
        return g->position() + b->boardNode->position() + b->boardAnchor->position();
    }
    void drawLongestChain() {
        std::vector<Point> path;
        for (const Gem* g : HeadlessLevelDriver::longestChain(PuzzleLayer::current())) path.push_back(centreOf(g));
        ASSERT_GE(path.size(), 3u);
        h.drag(path);
    }

    Harness& h;
    HeadlessLevelDriver driver;
    PauseScreen* pause = nullptr;
    QuitConfirmation* quit = nullptr;
};

// Tickets on the Java side: a count the game asks for and uses up.
struct Tickets {
    explicit Tickets(Harness& h, int count) : count(count) {
        h.java()->on(kActivity, "getLifesCount", "()I",
                     [this](const auto&) { return engine::JavaResult::ofInt(this->count); });
        h.java()->on(kActivity, "consumeLife", "()V", [this](const auto&) {
            --this->count;
            ++consumed;
            return engine::JavaResult::ofVoid();
        });
    }
    int count;
    int consumed = 0;
};

// The map's openers (straight onto the area and slid in on the home road), counted; each answers
// a stand-in for the map, which the leaving level puts in its new scene.
void addMapOpener(int& opened) {
    for (ui::OpenerName name : {ui::opener::LevelMap, ui::opener::LevelMapFromHome})
        ui::Openers::add(name, [&opened](engine::Node*) -> engine::Node* {
            ++opened;
            return engine::Layer::make();
        });
}

// A level paused with `ticketsLeft` tickets on the Java side, the map's openers counted.
struct PausedWithTickets {
    PausedWithTickets(int ticketsLeft, int levelNumber) : tickets(h, ticketsLeft) {
        addMapOpener(mapsOpened);
        level.startPaused(levelNumber);
    }
    Harness h;
    Tickets tickets;
    int mapsOpened = 0;
    PausedLevel level{h};
};

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(PauseScreenTest, LoadBindsEveryMemberAndPutsTheSlidersOnTheirTracks) {
    Harness h;
    engine::Ref<PauseScreen> screen(PauseScreen::loadPauseScreen());
    ASSERT_TRUE(screen);
    EXPECT_TRUE(h.alerts().empty()) << "every member of the table is in the layout, of its kind";
    EXPECT_TRUE(h.logged("++Loading pauseScreen"));
    EXPECT_TRUE(h.logged("--Loading pauseScreen"));
    EXPECT_EQ(screen->userObject(), nullptr) << "the screen keeps the animation manager, not the root";
    ASSERT_NE(screen->animationManager, nullptr);
    for (const char* name : {"Pause_Menu_Empty", "Pause_Menu_Appear", "Pause_Menu_Out", "Pause_Menu_In",
                             "Pause_Menu_Resume", "Help_Menu_In", "Help_Menu_Out", "Help_Menu_Resume"})
        EXPECT_TRUE(screen->animationManager->has(name)) << name;

    const float s = GameSharedData::getSharedInstance()->maxScale;
    EXPECT_FLOAT_EQ(screen->pausePopUpNode->scale(), 0.5f * s);
    EXPECT_FLOAT_EQ(screen->helpPopUpNode->scale(), 0.5f * s);
    EXPECT_FLOAT_EQ(screen->colorLayer->scaleX(), 0.5f * s);
    EXPECT_FLOAT_EQ(screen->colorLayer->scaleY(), 0.5f * s);

    struct Expect {
        engine::Slider* slider;
        engine::Sprite* track;
        int tag;
    };
    for (const Expect& e : {Expect{screen->musicSlider.get(), screen->track1.get(), 1},
                            Expect{screen->soundSlider.get(), screen->track2.get(), 2}}) {
        ASSERT_NE(e.slider, nullptr);
        EXPECT_EQ(e.slider->parent(), screen->track1->parent());
        EXPECT_EQ(e.slider->position(), e.track->position());
        EXPECT_EQ(e.slider->tag(), e.tag);
        EXPECT_EQ(e.slider->minimum(), 0.0f);
        EXPECT_EQ(e.slider->maximum(), 1.0f);
        EXPECT_FLOAT_EQ(e.slider->value(), 0.75f) << "nothing stored yet";
    }
    // The stored volumes (none yet) are the audio's at once.
    EXPECT_FLOAT_EQ(engine::Audio::shared().musicVolume(), 0.75f);
    EXPECT_FLOAT_EQ(engine::Audio::shared().effectsVolume(), 0.75f);
    EXPECT_FALSE(engine::Settings::shared().has("musicLevel")) << "giving the sliders their values stores nothing";
}

TEST(PauseScreenTest, SlidersSetTheVolumesAtOnceAndTheStoredValuesSurviveARestart) {
    std::string stored;
    float soundWanted = 0;
    {
        Harness h;
        PausedLevel level(h);
        level.startReady(3);
        level.pauseNow();
        level.settle();

        // The music thumb dragged past the left end: silent at once and stored as 0.
        engine::Slider* music = level.pause->musicSlider.get();
        const engine::Rect mbox = music->worldBoundingBox();
        const engine::Rect thumb = music->thumb()->worldBoundingBox();
        h.down(0, {thumb.midX(), thumb.midY()});
        h.step();
        h.move(0, {mbox.minX() + mbox.size.width * 0.4f, mbox.midY()});
        h.step();
        EXPECT_NEAR(engine::Audio::shared().musicVolume(), 0.4f, 1e-3) << "every move while dragging counts";
        h.move(0, {mbox.minX() - 40, mbox.midY()});
        h.step();
        h.up(0, {mbox.minX() - 40, mbox.midY()});
        h.step();
        EXPECT_EQ(engine::Audio::shared().musicVolume(), 0.0f);

        // The sound track tapped a quarter of the way along.
        engine::Slider* sound = level.pause->soundSlider.get();
        const engine::Rect sbox = sound->worldBoundingBox();
        const float x = std::floor(sbox.minX() + sbox.size.width / 4);
        soundWanted = (x - sbox.minX()) / sbox.size.width;
        h.tap({x, sbox.midY()});
        EXPECT_NEAR(engine::Audio::shared().effectsVolume(), soundWanted, 1e-3);
        EXPECT_NEAR(engine::Audio::shared().musicVolume(), 0.0f, 1e-6) << "the music keeps its own volume";

        // Written to the settings file at once.
        stored = readAll(h.settingsFile());
        engine::Settings::shared().setFile(h.settingsFile());
        EXPECT_EQ(engine::Settings::shared().floatOf("musicLevel", -1), 0.0f);
        EXPECT_NEAR(engine::Settings::shared().floatOf("soundLevel", -1), soundWanted, 1e-3);
        level.driver.leave();
    }
    // A new start on the same settings: entering a level gives the audio the stored volumes.
    Harness h;
    ASSERT_FALSE(stored.empty());
    std::ofstream(h.settingsFile()) << stored;
    engine::Settings::shared().setFile(h.settingsFile());
    PausedLevel level(h);
    level.start(3);
    EXPECT_EQ(engine::Audio::shared().musicVolume(), 0.0f);
    EXPECT_NEAR(engine::Audio::shared().effectsVolume(), soundWanted, 1e-3);
    EXPECT_EQ(level.pause->musicSlider->value(), 0.0f);
    EXPECT_NEAR(level.pause->soundSlider->value(), soundWanted, 1e-3);
    level.driver.leave();
}

TEST(PauseScreenTest, WhilePausedTheBoardStandsStillAndResumeGoesOnWhereItStopped) {
    Harness h;
    ScoreManager* score = nullptr;
    // First without a pause: the frames from the end of a chain to its ball being scored.
    int unpaused = 0;
    {
        PausedLevel level(h);
        level.startReady(3);
        score = ScoreManager::getInstance();
        const int balls = score->ballsLeft;
        level.drawLongestChain();
        unpaused = level.framesUntilBallsBelow(balls);
        ASSERT_LT(unpaused, 600);
        level.driver.leave();
    }
    // The same chain on the same board, paused as soon as it is drawn.
    for (const char* resume : {"resumeButtonClicked", "helpResumeClicked"}) {
        SCOPED_TRACE(resume);
        PausedLevel level(h);
        level.startReady(3);
        score = ScoreManager::getInstance();
        const int balls = score->ballsLeft;
        level.drawLongestChain();
        level.pauseNow();
        PuzzleLayer* board = PuzzleLayer::current();
        EXPECT_EQ(board->getGameState(), GAME_STATE_PAUSED);
        const size_t motions = board->runningActions();
        EXPECT_GT(motions, 0u) << "the ball is on its way";
        level.settle();
        EXPECT_TRUE(level.inPlace(level.pause->pausePopUpNode.get()));
        EXPECT_EQ(level.pause->levelCount->text(), "3");
        if (std::string(resume) == "helpResumeClicked") {
            ASSERT_TRUE(h.press("helpButtonClicked"));
            level.settle();
            EXPECT_TRUE(level.inPlace(level.pause->helpPopUpNode.get()));
        }
        // The back key does nothing while the level is paused.
        h.back();
        h.advance(5.0);
        EXPECT_EQ(score->ballsLeft, balls) << "nothing of the move runs while paused";
        EXPECT_EQ(board->runningActions(), motions);
        EXPECT_EQ(board->getGameState(), GAME_STATE_PAUSED);

        ASSERT_TRUE(h.press(resume));
        EXPECT_EQ(board->getGameState(), GAME_STATE_PLAYING);
        EXPECT_FALSE(board->paused());
        EXPECT_FALSE(InGameUI::current()->paused());
        const int after = 2 + level.framesUntilBallsBelow(balls);  // the press's own two frames, then
        EXPECT_NEAR(after, unpaused, 2) << "the move goes on from where it stopped";
        level.settle();
        EXPECT_FALSE(level.shown(level.pause->pausePopUpNode.get()));
        EXPECT_FALSE(level.shown(level.pause->helpPopUpNode.get()));
        EXPECT_FALSE(level.shown(level.pause->colorLayer.get()));
        level.driver.leave();
    }
}

// The HUD's home and pause buttons stay in sight, dimmed, under the pause pop-up: a tap on one
// there does nothing (home would leave the level without the quit question). Resumed, they work.
TEST(PauseScreenTest, TheHudsButtonsDimmedUnderThePauseDoNothingUntilTheLevelIsResumed) {
    PausedWithTickets paused(3, 12);
    Harness& h = paused.h;
    PuzzleLayer* board = PuzzleLayer::current();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(h.press("homeButtonClicked"));
    ASSERT_TRUE(h.press("pauseButtonClicked"));
    h.advance(2.0);
    EXPECT_EQ(paused.mapsOpened, 0);
    EXPECT_EQ(paused.tickets.consumed, 0);
    ASSERT_EQ(PuzzleLayer::current(), board);
    EXPECT_EQ(board->getGameState(), GAME_STATE_PAUSED);

    ASSERT_TRUE(h.press("resumeButtonClicked"));
    paused.level.settle();
    EXPECT_EQ(board->getGameState(), GAME_STATE_PLAYING);
    ASSERT_TRUE(h.press("homeButtonClicked"));
    h.advance(2.0);
    EXPECT_EQ(paused.mapsOpened, 1);
}

TEST(PauseScreenTest, HelpThenBackThenQuitThenNoComesBackToThePausedLevel) {
    Harness h;
    PausedLevel level(h);
    level.startPaused(3);
    PauseScreen* p = level.pause;
    ASSERT_TRUE(level.inPlace(p->pausePopUpNode.get()));

    Ostrel::qorid = "q-17";
    ASSERT_TRUE(h.press("helpButtonClicked"));
    Ostrel::qorid.clear();
    level.settle();
    EXPECT_TRUE(level.inPlace(p->helpPopUpNode.get()));
    EXPECT_FALSE(level.shown(p->pausePopUpNode.get()));
    EXPECT_FALSE(h.screenshot("pause_help.png").empty());
    const auto counters = h.java()->callsOf("logCounter");
    ASSERT_EQ(counters.size(), 1u);
    EXPECT_EQ(std::get<std::string>(counters[0].args.at(0)), "event_log");
    EXPECT_EQ(std::get<std::string>(counters[0].args.at(1)), "q-17");
    EXPECT_EQ(std::get<std::string>(counters[0].args.at(2)), "help_open");

    ASSERT_TRUE(h.press("helpBackButtonClicked"));
    level.settle();
    EXPECT_TRUE(level.inPlace(p->pausePopUpNode.get()));
    EXPECT_FALSE(level.shown(p->helpPopUpNode.get()));

    ASSERT_TRUE(h.press("quitButtonClicked"));
    // The question comes 0.5 s after the pause panel starts to leave.
    h.advance(0.45);
    EXPECT_FALSE(level.shown(level.quit->quitConfirmationNode.get()));
    h.advance(0.5);
    EXPECT_TRUE(level.shown(level.quit->quitConfirmationNode.get()));
    EXPECT_FALSE(level.shown(p->pausePopUpNode.get()));
    level.settle();
    EXPECT_FALSE(h.screenshot("pause_quit.png").empty());

    ASSERT_TRUE(h.press("noClicked"));
    level.settle();
    EXPECT_FALSE(level.shown(level.quit->quitConfirmationNode.get()));
    EXPECT_TRUE(level.inPlace(p->pausePopUpNode.get()));
    EXPECT_EQ(PuzzleLayer::current()->getGameState(), GAME_STATE_PAUSED);
    EXPECT_TRUE(PuzzleLayer::current()->paused());
    EXPECT_TRUE(InGameUI::current()->paused());
    EXPECT_TRUE(h.logged("No Clicked"));
    level.driver.leave();
}

TEST(PauseScreenTest, QuitYesTakesATicketOnlyWhenOneIsLeftAndLeavesAfterASecondAndATenth) {
    struct Case {
        int tickets;
        int taps;  // on yes
        bool mapOpener;
        int ticketsAfter;
        const char* qorId;
    };
    for (const Case& c : {Case{3, 1, true, 2, ""}, Case{1, 1, false, 0, "q-17"}, Case{0, 1, true, 0, ""},
                          Case{2, 2, false, 1, "q-17"}}) {
        SCOPED_TRACE("tickets " + std::to_string(c.tickets) + ", taps " + std::to_string(c.taps));
        Harness h;
        engine::Settings::shared().setInt("sessID", 41);
        Ostrel::qorid = c.qorId;
        Tickets tickets(h, c.tickets);
        int mapsOpened = 0;
        if (c.mapOpener) addMapOpener(mapsOpened);
        PausedLevel level(h);
        level.startPaused(3);
        ASSERT_TRUE(h.press("quitButtonClicked"));
        level.settle();
        engine::Ref<engine::Scene> levelScene(engine::Stage::shared().running());

        const engine::Rect yes = [&] {
            engine::Node* n = nullptr;
            level.quit->visit([&](engine::Node* m, int) {
                auto* item = dynamic_cast<engine::MenuItem*>(m);
                if (item && item->callbackName() == "yesClicked") n = m;
            });
            return n->worldBoundingBox();
        }();
        h.down(0, {yes.midX(), yes.midY()});
        h.step();
        h.up(0, {yes.midX(), yes.midY()});  // the answer
        int frames = 0;
        for (int t = 1; t < c.taps; ++t) {
            h.step();
            h.tap({yes.midX(), yes.midY()});
            frames += 3;
        }
        EXPECT_EQ(tickets.consumed, c.tickets > 0 ? 1 : 0);
        EXPECT_EQ(tickets.count, c.ticketsAfter);
        // "ticket_sink" always, "game_level" with a Qor id only.
        std::vector<std::vector<std::string>> counters;
        for (const auto& call : h.java()->callsOf("logCounter")) {
            counters.emplace_back();
            for (const auto& a : call.args) counters.back().push_back(std::get<std::string>(a));
        }
        std::vector<std::vector<std::string>> want{{"ticket_sink", c.qorId, "41", "3", "", "", "", "", "", ""}};
        if (*c.qorId) want.push_back({"game_level", c.qorId, "3", "quit", "0", "", "", "", "", ""});
        EXPECT_EQ(counters, want);
        // 1 s, then 0.1 s: the level is left on frame 66 after the answer.
        while (PuzzleLayer::current() && frames < 300) {
            h.step();
            ++frames;
        }
        EXPECT_EQ(frames, 66);
        EXPECT_EQ(InGameUI::current(), nullptr);
        EXPECT_EQ(ConditionManager::existing(), nullptr);
        h.advance(0.25);  // the fade to the map
        EXPECT_NE(engine::Stage::shared().running(), levelScene.get());
        EXPECT_EQ(mapsOpened, c.mapOpener ? 1 : 0);
        EXPECT_EQ(h.logged("No level map to go back to"), !c.mapOpener);
        EXPECT_EQ(tickets.consumed, c.tickets > 0 ? 1 : 0) << "still one ticket at most";
        Ostrel::qorid.clear();
    }
}

TEST(PauseScreenTest, RetryRestartsTheLevelWithoutATicketAndWithNoneLeftGoesToTheMap) {
    for (int ticketsLeft : {1, 0}) {
        SCOPED_TRACE("tickets " + std::to_string(ticketsLeft));
        PausedWithTickets paused(ticketsLeft, 12);
        Harness& h = paused.h;
        engine::Ref<engine::Scene> levelScene(engine::Stage::shared().running());
        ASSERT_TRUE(h.press("retryClicked"));
        h.advance(2.0);
        EXPECT_EQ(paused.tickets.consumed, 0) << "retrying takes no ticket";
        EXPECT_NE(engine::Stage::shared().running(), levelScene.get());
        if (ticketsLeft > 0) {
            EXPECT_EQ(paused.mapsOpened, 0);
            auto* game = dynamic_cast<GamePlay*>(engine::Stage::shared().running()->childByTag(GamePlay::kSceneTag));
            ASSERT_NE(game, nullptr) << "the level's scene again";
            ASSERT_NE(PuzzleLayer::current(), nullptr);
            EXPECT_EQ(PuzzleLayer::current()->parent(), game);
            EXPECT_EQ(LevelManager::getInstance()->currentLevel, 12);
            EXPECT_EQ(ScoreManager::getInstance()->ballsLeft, LevelManager::getInstance()->balls);
            EXPECT_NE(PuzzleLayer::current()->getGameState(), GAME_STATE_PAUSED);
            EXPECT_TRUE(h.logged("Current level id 12 "));
        } else {
            EXPECT_EQ(paused.mapsOpened, 1);
            EXPECT_EQ(PuzzleLayer::current(), nullptr);
            EXPECT_EQ(h.java()->callsOf("logEvent").size() >= 1, true);
            bool ticketsOver = false;
            for (const auto& call : h.java()->callsOf("logEvent"))
                ticketsOver = ticketsOver || std::get<std::string>(call.args.at(0)) == "Tickets_Over";
            EXPECT_TRUE(ticketsOver);
        }
    }
}

TEST(PauseScreenTest, RetryActsOnceAndALevelThatCannotBeReloadedGoesToTheMap) {
    {
        SCOPED_TRACE("no ticket left, pressed twice within its wait");
        PausedWithTickets paused(0, 12);
        Harness& h = paused.h;
        ASSERT_TRUE(h.press("retryClicked"));
        h.advance(0.1);
        h.press("retryClicked");
        h.advance(2.0);
        EXPECT_EQ(paused.mapsOpened, 1);
    }
    {
        SCOPED_TRACE("the level's data cannot be read again");
        PausedWithTickets paused(3, 12);
        Harness& h = paused.h;
        // A level number no level pack holds: the reload fails where the first load succeeded.
        LevelManager::getInstance()->currentLevel = 100000;
        ASSERT_TRUE(h.press("retryClicked"));
        h.advance(2.0);
        EXPECT_EQ(paused.mapsOpened, 1) << "the map instead of the loading scene for good";
        EXPECT_EQ(PuzzleLayer::current(), nullptr);
        EXPECT_EQ(paused.tickets.consumed, 0);
        EXPECT_TRUE(h.logged("The level 100000 can't be loaded"));
    }
}

using namespace popuppixels;

TEST(PauseScreenTest, PictureDarkensTheLevelAndMarksEachObjectiveAsItStandsAtEachPause) {
    Harness h;
    PausedLevel level(h);
    level.startReady(3);
    const engine::Pixels playing = h.draw();

    level.pauseNow();
    level.settle();
    PauseScreen* p = level.pause;
    engine::Pixels px = h.draw();
    // Each line as its objective stands now: "more than 1 wickets" is met while all are left.
    ConditionManager* conditions = ConditionManager::existing();
    ASSERT_TRUE(conditions->conditions.at(1)->isDone);
    ASSERT_FALSE(conditions->conditions.at(2)->isDone);
    EXPECT_GT(pixelsIn(px, p->objective1True.get(), greenish), 40);
    EXPECT_GT(pixelsIn(px, p->objective2False.get(), reddish), 40);
    EXPECT_FALSE(p->objective1False->visible());
    EXPECT_FALSE(p->objective2True->visible());
    EXPECT_EQ(p->label1->text(), "Keep at least 2 wickets");
    EXPECT_EQ(p->label2->text(), "Explode at least 1 special tile");
    // Beside the panel the board shows through, darker.
    engine::Point side{10, 100};
    for (float y = 100; y < 860; y += 10) {
        const engine::Color4 c = playing.atScene({10, y}), best = playing.atScene(side);
        if (c.r + c.g + c.b > best.r + best.g + best.b) side = {10, y};
    }
    const engine::Color4 before = playing.atScene(side), after = px.atScene(side);
    ASSERT_GT(before.r + before.g + before.b, 150) << "a tile beside the panel";
    EXPECT_LT(after.r + after.g + after.b, (before.r + before.g + before.b) * 3 / 4);
    EXPECT_GT(after.r + after.g + after.b, 0) << "darkened, not covered";

    // The second objective is met during the level; the next pause shows its tick.
    ASSERT_TRUE(h.press("resumeButtonClicked"));
    level.settle();
    conditions->conditions.at(2)->isDone = true;
    level.pauseNow();
    level.settle();
    px = h.draw();
    EXPECT_GT(pixelsIn(px, p->objective2True.get(), greenish), 40);
    EXPECT_FALSE(p->objective2False->visible());
    EXPECT_GT(pixelsIn(px, p->objective1True.get(), greenish), 40);
    // The sliders stand at the stored volumes (three quarters): the thumb three quarters along.
    const engine::Rect track = p->musicSlider->worldBoundingBox();
    const engine::Rect thumb = p->musicSlider->thumb()->worldBoundingBox();
    EXPECT_NEAR(thumb.midX(), track.minX() + 0.75f * track.size.width, 1.0f);
    EXPECT_FALSE(h.screenshot("pause_screen.png").empty());
    level.driver.leave();
}
