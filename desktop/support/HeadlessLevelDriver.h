#pragma once
// Plays one level without a player: builds the level scene around the board, waits for the
// drop-in and the intro, then bowls every ball by drawing a chain through touches fed to the
// touch router, one frame per touch event, on the frame clock, until the innings ends. The
// greedy player draws the longest chain on the board; the planning player (PlanningPlayer)
// the chain that scores best now while keeping good groups for the next balls. On a tutorial
// level it answers the script as a player would: the chain an action teaches, a tap, the
// power-up button or the taught card where the script asks for one. The engine must be set up
// by the caller (resource roots, writable folder, settings, virtual clock, view); the stage is
// stepped here.
#include <functional>
#include <string>
#include <vector>

#include "engine/Geometry.h"

class Gem;
class GamePlay;
class PuzzleLayer;

class HeadlessLevelDriver {
public:
    enum class Player { Greedy, Plan };
    // "greedy" or "plan"; false for any other name.
    static bool playerNamed(const std::string& name, Player& out);
    // One ball as the score board shows it after the ball: runs scored so far, wickets and balls left.
    struct Ball {
        int number = 0;
        int chain = 0;  // the chain's length; 0 for the out of a wicket-bomb explosion
        int power = 0;  // the bowling power the chain was set against
        std::string outcome;
        int value = 0;  // the outcome's runs; negative for an out
        int runs = 0;
        int wickets = 0;
        int balls = 0;
    };
    struct Result {
        bool finished = false;  // the innings ended and its game-over flow started
        bool stalled = false;   // play stopped: the board stayed closed, or no chain was left
        bool won = false;
        int runs = 0;
        int target = 0;
        int ballsPlayed = 0;
        double seconds = 0;  // frame time from the start of the level to the flow's start
    };

    // Sets the engine up for a headless run outside the tests: resources from `resourceRoots`,
    // writable folder and stored settings in `writable`, the virtual 1/60 s clock from a fixed
    // wall-clock start (so every run repeats), a 640 x 960 view, output of the engine's log dropped.
    static void prepareEngine(const std::vector<std::string>& resourceRoots, const std::string& writable);
    // The same on a new folder under /tmp whose name starts with `prefix`; answers the folder with
    // a trailing '/', or empty when no folder could be made (the engine is then left as it was).
    static std::string prepareEngineInNewFolder(const std::vector<std::string>& resourceRoots,
                                                const std::string& prefix);
    // Takes the engine down again (stage, routers, notifications, every singleton scope,
    // release pool).
    static void shutDownEngine();

    // Starts the level by the game's one road in (GamePlay::startLevel), its scene put on the
    // stage without a fade; false when the level cannot be loaded (the road then goes for the
    // level map).
    bool start(int level);
    // The game's draws (the board, the refills, the spawns, the outcomes) follow the level's
    // seed: the generator is seeded with it when the level is read, when its board is built and
    // again after every ball. From seed S > 0, a level start() starts keeps the board its own
    // seed builds, and the draws after it follow S in its place: from the first ball on, or on a
    // tutorial level (whose lessons name tiles of that board) once its script is over. 0 keeps
    // the level's seed.
    void setSeed(long seed) { seed_ = seed; }
    // Who chooses the chains (the greedy player unless set).
    void setPlayer(Player p) { player_ = p; }
    // The plays of the level to come that the player lost before (the planning player then
    // tries another way).
    void setLostBefore(int plays) { lostBefore_ = plays; }
    // Plays the level scene already on the stage (one a screen of the game started); false when
    // the running scene holds no level.
    bool attachRunning();
    // Plays from the drop-in until the innings is over and its flow has begun, or until
    // `maxSeconds` of frame time have passed (then `finished` is false).
    Result play(const std::function<void(const Ball&)>& onBall = {}, double maxSeconds = 1200);
    // Leaves the level the one way out of a level (GamePlay::leaveLevel), then an empty scene
    // in place of the level's.
    void leave();

    // The longest chain the board's rules admit now, in drawing order (empty when none of three).
    // The search tries every start; each start's search is capped, so on a huge one-colour
    // board the answer is the longest found.
    static std::vector<Gem*> longestChain(PuzzleLayer* board);
    // The planning player's chain for the board and the score board now (empty when none of three).
    static std::vector<Gem*> plannedChain(PuzzleLayer* board, int lostBefore = 0);

    static std::string describe(const Ball& b);
    static std::string describe(const Result& r);

    // Work run after every frame the driver steps (the host's own per-frame work).
    void setFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }

    PuzzleLayer* board() const;
    GamePlay* game() const { return game_; }
    int framesStepped() const { return frames_; }

private:
    void step(int frames = 1);
    template <class P>
    bool stepUntil(P pred, double maxSeconds);
    bool boardReady() const;
    engine::Point scenePointOf(const Gem* tile) const;
    // On a tutorial level: a waiting "tap" action is answered by a tap once the board hears it
    // (true), and a waiting "play" action that lists its tiles is answered with those tiles.
    bool answerTutorialTap();
    // A waiting power-up step: the power-up button pressed, or the taught card lifted from its
    // slot and dropped on the board (true when one was answered).
    bool answerTutorialPowerUp();
    std::vector<Gem*> taughtChain() const;
    // Puts the seed in the level's place once the level may take it.
    void applySeed();
    // Draws the chain and lifts the finger on its last tile.
    void drawChain(const std::vector<Gem*>& chain);

    GamePlay* game_ = nullptr;  // held by the running scene
    Player player_ = Player::Greedy;
    int lostBefore_ = 0;
    long seed_ = 0;
    bool seedApplied_ = true;
    int frames_ = 0;
    int ballsNumbered_ = 0;
    std::function<void()> frameHook_;
};
