#pragma once
// Plays a career of the whole app without a player: starts the app as the phone's renderer does
// (the first surface-created call), then goes the way a player goes: the splash, the hub's PLAY,
// the level map's cell of the level reached and its level start pop-up, the level itself (the
// longest chain each ball, drawn by the headless level driver), the result screen's next button
// back to the map, and so on for a number of levels. Every button is found by the callback name
// its layout binds and tapped through the touch router. With no lives left it meets the game's
// own no-lives paths (the hub's toast, the map's tickets pop-up) and waits on the map, on the
// frame clock, until a life comes back. A pause pop-up (the app went to the background during a
// level) is resumed.
//
// The engine must be set up by the caller (resources, writable folder and settings, the virtual
// clock, the view, the Java side); the stage is stepped here.
#include <functional>
#include <map>
#include <string>

#include "HeadlessLevelDriver.h"
#include "engine/Geometry.h"
#include "engine/Weak.h"

namespace engine {
class MenuItem;
class Scene;
}  // namespace engine
class GamePlay;
class MainMenu;

class CareerPlayer {
public:
    struct Options {
        int levels = 3;  // levels played (won or lost) before the career stops
        // Each line of the transcript: the scene changes, the balls and results, the waits.
        std::function<void(const std::string&)> print;
        // Run after every frame (the host's own per-frame work).
        std::function<void()> everyFrame;
        // Reported once a level's result screen has been left (its stored state is written).
        std::function<void(int level, bool won)> levelDone;
        // Game time without a scene change, a level's end or a life coming back after which the
        // career is stuck.
        double stuckSeconds = 120;
        // The longest wait for a life.
        double lifeWaitSeconds = 2 * 60 * 60;
        // Who chooses the chains of each level.
        HeadlessLevelDriver::Player player = HeadlessLevelDriver::Player::Greedy;
    };
    struct Summary {
        bool finished = false;  // every level asked for was played
        std::string stopped;    // why not, when not
        int levels = 0;
        int won = 0;
        int lost = 0;
        int stars = 0;     // stars of the levels up to the progress, as the map counts them
        int progress = 0;  // the stored level reached
        long frames = 0;   // frames stepped
    };

    explicit CareerPlayer(Options options);
    ~CareerPlayer();
    CareerPlayer(const CareerPlayer&) = delete;
    CareerPlayer& operator=(const CareerPlayer&) = delete;

    // Starts the app (the view's size as the surface) and plays until the levels asked for have
    // been played, or the game's last level has been won, and the last result screen has been
    // left, or until the career is stuck.
    Summary run();

    // "career: levels L, won W, lost X, stars S, progress P"
    static std::string describe(const Summary& s);
    // "scene: ClassName at T s"
    static std::string sceneLine(const std::string& name, double seconds);

private:
    void frame();
    void afterFrame();
    void say(const std::string& line);
    template <class P>
    bool waitFor(P pred, double seconds);
    // Taps the button through the touch router: down, a frame, up, a frame.
    void tap(const engine::MenuItem* button);
    // Taps it and waits for the running scene to change; false when it did not in `seconds`.
    bool tapAndLeave(const engine::MenuItem* button, double seconds);
    void noteScene();
    void resumeIfPaused();

    void onHub();
    void onMap(MainMenu* map);
    void onLevel(GamePlay* level);
    void onResult();
    void waitForLife();
    void fillSummary();

    Options opts_;
    Summary summary_;
    HeadlessLevelDriver driver_;
    engine::Weak<engine::Scene> lastScene_;
    engine::Weak<GamePlay> played_;  // the level scene whose innings is over
    double lastProgress_ = 0;        // game time of the last scene change, level end or life
    bool tapHeld_ = false;           // the pause pop-up's resume is pressed; lifted next frame
    engine::Point tapAt_;
    double nextResumeTap_ = 0;
    int levelPlayed_ = 0;      // the level of the result screen shown
    std::map<int, int> lost_;  // plays lost, by level
    bool lastLevelWon_ = false;
    bool levelWon_ = false;
};
