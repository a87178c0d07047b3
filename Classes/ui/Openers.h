#pragma once
// The openers of scenes and pop-ups that belong to a screen subsystem above the caller's. The
// screen subsystems stand in a fixed order (ui, ingame, economy, challenges, shell, lowest
// first) and include only downwards; a screen that must open something above its own (the
// HUD's home button opens the level map of the shell, a challenge game-over flow opens a
// challenge pop-up) opens it here by name, and the subsystem that owns it registers its opener
// at start-up.
//
//   ui::Openers::add(ui::opener::LevelMap, [](engine::Node*) { ...; return mapLayer; });  // shell, at start-up
//   ui::Openers::open(ui::opener::LevelMap);                                               // ingame
//
// A name is an OpenerName declared once below (a text does not make one), so a misspelt name
// does not compile. Each subsystem that owns openers registers all of its own from one function
// that the launch calls (registerEconomyOpeners, registerChallengeOpeners, registerShellOpeners).
// An opener gets the node it opens on (the HUD for a pop-up, null for a scene change) and
// answers what it opened (null when it opened nothing). Everything else it needs it reads from
// the layers below (the level, the score, the challenge records). Registrations belong to the
// launch (a launch scoped registry).
#include <functional>
#include <string>

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace ui {

// The typed name of an opener: made only here, from the text the log and the misses show.
class OpenerName {
public:
    explicit constexpr OpenerName(const char* name) : name_(name) {}
    constexpr const char* c_str() const { return name_; }

private:
    const char* name_;
};

namespace opener {
// The names in use; a new opener adds its name here.
// The rate-us pop-up (shell), opened on the level's result screen: made, added to it and
// brought in ("In"); it enables the screen's button menus again when it closes.
inline constexpr OpenerName RateUs{"RateUs"};
// The level map (shell) on the player's area, its page filled, not in a scene: the caller puts it
// in a new scene and fades to it. LevelMap puts the background straight on the area (the hub's
// play, the "next" buttons); LevelMapFromHome slides it in from the area before (the level's
// home button, the quit confirmation, the result screen's close).
inline constexpr OpenerName LevelMap{"LevelMap"};
inline constexpr OpenerName LevelMapFromHome{"LevelMapFromHome"};
// A new scene with a fresh hub (shell), not run: the caller changes the scene.
inline constexpr OpenerName HomeScreen{"HomeScreen"};
// The tickets pop-up (economy) on the host given (the map at z-order 4000), its main panel in.
inline constexpr OpenerName TicketCounterUI{"TicketCounterUI"};
// The pop-ups of a finished challenge game (challenges), opened by the board's challenge
// game-over flows with the HUD as host: made and filled from the finished game, added to the
// host at z-order 5010 and answered still hidden; the flow brings it in a second later.
inline constexpr OpenerName ChallengeSentPopUp{"ChallengeSentPopUp"};
inline constexpr OpenerName ChallengeWonPopUp{"ChallengeWonPopUp"};
inline constexpr OpenerName ChallengeLostPopUp{"ChallengeLostPopUp"};
}  // namespace opener

class Openers {
public:
    using Opener = std::function<engine::Node*(engine::Node* host)>;

    // Registers (or replaces) the opener of `name`.
    static void add(OpenerName name, Opener opener);
    static bool has(OpenerName name);
    // Runs the opener of `name` on `host` and answers what it opened. Without one: null, a log
    // line and a missing "opener" recorded (a strict test fails on it).
    static engine::Node* open(OpenerName name, engine::Node* host = nullptr);
    // For the openers that answer a scene to go to: what the opener of `name` answers as a scene
    // (a node that is not a scene is put in a new one), or a new empty scene with `missing`
    // logged when nobody registered the name (no miss is recorded).
    static engine::Scene* openScene(OpenerName name, const char* missing);
    // Forgets every opener (the launch ends).
    static void clear();
};

}  // namespace ui
