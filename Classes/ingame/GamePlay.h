#pragma once
// The root layer of a level's scene and the level-wide flags that the board, the score keeper
// and the game-over flows read. The flags live in the level's state record (LevelState, owned by
// the core); the layer shows them under their own names.
//
// Every road into a level goes through GamePlay::startLevel, and every road out of it leaves
// through GamePlay::leaveLevel (Classes/README.md, "A level's life").
#include <optional>

#include "engine/Layer.h"
#include "gameplay/LevelState.h"

namespace engine {
class Scene;
}
class BackGroundLayer;
class InGameUI;
class LoadingScreen;
class PuzzleLayer;
class TopLayer;

class GamePlay : public engine::Layer {
public:
    // The game layer's tag in the scene GamePlay::scene(level) builds.
    static constexpr int kSceneTag = 100;

    // How startLevel reaches the level's scene.
    struct Road {
        enum Kind {
            Fade,     // the running scene fades to the level in `fade` seconds
            Loading,  // the plain loading scene first; 0.5 s later the level fades in (retry, replay)
            Cut,      // the level's scene replaces the running one at once (or runs first)
        };
        Kind kind;
        float fade;
        // A challenge game: the level is the challenge engine's (the level list of its difficulty
        // and its level number, whatever `level` says), the game layer gets isChallengeGame 1,
        // and a level that cannot be loaded starts nothing (no level map either).
        bool challenge = false;
        // A challenge's own target in place of the level's "RunsToScore".
        std::optional<int> runsToScore = std::nullopt;
        // The level number stays the current level's (every challenge start but the rematch of a
        // won challenge, which makes it 6).
        bool keepCurrentLevel = false;
        static Road fadeIn(float seconds) { return {Fade, seconds}; }
        static Road afterLoading() { return {Loading, 0.5f}; }
        static Road cut() { return {Cut, 0.0f}; }
        static Road challengeGame(std::optional<int> runsToScore, bool keepCurrentLevel = false) {
            return {Fade, 0.2f, true, runsToScore, keepCurrentLevel};
        }
    };
    // The one road into a level: the level data cleared, `level` made the current level and
    // loaded, and its scene (scene(level)) reached the way `how` says. When the level cannot be
    // loaded it logs, uses no ticket and goes to the level map instead (a Loading road finds
    // that out after its wait). Answers whether the level's scene was made (a Loading road: true,
    // the load is still to come).
    static bool startLevel(int level, Road how);

    // The level's scene for the level LevelManager holds (the caller has loaded it; `level` is
    // not read): the innings reset, the game layer built (buildLevel) with tag 100, then the
    // level's score written to the HUD and the bowling power drawn.
    static engine::Scene* scene(int level);
    // A scene with a built game layer, without the score steps and without the tag.
    static engine::Scene* scene();
    // The game layer alone, nothing built in it yet (a fresh level state record).
    static GamePlay* create();
    GamePlay();
    ~GamePlay() override;

    // Builds the level in this layer, in this order: the background (z 0), the stadium with the
    // crowd and the batsman right above the grid frame (z 0), the HUD of the level (the existing
    // one, or a new one) at z 100 with its children, the board of the loaded level (game state 1)
    // at 0, the hidden loading overlay at 102, touches and the back key enabled.
    void buildLevel();
    // Shows the loading overlay (the leaving flows, before they change the scene).
    void playAnimationForLoadingScreen();
    void setVisibilityForPauseButton(bool visible);
    void touchesBegan(const std::vector<engine::TouchPoint*>& touches) override;

    // Leaves the level being played, the one way out of a level: the board's clean-up (nothing
    // of it runs again), the board taken off its layer, the level scope dropped (the board and
    // HUD singletons forgotten, the HUD's animation manager released, the level's objectives and
    // state record gone) and the level data cleared. The caller then changes the scene.
    static void leaveLevel();

    // The level's state record and its fields under the layer's names.
    engine::Ref<LevelState> state;
    // Set when the innings is won or lost; blocks board input.
    bool& isGameOver;
    // A GameState (1 intro, 2 playing, 3 paused), read and written through the board.
    int& gameState;
    // 1 in a challenge game.
    int& isChallengeGame;
    // The loading overlay (a child), hidden until a leaving flow shows it; the board ignores the
    // back key while it is visible. Null when its layout could not be read.
    LoadingScreen* loadingScreen = nullptr;
    // Children of the layer (null when their layout could not be read).
    BackGroundLayer* backGroundLayer = nullptr;
    TopLayer* topLayer = nullptr;
    InGameUI* inGameUI = nullptr;
    PuzzleLayer* puzzleLayer = nullptr;
};
