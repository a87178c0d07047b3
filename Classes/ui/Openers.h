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

namespace opener {
// The names in use; a new opener adds its name here.
// The rate-us pop-up (shell), opened on the level's result screen: made, added to it and
// brought in ("In"); it enables the screen's button menus again when it closes.
inline constexpr const char* RateUs = "RateUs";
// The level map (shell) on the player's area, its page filled, not in a scene: the caller puts it
// in a new scene and fades to it. LevelMap puts the background straight on the area (the hub's
// play, the "next" buttons); LevelMapFromHome slides it in from the area before (the level's
// home button, the quit confirmation, the result screen's close).
inline constexpr const char* LevelMap = "LevelMap";
inline constexpr const char* LevelMapFromHome = "LevelMapFromHome";
inline constexpr const char* HomeScreen = "HomeScreen";                  // a new scene with a fresh hub (shell), not
                                                                         // run: the caller changes the scene
inline constexpr const char* ChallengeSentPopUp = "ChallengeSentPopUp";  // challenges
inline constexpr const char* ChallengeWonPopUp = "ChallengeWonPopUp";    // challenges
inline constexpr const char* ChallengeLostPopUp = "ChallengeLostPopUp";  // challenges
inline constexpr const char* TicketCounterUI = "TicketCounterUI";        // the tickets pop-up (economy)
}  // namespace opener

class Openers {
public:
    using Opener = std::function<engine::Node*(engine::Node* host)>;

    // Registers (or replaces) the opener of `name`.
    static void add(const std::string& name, Opener opener);
    static bool has(const std::string& name);
    // Runs the opener of `name` on `host` and answers what it opened. Without one: null, a log
    // line and a missing "opener" recorded (a strict test fails on it).
    static engine::Node* open(const std::string& name, engine::Node* host = nullptr);
    // For the openers that answer a scene to go to: what the opener of `name` answers as a scene
    // (a node that is not a scene is put in a new one), or a new empty scene with `missing`
    // logged when nobody registered the name (no miss is recorded).
    static engine::Scene* openScene(const std::string& name, const char* missing);
    // Forgets every opener (the launch ends).
    static void clear();
};

}  // namespace ui
