/*
 * Drives a whole level from code: touches go to the touch router, frames are stepped by hand, and
 * the game's own singletons are read back to see what came of them. The engine is prepared first,
 * then start() or attachRunning() sets the game that play() needs to notice the end of the
 * innings, and leave() puts an empty scene on the stage. In play() each turn waits for the board,
 * answers a tutorial step or draws a chain, then reports the balls it cost. Waiting is done by
 * stepping frames, so the limits are in clock time and not in real time.
 */
#include "HeadlessLevelDriver.h"

#include <stdlib.h>

#include <algorithm>
#include <cstdio>

#include "ChainSearch.h"
#include "PlanningPlayer.h"

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Notifications.h"
#include "engine/Scope.h"
#include "engine/SequencePlayer.h"
#include "engine/Settings.h"
#include "engine/SpriteFrame.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/Touch.h"
#include "gameplay/Gem.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PuzzleLayer.h"
#include "gameplay/ScoreManager.h"
#include "gameplay/TileType.h"
#include "gameplay/TutorialRules.h"
#include "ingame/GamePlay.h"
#include "ingame/InGameUI.h"

namespace {

// 2027-01-01T00:00:00Z: the wall clock at frame 0 of a headless run.
constexpr time_t kEpoch = 1798675200;
// A move is over in well under 10 s of frame time; a board still closed after this stays closed.
constexpr double kReadyWait = 60;

// Scene points count y up from the bottom, the router's view points down from the top, so y is
// flipped here: on a stage 960 high, scene y 100 is fed as 860. Every touch has the id 0, one
// finger throughout.
void feed(engine::Phase phase, engine::Point scene) {
    const engine::Point view{scene.x, engine::Stage::shared().winSize().height - scene.y};
    engine::TouchRouter::shared().feed(phase, 0, view);
}

}  // namespace

std::string HeadlessLevelDriver::prepareEngineInNewFolder(const std::vector<std::string>& resourceRoots,
                                                          const std::string& prefix) {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so from here on the pattern is the
    // real folder path.
    if (!mkdtemp(pattern.data())) return {};
    const std::string writable = pattern + "/";
    prepareEngine(resourceRoots, writable);
    return writable;
}

void HeadlessLevelDriver::prepareEngine(const std::vector<std::string>& resourceRoots, const std::string& writable) {
    engine::setLogSink([](const std::string&) {});
    engine::setAlertSink([](const std::string&, const std::string&) {});
    engine::Files::shared().setResourceRoots(resourceRoots);
    engine::Files::shared().setWritableFolder(writable);
    engine::Settings::shared().setFile(writable + "settings.xml");
    // stepUntil() divides by this interval to turn seconds into frames; at 1/60 a limit of 5 s is
    // 300 steps.
    engine::Clock::shared().setInterval(1.0 / 60.0);
    engine::Clock::shared().reset();
    engine::Clock::shared().useVirtual(kEpoch);
    engine::Stage::shared().setView({640, 960});
}

void HeadlessLevelDriver::shutDownEngine() {
    engine::Stage::shared().reset();
    engine::TouchRouter::shared().reset();
    engine::KeyRouter::shared().reset();
    engine::Notifications::shared().reset();
    engine::Scopes::dropAll();
    engine::TextureCache::shared().clear();
    engine::FrameCache::shared().clear();
    engine::ReleasePool::drain();
    engine::Settings::shared().setFile({});
    // The sinks go last, so anything logged by the teardown above still meets the sinks set before
    // it.
    engine::setLogSink({});
    engine::setAlertSink({});
}

PuzzleLayer* HeadlessLevelDriver::board() const { return PuzzleLayer::current(); }

void HeadlessLevelDriver::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::Stage::shared().step();
        // Counted before the hook runs, so a hook that reads framesStepped() finds its own frame
        // included.
        ++frames_;
        if (frameHook_) frameHook_();
    }
}

// Tests the condition before each frame and once more after the last, so a condition that already
// holds costs no frame. A zero or negative limit steps nothing and just answers the condition as
// it stands.
template <class P>
bool HeadlessLevelDriver::stepUntil(P pred, double maxSeconds) {
    // The half rounds to the nearest frame; without it a quotient of 119.9999 for 2 s would be cut
    // to 119.
    const int frames = int(maxSeconds / engine::Clock::shared().interval() + 0.5);
    for (int i = 0; i < frames; ++i) {
        if (pred()) return true;
        step();
    }
    return pred();
}

bool HeadlessLevelDriver::start(int level) {
    // Cleared before the level is tried, so a failed start leaves game() null and not pointing
    // into the earlier level.
    game_ = nullptr;
    ballsNumbered_ = 0;
    if (!GamePlay::startLevel(level, GamePlay::Road::cut())) return false;
    // A seed of 0 counts as already applied, which turns every later applySeed() into a no-op for
    // this level.
    seedApplied_ = seed_ == 0;
    applySeed();
    // The new scene replaces the running one on the next frame; its game layer holds the board.
    PuzzleLayer* board = PuzzleLayer::current();
    game_ = board ? dynamic_cast<GamePlay*>(board->parent()) : nullptr;
    return game_ != nullptr;
}

void HeadlessLevelDriver::applySeed() {
    LevelManager* lm = LevelManager::getInstance();
    // While script actions remain nothing is marked as applied, so the call play() makes before
    // each chain tries again. With five actions, index 4 still waits and index 5 lets the seed in.
    if (seedApplied_ || (lm->isTutorialLevel && size_t(lm->actionIndex) < lm->actionSequence.size())) return;
    seedApplied_ = true;
    lm->seed = int(seed_);
    srand48(seed_);
}

// Leaves seedApplied_ alone: it is true from construction, so a driver that has only attached
// never replaces the level's seed.
bool HeadlessLevelDriver::attachRunning() {
    engine::Scene* scene = engine::Stage::shared().running();
    game_ = scene ? dynamic_cast<GamePlay*>(scene->childByTag(GamePlay::kSceneTag)) : nullptr;
    ballsNumbered_ = 0;
    return game_ != nullptr;
}

bool HeadlessLevelDriver::boardReady() const {
    const PuzzleLayer* b = board();
    return b && b->acceptsChain();
}

engine::Point HeadlessLevelDriver::scenePointOf(const Gem* tile) const {
    const PuzzleLayer* b = board();
    // The board's own hit test: tile position in the board node, plus the node and its anchor.
    return tile->position() + b->boardNode->position() + b->boardAnchor->position();
}

// The chain must not be empty, as front() and back() are taken unchecked; play() tests for that. A
// chain of five takes seven frames: one for the press, five for the moves (the first on the
// pressed tile itself) and one for the lift.
void HeadlessLevelDriver::drawChain(const std::vector<Gem*>& chain) {
    // All points are read before the first touch, because frames run between touches and the tiles
    // need not stay as they were.
    std::vector<engine::Point> points;
    for (const Gem* g : chain) points.push_back(scenePointOf(g));
    feed(engine::Phase::Began, points.front());
    step();
    for (const engine::Point& p : points) {
        feed(engine::Phase::Moved, p);
        step();
    }
    feed(engine::Phase::Ended, points.back());
    step();
}

namespace {

// The tutorial action waiting now, or null when the level runs no script or it is over.
const ActionInfo* waitingAction() {
    const LevelManager* lm = LevelManager::getInstance();
    if (!lm->isTutorialLevel || size_t(lm->actionIndex) >= lm->actionSequence.size()) return nullptr;
    // Points into the level manager and is no copy, so it may describe another action once frames
    // are stepped; the callers read the action type before stepping.
    return &lm->currentAction;
}

}  // namespace

bool HeadlessLevelDriver::answerTutorialTap() {
    const ActionInfo* a = waitingAction();
    if (!a || a->actiontype != "tap") return false;
    // A tap is heard once the board's wait after the message is over.
    stepUntil([this] { return board()->isTappable; }, 2);
    // The tile only supplies a point to tap. The wait above may also have run out; true is
    // returned either way, and play() looks at the script again on its next turn.
    const Gem* any = board()->getGemWithRowAndCol(3, 3);
    const engine::Point p = any ? scenePointOf(any) : engine::Point();
    feed(engine::Phase::Began, p);
    step();
    feed(engine::Phase::Ended, p);
    step();
    return true;
}

namespace {

// Depth first, the node before its children: the first visible item with this callback wins, and
// null means none is shown.
engine::MenuItem* shownButton(engine::Node* n, const std::string& callback) {
    auto* item = dynamic_cast<engine::MenuItem*>(n);
    if (item && item->callbackName() == callback && item->visibleInTree()) return item;
    for (engine::Node* child : n->children())
        if (engine::MenuItem* found = shownButton(child, callback)) return found;
    return nullptr;
}

}  // namespace

bool HeadlessLevelDriver::answerTutorialPowerUp() {
    const ActionInfo* a = waitingAction();
    InGameUI* hud = InGameUI::current();
    if (!a || !hud) return false;
    if (a->actiontype == "powerupbtn") {
        stepUntil([hud] { return hud->powerUpButtonIn; }, 5);
        engine::MenuItem* button = shownButton(hud, "powerUpButtonClicked");
        if (!button) return false;
        const engine::Rect box = button->worldBoundingBox();
        feed(engine::Phase::Began, {box.midX(), box.midY()});
        step();
        feed(engine::Phase::Ended, {box.midX(), box.midY()});
        step(30);  // the panel comes in
        return true;
    }
    // Zero means the action is not a card drag, and play() goes on to choose a chain.
    const int item = tutorialDragItem(a->actiontype);
    if (!item || !hud->m_scoreBoard) return false;
    // The taught card's slot on the panel's card row, held until it is picked, then dropped on
    // the middle of the grid.
    const engine::Size win = engine::Stage::shared().winSize();
    // The grid's height; the sums below treat the grid as standing on the bottom edge of the
    // stage.
    const float g = hud->getGridBoundingBox().size.height;
    // The middle of the space above the grid, raised by half the score board's height. With a
    // stage of 960, a grid of 640 and a board of 100 this is 640 + 50 + 160 = 850.
    const float row = g + hud->m_scoreBoard->boundingBox().size.height / 2 + (win.height - g) / 2;
    // Folds item numbers into columns 1 to 3, so item 4 is in column 1 again. On a stage 640 wide
    // the column centres are at about 107, 320 and 533.
    const int third = (item - 1) % 3 + 1;
    const engine::Point slot(win.width / 6 + float(third - 1) * win.width / 3, row);
    const engine::Point centre(win.width / 2, g / 2);
    // Remembered before the drag, since a change of this index is how the wait at the end knows
    // the script has moved on.
    const int index = LevelManager::getInstance()->actionIndex;
    feed(engine::Phase::Began, slot);
    step(12);
    feed(engine::Phase::Moved, {win.width / 2, row - 40});
    step();
    feed(engine::Phase::Moved, centre);
    step();
    feed(engine::Phase::Ended, centre);
    step();
    stepUntil([index] { return LevelManager::getInstance()->actionIndex != index; }, 3);
    return true;
}

std::vector<Gem*> HeadlessLevelDriver::taughtChain() const {
    std::vector<Gem*> chain;
    const ActionInfo* a = waitingAction();
    if (!a || a->actiontype != "play") return chain;
    for (const auto& cell : a->indices) {
        Gem* g = board()->getGemWithRowAndCol(cell.first, cell.second);
        // One empty cell gives up the whole lesson chain, as a part of it would not be what the
        // script teaches; play() then lets the chosen player pick.
        if (!g) return {};
        chain.push_back(g);
    }
    return chain;
}

std::vector<Gem*> HeadlessLevelDriver::longestChain(PuzzleLayer* b) {
    std::vector<Gem*> chain;
    if (!b || !b->grid) return chain;
    ChainSearch search(ChainSearch::cellsOf(b));
    for (const GridCell& cell : search.longest()) chain.push_back(b->getGemWithRowAndCol(cell.row, cell.col));
    return chain;
}

// The planner is built afresh for each ball from the loaded level's rules. lostBefore picks its
// weight for the tiles left behind from a table of six, so 0 gives 0.8, 1 gives 0.4 and 6 gives
// 0.8 again.
std::vector<Gem*> HeadlessLevelDriver::plannedChain(PuzzleLayer* b, int lostBefore) {
    std::vector<Gem*> chain;
    if (!b || !b->grid) return chain;
    const ScoreManager* score = ScoreManager::getInstance();
    PlanningPlayer::Situation now;
    now.runs = score->runs;
    now.target = score->target;
    now.ballsLeft = score->ballsLeft;
    now.wicketsLeft = score->wicketsLeft;
    const PlanningPlayer planner(PlanningPlayer::Rules::ofLoadedLevel(), lostBefore);
    for (const GridCell& cell : planner.choose(ChainSearch::cellsOf(b), now))
        chain.push_back(b->getGemWithRowAndCol(cell.row, cell.col));
    return chain;
}

// An unknown name leaves `out` untouched.
bool HeadlessLevelDriver::playerNamed(const std::string& name, Player& out) {
    if (name == "greedy")
        out = Player::Greedy;
    else if (name == "plan")
        out = Player::Plan;
    else
        return false;
    return true;
}

HeadlessLevelDriver::Result HeadlessLevelDriver::play(const std::function<void(const Ball&)>& onBall,
                                                      double maxSeconds) {
    Result result;
    ScoreManager* score = ScoreManager::getInstance();
    const double t0 = engine::Clock::shared().now();
    auto timeLeft = [&] { return maxSeconds - (engine::Clock::shared().now() - t0); };
    auto over = [this] { return game_ && game_->isGameOver; };
    auto report = [&](int chain, int power) {
        Ball ball;
        // Numbering runs on across calls of play() on the same level; start() and attachRunning()
        // set it back.
        ball.number = ++ballsNumbered_;
        ball.chain = chain;
        ball.power = power;
        ball.outcome = score->outcomeLabel;
        ball.value = score->outcomeRuns;
        ball.runs = score->runs;
        ball.wickets = score->wicketsLeft;
        ball.balls = score->ballsLeft;
        if (onBall) onBall(ball);
    };

    stepUntil([&] { return boardReady() || over(); }, std::min(kReadyWait, timeLeft()));
    while (!over() && timeLeft() > 0) {
        // If the time limit ran out during the wait, the loop test has already ended play, so a
        // stall means a closed board with time remaining.
        if (!boardReady()) {
            result.stalled = true;  // the board stayed closed
            break;
        }
        if (answerTutorialTap() || answerTutorialPowerUp()) continue;
        applySeed();
        std::vector<Gem*> chain = taughtChain();
        if (chain.empty()) chain = player_ == Player::Plan ? plannedChain(board(), lostBefore_) : longestChain(board());
        if (chain.empty()) {
            result.stalled = true;  // no chain of three and no repair came
            break;
        }
        // Both are read before the chain is drawn: the power may change with the ball, and a drop
        // in balls left is the sign that the board took the chain.
        const int power = score->bowlingPower;
        const int ballsBefore = score->ballsLeft;
        drawChain(chain);
        if (!stepUntil([&] { return score->ballsLeft < ballsBefore || over(); }, std::min(5.0, timeLeft()))) {
            // The finger's chain was refused by the board; look again on the next frame.
            step();
            continue;
        }
        report(score->chainLength, power);
        // Every wicket-bomb explosion of the turn (and of the extra turn it brings) costs one
        // more ball: one line each, as it happens.
        int ballsSeen = score->ballsLeft;
        // The wait ends on a ready board, the end of the innings or a lost ball, and the second
        // test tells the last apart. With 9 seen and a bomb going off, 8 is reported and the wait
        // starts again; a ready board still at 8 ends the loop.
        while (stepUntil([&] { return boardReady() || over() || score->ballsLeft < ballsSeen; },
                         std::min(kReadyWait, timeLeft())) &&
               score->ballsLeft < ballsSeen) {
            ballsSeen = score->ballsLeft;
            report(0, power);
        }
    }

    // The game-over flag comes before its flow, so the flow gets whatever time is left; with none
    // left it is checked just once.
    if (over()) stepUntil([this] { return board() && board()->isGameOverStarted; }, std::max(0.0, timeLeft()));
    result.finished = over() && board() && board()->isGameOverStarted;
    result.won = score->isWon;
    result.runs = score->runs;
    result.target = score->target;
    // Explosions are numbered too, so three chains and one explosion make 4.
    result.ballsPlayed = ballsNumbered_;
    result.seconds = engine::Clock::shared().now() - t0;
    return result;
}

void HeadlessLevelDriver::leave() {
    GamePlay::leaveLevel();
    // The running scene holds the game, so the pointer is dropped before the step that puts the
    // empty scene in its place.
    game_ = nullptr;
    engine::Stage::shared().replace(engine::Scene::make());
    step();
}

std::string HeadlessLevelDriver::describe(const Ball& b) {
    char line[256];
    // A line longer than 255 characters is cut to fit, not overrun.
    std::snprintf(line, sizeof line, "ball %d: chain %d, power %d, outcome \"%s\" (%d), runs %d, wickets %d, balls %d",
                  b.number, b.chain, b.power, b.outcome.c_str(), b.value, b.runs, b.wickets, b.balls);
    return line;
}

std::string HeadlessLevelDriver::describe(const Result& r) {
    char line[128];
    // Only `won` is looked at, so a stalled or timed-out run that was not won also prints as lost;
    // `finished` tells them apart.
    std::snprintf(line, sizeof line, "result: %s, runs %d, target %d", r.won ? "won" : "lost", r.runs, r.target);
    return line;
}
