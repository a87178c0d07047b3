#pragma once
// The HUD of a level: a per-level singleton over the board that carries the score board and
// the outcome texts. It is the level's screens (LevelScreens) that the board, the score keeper
// and the tutorial script talk to. The level scene's child list holds it; the singleton slot
// only names it (a level scoped slot: leaving the level forgets it and releases the HUD's
// animation manager).
//
// partial: the HUD layout ("GameUI/InGameUI.ccbi", its layout step and the children it builds:
// flash text, power-up panel, card and button, pause and quit pop-ups, score text, effects)
// comes with the HUD's screens; the members and callbacks below are those the game uses so far.
#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "gameplay/LevelScreens.h"
#include "ingame/PostGameScreen.h"
#include "ui/Screen.h"

class FtuePopUpNew;
class GamePlay;
class PauseScreen;
class QuitConfirmation;
class ScoreBoard;
class TopLayer;

class InGameUI : public engine::Layer, public ui::Screen<InGameUI>, public LevelScreens {
public:
    static constexpr ui::LayoutInfo layout{"InGameUI", "InGameUI", ui::Scale::None, nullptr};
    static const ui::Members<InGameUI> members;
    static const ui::Callbacks<InGameUI> callbacks;
    // The tag of the HUD layout's grid marker: the board hangs below it.
    static constexpr int kGridMarkerTag = 10;

    // The HUD of the level; made when none exists (and then the level's screens).
    static InGameUI* getInstance();
    // The HUD of the level; null when there is none. Never makes one.
    static InGameUI* current();
    static InGameUI* create();
    ~InGameUI() override;

    // Runs a sequence of the HUD layout ("LabelAnimation", ...).
    void playAnimation(const std::string& name) override;

    // Score board setters.
    void setTarget(int target) override;
    void setScore(int score) override;
    void setBallsLeft(int balls) override;
    void setWickets(int wickets) override;
    void setColorForBallsLeft(engine::Color3 colour) override;

    // These change nothing visible.
    void setBowlingPower(int power) override;
    void setBattingPower(int power) override;
    void setOutComeLabel(const std::string& label) override;
    void setTouch(bool on) override;
    void setScoreLabel(const std::string& label) override { (void)label; }

    // The outcome sequence after the batsman's timed event; on a tutorial level it ends, 0.75 s
    // after the outcome text, with updatePuzzleLayerTutStates.
    void setOutComeAnimation(int runs, bool joker) override;
    // Shows the tutorial script's current action (and opens the board again).
    static void updatePuzzleLayerTutStates();
    // partial: shows the flash text once the HUD carries it.
    void setOutComeAnimationToFlash(int runs);
    // partial: the joker grid effect comes with the power-up effects.
    void playJokerEffect();

    // The HUD layout's animation manager is animationManager (ui::Screen): kept by getInstance,
    // released by the leaving flows.
    GamePlay* gamePlay = nullptr;         // the game layer that holds the HUD (its parent)
    TopLayer* topLayer = nullptr;         // the stadium layer, a sibling of the HUD; the way to the batsman
    engine::Ref<ScoreBoard> scoreBoard;   // a child of the HUD
    engine::Ref<FtuePopUpNew> ftuePopUp;  // the tutorial pop-up, a child of the HUD when it has one
    // The pause and quit pop-ups, children of the HUD (z 5020 and 5021) once it builds them.
    engine::Ref<PauseScreen> pauseScreen;
    engine::Ref<QuitConfirmation> quitConfirmation;

    // What the board uses of the HUD.
    // partial: the touch hand-over keeps nothing of a touch yet (the power-up panel and cards
    // come with the HUD's screens); the board always goes on.
    void handleTouchBegan(engine::Point p) override { (void)p; }
    void handleTouchMoved(engine::Point p) override { (void)p; }
    void handleTouchUp(engine::Point p) override { (void)p; }
    // The bounding box of the grid frame "m_BG"; empty without one.
    engine::Rect getGridBoundingBox() const override { return m_BG ? m_BG->boundingBox() : engine::Rect(); }
    bool isPowerUpButtonIn() const override { return powerUpButtonIn; }
    void setPowerUpButtonIn(bool in) { powerUpButtonIn = in; }
    // The power-up button leaves while a chain is drawn and comes back after it.
    void powerUpButtonExit() override { powerUpButtonIn = false; }
    void powerUpButtonExitOnPuzzleTouch() override { powerUpButtonIn = false; }
    void powerUpButtonEnter() override { powerUpButtonIn = true; }
    void setPowerUpButtonVisible(bool visible) override;
    void setCanClosePowerUps(bool can) override { canClosePowerUps = can; }
    bool canClosePowerUps = true;
    bool powerUpButtonIn = false;
    engine::Ref<engine::Node> powerUpButton;  // the power-up button, when the HUD has one
    engine::Ref<engine::Node> m_pauseButton;  // layout member "m_pauseButton"
    engine::Ref<engine::Node> m_BG;           // layout member "m_BG", the grid frame

    // What the board's intro, pause and back key use of the HUD (InGameUIPause.cpp).
    // Pauses the level: the HUD's and the board's timers and motions stop, game state 3.
    void pauseButtonClicked(engine::Counted* sender);
    void pauseButtonClicked() override { pauseButtonClicked(nullptr); }
    // Plays on after the pause pop-up: the HUD's and the board's timers and motions go on.
    void resumeButtonCallBack();
    // The back key while the power-up panel is open (the button is out) closes the panel.
    void closeActionHandling() override;
    void playScoreBoardAnimation(const std::string& name) override;
    void showScoreBoard() override;
    bool isLoadingOverlayShown() const override;
    void setPauseButtonVisible(bool visible) override;

    // Where the board stands and what it adds here.
    std::optional<engine::Point> gridMarkerPosition() const override;
    bool addToHud(engine::Node* node, int z) override;
    BoardTint* loadGridTint() override;
    void playBatsmanShot(const std::string& section) override;
    bool showTutorialMessage(const std::string& name, const std::string& coach, bool top) override;
    bool hideTutorialMessage() override;

    // The level's result screen (InGameUIResult.cpp): read by the level-end flow, a child of
    // the HUD once the flow adds it.
    engine::Ref<PostGameScreen> postGameScreen;
    ResultScreen* resultScreen() const override;
    ResultScreen* loadResultScreen() override;
    void setPauseButtonEnabled(bool enabled) override;
};
