#pragma once
// Plays the challenge road of the whole app without a player, from the app's start as the
// phone's renderer starts it, tapping what a player taps through the touch router (buttons by
// the callback names their layouts bind; the picker's friend areas at their boxes). On the
// desktop's loopback social side it goes:
//
// - a first visit (the first-time screen still due): the hub's challenges button, the login
//   pop-up and its login, the challenges button again, the first-time screen's open challenge,
//   easy, the level against the first bot, the sent pop-up back to the challenge hub; home to
//   wait for the bot's answer, back to the challenge hub where it is settled, its won or lost
//   pop-up dismissed; the picker with one local friend, a difficulty, the level, the sent pop-up;
//   the friend's answer waited for and settled; the friend's waiting new challenge accepted and
//   played, its won or lost pop-up dismissed; the stats screen and back; home.
// - a later visit: the challenges button to the challenge hub, the friend's waiting new
//   challenge accepted and played, the picker with a bot and a friend, a difficulty, the level,
//   the sent pop-up, both answers waited for and settled, home.
//
// Answers arrive on the home hub (the challenge hub settles what it finds when it is built). A
// screen the road cannot leave stops it, naming the screen and the buttons it shows.
#include <functional>
#include <string>
#include <vector>

#include "HeadlessLevelDriver.h"
#include "engine/Geometry.h"
#include "engine/Weak.h"

namespace engine {
class MenuItem;
class Node;
class Scene;
}  // namespace engine

class ChallengeRoad {
public:
    struct Options {
        // Each line of the transcript: the scene changes, the balls and results, the waits.
        std::function<void(const std::string&)> print;
        // Run after every frame (the host's own per-frame work: its Java side's answers).
        std::function<void()> everyFrame;
        // The challenge answers the host's social side still has on their way.
        std::function<size_t()> answersOnTheirWay;
        HeadlessLevelDriver::Player player = HeadlessLevelDriver::Player::Greedy;
        // Game time a step may take before the road counts as stuck.
        double stuckSeconds = 60;
    };
    struct Summary {
        bool finished = false;
        std::string stopped;    // why not, when not
        int sent = 0;           // challenges sent, one per recipient
        int answered = 0;       // challenges accepted and played
        int settled = 0;        // answers to the player's own challenges applied to the record
        int won = 0, lost = 0;  // challenge matches in total, as stored
        int xp = 0, level = 0;  // as stored
        long frames = 0;
    };

    explicit ChallengeRoad(Options options);
    ~ChallengeRoad();
    ChallengeRoad(const ChallengeRoad&) = delete;
    ChallengeRoad& operator=(const ChallengeRoad&) = delete;

    // Starts the app (the view's size as the surface) and goes the road to its end on the home hub.
    Summary run();

    // "challenges: sent S, answered A, settled T, won W, lost L, xp X, level V"
    static std::string describe(const Summary& s);

private:
    void frame();
    void afterFrame();
    void say(const std::string& line);
    template <class P>
    bool waitFor(P pred, double seconds);
    bool stuck(const std::string& what);
    void tapAt(engine::Point p);
    // A drag through the touch router, then a moment for the list to rest.
    void drag(engine::Point from, engine::Point to);
    // Taps the list cell's button that `find` answers, dragging the list until it shows.
    bool tapInList(const std::function<const engine::MenuItem*()>& find);
    // The shown button bound to `callback` tapped, once it shows.
    bool press(const std::string& callback);
    template <class T>
    bool reach(double seconds);

    bool firstVisit();
    bool laterVisit();
    bool enterChallenges();
    bool logIn();
    bool playChallenge(const char* difficulty);
    bool playLevel();
    bool awaitAnswers();
    bool openSettledAnswer();
    bool challenge(const std::vector<std::string>& names, const char* difficulty);
    bool acceptWaiting();
    bool lookAtStats();
    bool goHome();
    void fillSummary();

    Options opts_;
    Summary summary_;
    HeadlessLevelDriver driver_;
    engine::Weak<engine::Scene> lastScene_;
    size_t sentAtStart_ = 0;
};
