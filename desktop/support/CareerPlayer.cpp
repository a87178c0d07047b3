/*
 * Walks the app from its first surface call through hub, map, level and result screen, pressing
 * buttons by touch as a player would. run() looks at the running scene's first layer on each pass
 * and hands it to the matching handler, which may step many frames before it returns. Frames
 * stepped here and frames of the level driver both end in afterFrame(), which counts them, notes
 * scene changes and lifts a pause. Handlers end the career by filling summary_.stopped, and
 * lastProgress_ is the shared mark from which being stuck is measured.
 */
#include "CareerPlayer.h"

#include <algorithm>
#include <cstdio>

#include "SceneButtons.h"
#include "engine/Clock.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "engine/Touch.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/LevelFileStarter.h"
#include "gameplay/LevelManager.h"
#include "gameplay/LevelState.h"
#include "gameplay/PuzzleLayer.h"
#include "ingame/GamePlay.h"
#include "platform/LeanPlumVariable.h"
#include "shell/HomeScreen.h"
#include "shell/MainMenu.h"
#include "shell/SurfaceInit.h"

namespace {

// Touch ids: the board's chains are drawn with 0 by the level driver.
constexpr int kTapTouch = 1;
// Has its own id because afterFrame() can press resume between the down and up of a tap, or while
// a chain is being drawn.
constexpr int kResumeTouch = 2;
// How long a player looks at a pop-up that came in before pressing its button.
constexpr double kLookSeconds = 0.5;
// A scene a button leads away from has changed by then (the hub waits 2 s before it fades).
constexpr double kLeaveSeconds = 6;

double now() { return engine::Clock::shared().now(); }

// Scene points have y up and the router takes y down: in a view 960 high, scene y 100 is fed as
// 860.
void feed(engine::Phase phase, int id, engine::Point scene) {
    const engine::Point view{scene.x, engine::Stage::shared().winSize().height - scene.y};
    engine::TouchRouter::shared().feed(phase, id, view);
}

// Null without a scene or when it has no children; the casts in run() then fail too and it just
// steps a frame.
engine::Node* firstLayer() {
    engine::Scene* s = engine::Stage::shared().running();
    return s && !s->children().empty() ? s->children().front() : nullptr;
}

std::string seconds(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", t);
    return text;
}

}  // namespace

CareerPlayer::CareerPlayer(Options options) : opts_(std::move(options)) {
    // Frames stepped by the driver get the same work as those of frame(), so a pause in the middle
    // of an innings is still resumed.
    driver_.setFrameHook([this] { afterFrame(); });
    driver_.setPlayer(opts_.player);
}

CareerPlayer::~CareerPlayer() = default;

std::string CareerPlayer::describe(const Summary& s) {
    char line[160];
    std::snprintf(line, sizeof line, "career: levels %d, won %d, lost %d, stars %d, progress %d", s.levels, s.won,
                  s.lost, s.stars, s.progress);
    return line;
}

std::string CareerPlayer::sceneLine(const std::string& name, double t) {
    return "scene: " + name + " at " + seconds(t) + " s";
}

void CareerPlayer::say(const std::string& line) {
    if (opts_.print)
        opts_.print(line);
    else
        std::printf("%s\n", line.c_str());
}

void CareerPlayer::frame() {
    engine::Stage::shared().step();
    afterFrame();
}

void CareerPlayer::afterFrame() {
    ++summary_.frames;
    if (opts_.everyFrame) opts_.everyFrame();
    noteScene();
    resumeIfPaused();
}

template <class P>
bool CareerPlayer::waitFor(P pred, double secs) {
    // The condition is asked before the time, so one that already holds costs no frame and one met
    // by the last frame still counts.
    const double until = now() + secs;
    while (!pred()) {
        if (now() >= until) return false;
        frame();
    }
    return true;
}

void CareerPlayer::noteScene() {
    engine::Scene* s = engine::Stage::shared().running();
    if (!s || s == lastScene_.get()) return;
    lastScene_ = s;
    lastProgress_ = now();
    say(sceneLine(SceneButtons::sceneName(s), now()));
}

void CareerPlayer::tap(const engine::MenuItem* button) {
    // The point is taken once, before any frame runs: the press may remove the button, so it is
    // not touched afterwards.
    const engine::Point p = SceneButtons::centre(button);
    feed(engine::Phase::Began, kTapTouch, p);
    frame();
    feed(engine::Phase::Ended, kTapTouch, p);
    frame();
}

bool CareerPlayer::tapAndLeave(const engine::MenuItem* button, double secs) {
    engine::Scene* before = engine::Stage::shared().running();
    tap(button);
    // The old scene is only compared by address, never read, as it may be gone by then.
    return waitFor([before] { return engine::Stage::shared().running() != before; }, secs);
}

void CareerPlayer::resumeIfPaused() {
    // The press made after one frame is lifted after the next, so a step lies between them. The
    // stored point is used because the button may have gone.
    if (tapHeld_) {
        feed(engine::Phase::Ended, kResumeTouch, tapAt_);
        tapHeld_ = false;
        return;
    }
    const PuzzleLayer* board = PuzzleLayer::current();
    if (!board || board->getGameState() != GAME_STATE_PAUSED || now() < nextResumeTap_) return;
    const engine::MenuItem* resume = SceneButtons::find("resumeButtonClicked");
    if (!resume) return;
    // A player back from elsewhere finds the pause pop-up and resumes.
    tapAt_ = SceneButtons::centre(resume);
    feed(engine::Phase::Began, kResumeTouch, tapAt_);
    tapHeld_ = true;
    // Gives the pop-up time to close: pressed at 10.00 s, resume is not pressed again before 11.00
    // s.
    nextResumeTap_ = now() + 1.0;
}

CareerPlayer::Summary CareerPlayer::run() {
    summary_ = Summary{};
    const engine::Size win = engine::Stage::shared().winSize();
    surfaceCreated(int(win.width), int(win.height));
    noteScene();
    lastProgress_ = now();
    engine::Stage& stage = engine::Stage::shared();
    while (summary_.stopped.empty()) {
        engine::Node* layer = firstLayer();
        auto* level = dynamic_cast<GamePlay*>(layer);
        // Asked only outside a level and a transition, so the last result screen has been left
        // first. It comes before the stuck test, so a career that is done is not reported as
        // stuck.
        if ((summary_.levels >= opts_.levels || lastLevelWon_) && !level && !stage.inTransition()) {
            summary_.finished = true;
            break;
        }
        // Tested between handlers only, so a long innings or wait is not cut short; both move
        // lastProgress_ on when they end well.
        if (now() - lastProgress_ > opts_.stuckSeconds) {
            summary_.stopped = "stuck on " + SceneButtons::sceneName(stage.running()) + " at " + seconds(now()) +
                               " s; buttons shown: " + SceneButtons::shownCallbacks();
            break;
        }
        if (stage.inTransition()) {
            frame();
        } else if (level) {
            // The innings and its result share one GamePlay layer; played_ tells them apart. A new
            // layer, even for the same level, is played afresh.
            if (played_.get() != level)
                onLevel(level);
            else
                onResult();
        } else if (auto* map = dynamic_cast<MainMenu*>(layer)) {
            onMap(map);
        } else if (dynamic_cast<HomeScreen*>(layer)) {
            onHub();
        } else {
            frame();
        }
    }
    fillSummary();
    return summary_;
}

void CareerPlayer::onHub() {
    if (const engine::MenuItem* play = SceneButtons::find("careerClicked")) {
        // If the scene stays, as with no lives left, run() comes back here and presses again until
        // it changes or the stuck limit is reached.
        tapAndLeave(play, kLeaveSeconds);
        return;
    }
    frame();
}

void CareerPlayer::onMap(MainMenu* map) {
    // The map may go while the player waits (the frames run on); it is asked about only while it lives.
    const engine::Weak<MainMenu> m(map);
    if (map->ticketPopUpOpen) {
        // The map's no-lives path: the tickets pop-up. Wait there, then put it away.
        waitForLife();
        // Looked up after the wait, since frames have run. The pop-up is put away even when no
        // life came; run() then stops on its next pass.
        if (const engine::MenuItem* close = SceneButtons::find("tktCloseButtonClicked")) tap(close);
        waitFor([&m] { return !m || !m->ticketPopUpOpen; }, kLeaveSeconds);
        return;
    }
    if (map->preGameOpen) {
        // A condition that never holds makes this a plain wait with the frames running.
        waitFor([] { return false; }, kLookSeconds);  // a look at the pop-up first
        const engine::MenuItem* play = SceneButtons::find("playButtonClicked");
        if (!play) return;
        // Lives are asked about only when the scene stayed; with a life in hand the next pass
        // simply presses play again.
        if (!tapAndLeave(play, kLeaveSeconds) && LeanPlumVariable::getLifes() < 1) waitForLife();
        return;
    }
    if (map->panelMoving) {
        frame();
        return;
    }
    // The cell of the level reached.
    const int level = std::max(1, engine::Settings::shared().intOf("CurrentProgress", 1));
    // Cells share one callback name, so the level number picks the one to press; a stored progress
    // below 1 counts as level 1.
    const engine::MenuItem* cell = SceneButtons::find("playClicked", level);
    if (!cell) {
        frame();
        return;
    }
    tap(cell);
    waitFor([&m] { return !m || m->preGameOpen || m->ticketPopUpOpen; }, kLeaveSeconds);
}

void CareerPlayer::onLevel(GamePlay* level) {
    played_ = level;
    if (!driver_.attachRunning()) {
        frame();
        return;
    }
    const int levelNumber = LevelManager::getInstance()->currentLevel;
    // A level not lost before gets 0 from the map; after two losses of it the driver is told 2.
    driver_.setLostBefore(lost_[levelNumber]);
    const HeadlessLevelDriver::Result r =
        driver_.play([this](const HeadlessLevelDriver::Ball& b) { say(HeadlessLevelDriver::describe(b)); });
    // An innings without an end counts as neither won nor lost, so levels stays the sum of the
    // two.
    if (!r.finished) {
        summary_.stopped = "the innings of level " + std::to_string(LevelManager::getInstance()->currentLevel) +
                           " did not end (" + seconds(r.seconds) + " s of play" +
                           (r.stalled ? "; the board stayed closed or had no chain left)" : ")") +
                           "; buttons shown: " + SceneButtons::shownCallbacks();
        return;
    }
    say(HeadlessLevelDriver::describe(r));
    ++summary_.levels;
    ++(r.won ? summary_.won : summary_.lost);
    if (!r.won) ++lost_[levelNumber];
    // Winning the last level ends the career even when more levels were asked for.
    if (r.won && levelNumber >= LevelFileStarter::getInstance()->m_TotalLevels) lastLevelWon_ = true;
    lastProgress_ = now();
    levelPlayed_ = LevelManager::getInstance()->currentLevel;
    levelWon_ = r.won;
}

void CareerPlayer::onResult() {
    // The rate pop-up first, then the way on to the map and the next level's start pop-up.
    const engine::MenuItem* button =
        SceneButtons::firstOf({"laterClicked", "nextClicked", "mapClickedGameWin", "backClicked", "mapClickedTut"});
    if (!button) {
        frame();
        return;
    }
    if (button->callbackName() == "laterClicked") {
        // The pop-up goes with its own sequence; a second tap would only start that again.
        tap(button);
        waitFor([] { return !SceneButtons::find("laterClicked"); }, kLeaveSeconds);
        return;
    }
    // Reported only once the scene has changed; otherwise the next pass looks for a button again.
    if (tapAndLeave(button, kLeaveSeconds) && opts_.levelDone) opts_.levelDone(levelPlayed_, levelWon_);
}

void CareerPlayer::waitForLife() {
    if (LeanPlumVariable::getLifes() > 0) return;
    say("wait: no lives at " + seconds(now()) + " s");
    // This wait has its own limit, which may be far longer than the stuck limit.
    if (!waitFor([] { return LeanPlumVariable::getLifes() > 0; }, opts_.lifeWaitSeconds)) {
        summary_.stopped = "no life came back";
        return;
    }
    // Without this, a life that took 1800 s to return would count as 1800 s without progress, and
    // run() would stop as stuck at a limit of 120.
    lastProgress_ = now();
    say("wait: a life came back at " + seconds(now()) + " s");
}

void CareerPlayer::fillSummary() {
    // Read first, because the stars are counted up to this level. Filled in for a stopped career
    // as well as a finished one.
    summary_.progress = engine::Settings::shared().intOf("CurrentProgress", 1);
    summary_.stars = ConditionManager::getInstance()->getTotalStarsUnlockedTillLevel(summary_.progress);
}
