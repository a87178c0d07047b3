#pragma once
// The scene between picking the opponents of a new challenge and playing it, read from
// "GameUI/Challenges_Difficulty_Selector.ccbi": easy always plays challenge level 1, medium one of
// 11 to 20 and hard one of 21 to 30. A difficulty press shows the versus screen at once and starts
// the level 3 s later; back returns to the first-time screen or the challenge hub. After the first
// press of a difficulty or of back every button does nothing.
#include "challenges/ChallengeLoading.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "ui/Screen.h"

class ChallengeDiffSelector : public engine::Layer, public ui::Screen<ChallengeDiffSelector> {
public:
    static constexpr ui::LayoutInfo layout{"ChallengeDiffSelector", "DifficultySelector", ui::Scale::None, nullptr};
    static constexpr const char* kLayoutFile = "GameUI/Challenges_Difficulty_Selector.ccbi";
    static const ui::Members<ChallengeDiffSelector> members;
    static const ui::Callbacks<ChallengeDiffSelector> callbacks;
    // How long the versus screen shows before the level, and the fades out of the selector.
    static constexpr float kVersusSeconds = 3.0f;
    static constexpr float kBackFadeSeconds = 0.5f;

    static ChallengeDiffSelector* create() { return engine::create<ChallengeDiffSelector>(); }
    bool init() override;
    // The selector for a challenge to `opponents` (1 to 3) opponents; it plays no sequence.
    static ChallengeDiffSelector* getChallengeDiffSelector(int opponents);
    // "bgProfileHome" by the window's larger factor; the buttons, the three difficulties and
    // "diffLabel" by `scale`.
    void setScaleBasedOnDesignResolution(float scale);

    void easyClicked(engine::Counted* sender);
    void mediumClicked(engine::Counted* sender);
    void hardClicked(engine::Counted* sender);
    // The first challenge of a player is played against one generated bot of the player's level.
    void checkIfFtue();
    // The chosen level started as a challenge game (3 s after the press).
    void loadLevelBasedOnProgression();
    void backButtonClicked(engine::Counted* sender);
    void leaderBoardsClicked(engine::Counted* sender);
    void onBackKey() override;

    engine::Ref<engine::Node> bgProfileHome;
    engine::Ref<engine::Node> btnNode;
    engine::Ref<engine::Node> easyNode;
    engine::Ref<engine::Node> mediumNode;
    engine::Ref<engine::Node> hardNode;
    engine::Ref<engine::Label> diffLabel;
    int opponentCount = 1;
    // Set by the first press of a difficulty or of back.
    bool isBusy = false;
    // The versus screen of the pressed difficulty.
    engine::Ref<ChallengeLoading> loadingScreen;

private:
    // The press of a difficulty whose challenge level is `level`.
    void chooseLevel(int level);
};
