#pragma once
// The HUD of a level, read from "GameUI/InGameUI.ccbi": a per-level singleton over the board that
// carries the grid frame, the score board, the outcome texts, the pause and home buttons, the
// tutorial pop-up and the screen effects. It is the level's screens (LevelScreens) that the
// board, the score keeper and the tutorial script talk to. The level scene's child list holds it;
// the singleton slot only names it (a level scoped slot: leaving the level forgets it and
// releases the HUD's animation manager).
#include <array>
#include <string>

#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "gameplay/LevelScreens.h"
#include "ingame/HudPowerUps.h"
#include "ingame/PostGameScreen.h"
#include "ui/PopUpHost.h"
#include "ui/Screen.h"
#include "ui/SwipeRecogniser.h"

class Card;
class FlashText;
class FtuePopUpNew;
class GamePlay;
class GlassBreakEffect;
class JokerTileEffect;
class PauseScreen;
class PowerUpButton;
class PowerUpEffect;
class PowerUpTutorial;
class PowerUpUI;
class QuitConfirmation;
class ScoreBoard;
class ScoreText;
class TopLayer;

class InGameUI : public engine::Layer,
                 public ui::Screen<InGameUI>,
                 public LevelScreens,
                 public ui::PopUpHost<InGameUI> {
public:
    static constexpr ui::LayoutInfo layout{"InGameUI", "InGameUI", ui::Scale::None, nullptr};
    static const ui::Members<InGameUI> members;
    static const ui::Callbacks<InGameUI> callbacks;
    // The HUD's pop-ups, made by its layout step: the pause (z 5020) and the quit confirmation
    // (5021), both in the middle of the window.
    static const ui::PopUps<InGameUI> popUps;
    // The tag of the HUD layout's grid marker: the board hangs below it.
    static constexpr int kGridMarkerTag = 10;
    // The z-orders of the HUD's children.
    enum Z : int {
        kTopBgZ = -1000,
        kPanelZ = 1000,
        kPanelExitZ = 1001,
        kPowerUpButtonZ = 1002,
        kScoreBoardFrameZ = 1003,
        kJokerEffectZ = 1020,
        kScoreBoardZ = 2000,
        kScoreTextZ = 4000,
        kPowerUpTutorialZ = 4001,
        kFtuePopUpZ = 4005,
        kCardZ = 5005,
        kFlashTextZ = 5015,
        kPowerUpEffectZ = 6000,
        kPauseScreenZ = 5020,
        kQuitConfirmationZ = 5021,
        kGlassBreakZ = 8000,
    };

    // The HUD of the level; read from its layout when none exists (and then the level's screens).
    static InGameUI* getInstance();
    // The HUD of the level; null when there is none. Never makes one.
    static InGameUI* current();
    static InGameUI* create();
    ~InGameUI() override;

    // The layout step: places the HUD's own members and builds and places every child, for the
    // design scale `scale`. The game layer runs it once.
    void setScaleBasedOnDesignResoultion(float scale);

    // Runs a sequence of the HUD layout ("LabelAnimation", "ExitButtonEntry", "ExitButtonOut",
    // "AppealWindow", "AppealWindowMoveOut").
    void playAnimation(const std::string& name) override;
    void playTintAnimation() override;

    // Score board setters; the balls and wickets also feed their objective counters and check
    // the level's objectives.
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
    void setPowerUpLabel(const std::string& label) { (void)label; }
    void createPowerUpCard() {}
    void initPowerUpCard() {}
    void showConfirmationScreen(engine::Counted* sender) { (void)sender; }

    // The outcome sequence after the batsman's timed event: with a joker 0.3 s, the joker
    // effect, 0.75 s; without 0.5 s; then the flash text; on a tutorial level 0.75 s later
    // updatePuzzleLayerTutStates.
    void setOutComeAnimation(int runs, bool joker) override;
    // Starts the tutorial script's current action.
    static void updatePuzzleLayerTutStates();
    // Hides the joker grid effect and shows the outcome on the flash text.
    void setOutComeAnimationToFlash(int runs);
    // The joker grid effect shows and plays "ball_spawn" once.
    void playJokerEffect();

    // Appeal windows (no flow opens them).
    void showAppealWindow();
    void showAppealAfterDelay();
    void showNoBallAppealWindow();
    void removeApppealWindow();
    void removeNoBallAppealWindow();

    // The HUD layout's animation manager is animationManager (ui::Screen): kept by getInstance,
    // released by the leaving flows.
    GamePlay* gamePlay = nullptr;  // the game layer that holds the HUD (its parent)
    TopLayer* topLayer = nullptr;  // the stadium layer, a sibling of the HUD; the way to the batsman
    // Children of the HUD, made by the layout step (null until then, or when a layout is missing).
    engine::Ref<ScoreBoard> scoreBoard;
    engine::Ref<FlashText> flashText;
    engine::Ref<ScoreText> scoreText;
    engine::Ref<GlassBreakEffect> glassBreakEffect;
    engine::Ref<FtuePopUpNew> ftuePopUp;  // tutorial levels only
    // The pause and quit pop-ups, children of the HUD (z 5020 and 5021), null until made.
    PauseScreen* pauseScreen() const;
    QuitConfirmation* quitConfirmation() const;
    // The power-up side (InGameUIPowerUps.cpp).
    engine::Ref<PowerUpUI> powerUpUI;
    engine::Ref<Card> card;
    engine::Ref<PowerUpButton> powerUpButton;
    engine::Ref<JokerTileEffect> jokerTileEffect;
    engine::Ref<PowerUpTutorial> powerUpTutorial;
    engine::Ref<PowerUpEffect> powerUpEffect;
    // The children's own sequence players (null while the child is missing).
    engine::SequencePlayer* panelAnimationManager() const;
    engine::SequencePlayer* cardAnimationManager() const;
    engine::SequencePlayer* powerUpButtonAnimationManager() const;
    engine::SequencePlayer* powerUpTutorialAnimationManager() const;
    engine::SequencePlayer* scoreBoardAnimationManager() const;
    // Where the dragged card's three slots are (set by the layout step).
    std::array<engine::Point, 3> cardSlotPositions{};

    // Layout members.
    engine::Ref<engine::Sprite> m_BG;     // the grid frame; its box is the grid box
    engine::Ref<engine::Sprite> m_topBG;  // the backdrop above the grid
    engine::Ref<engine::ColorLayer> m_color;
    engine::Ref<engine::Sprite> m_scoreBoard;  // the score board's frame; its height is the HUD's
    engine::Ref<engine::Node> appealNode;
    engine::Ref<engine::Node> noBallAppealNode;
    engine::Ref<engine::Node> m_powerUpExit;
    engine::Ref<engine::Node> m_powerUpEntry;
    engine::Ref<engine::Menu> cardButton;
    engine::Ref<engine::Node> m_pauseButton;
    engine::Ref<engine::Menu> m_pauseMenu;
    // The menus setButtonsEnabled(false) turned off, to be turned on again.
    std::vector<engine::Ref<engine::Menu>> m_heldMenus;

    // Layout buttons.
    void homeButtonClicked(engine::Counted* sender);
    void pauseButtonClicked(engine::Counted* sender);
    // The tag-driven power-up buttons: a board effect by the sender's tag, while cards are active.
    void powerUpClicked(engine::Counted* sender);
    // Opens the power-up panel (not in challenge mode, nor while the button is out or the board
    // is not in play); on a power-up tutorial it turns to the taught page and shows the pointer.
    void powerUpButtonClicked(engine::Counted* sender);
    // Closes the panel, when it may be closed, and brings the button in.
    void powerUpExitClicked(engine::Counted* sender);
    void appealClicked(engine::Counted* sender);
    void doNotAppealClicked(engine::Counted* sender);
    void appealNoBallClicked(engine::Counted* sender);
    void doNotAppealNoBallClicked(engine::Counted* sender);

    // Resumes the HUD's and the board's timers and motions (the pause screen's resume).
    void resumeButtonCallBack(engine::Counted* sender = nullptr);
    // Pauses the HUD and the board and sets game state 3.
    void pauseButtonCallBack(engine::Counted* sender);
    void setPauseButtonEnabled(bool enabled) override;
    // The HUD's own buttons (home, pause, the power-up button) go out of play while a pop-up
    // stands over the level (the pause screen, the result screen, a challenge's pop-up), so a
    // tap on one dimmed under it does nothing; back on, each is as it was.
    void setButtonsEnabled(bool enabled) override;

    // What the board uses of the HUD: the touch hand-over (none of them takes the touch from
    // the board). Touches in the board band (below the grid box and the score board) are the
    // board's unless a card is held; touches are the HUD's only while the button is out.
    void handleTouchBegan(engine::Point p) override;
    void handleTouchMoved(engine::Point p) override;
    void handleTouchUp(engine::Point p) override;
    // The screen third (1, 2, 3) of a point.
    int checkForBlock(engine::Point p) const;
    // True only for state 1 (available); state 0 logs "Show buy pop". The first argument is not used.
    bool processCardState(int unused, int state);
    // The pick, 0.2 s after the touch began in screen third `third`.
    void handleTouchForCard(engine::Point p, int third);
    // The bounding box of the grid frame "m_BG"; empty without one.
    engine::Rect getGridBoundingBox() const override { return m_BG ? m_BG->boundingBox() : engine::Rect(); }
    bool isPowerUpButtonIn() const override { return powerUpButtonIn; }
    void setPowerUpButtonIn(bool in) { powerUpButtonIn = in; }
    // The button slides out when a chain starts and comes back after it; a chain started with
    // the panel open closes the panel.
    void powerUpButtonExit() override;
    void powerUpButtonExitOnPuzzleTouch() override;
    void powerUpButtonEnter() override;
    void setPowerUpButtonVisible(bool visible) override;
    void setCanClosePowerUps(bool can) override { canClosePowerUps = can; }
    bool canClosePowerUps = true;
    bool powerUpButtonIn = true;
    // The card use: its sequence on the power-up effect (the tint up and the effect at once, the
    // card's board effect 1.5 s later, the tint down 1 s after that), and its steps.
    void spawnPowerUpEffect(int cardIndex);
    void showVisualEffectForPowerUp();
    void playPowerUpEffect();
    void spawnPowerUpFromCallBack(int cardIndex);
    void spawnPowerUp(int cardIndex);
    void tintDownPowerUp();
    // The pointer of the power-up tutorials runs a sequence (the tutorial script's).
    void playPowerUpTutorial(const std::string& sequence) override;
    // The tutorial script's card drop closes the panel.
    void closePowerUpPanel() override { powerUpExitClicked(nullptr); }

    // The recogniser's hooks; only the swipe does anything: it turns the panel's page.
    void xtTapGesture(engine::Point p) { (void)p; }
    void xtDoubleTapGesture(engine::Point p) { (void)p; }
    void xtLongTapGesture(engine::Point p) { (void)p; }
    void xtSwipeGesture(ui::SwipeDirection direction, float distance, float speed);
    void tapHandler(engine::Counted* sender) { (void)sender; }

    // The touch side's fields.
    bool isTouchDown = false;
    engine::Point currentTouchPoint, lastTouchPoint;
    bool isTouchMoved = false;
    engine::Point touchMovePoint;
    ui::SwipeRecogniser recogniser;
    // The power-up side of the touches above (the pick, drag and drop of a card, the panel's
    // swipe): the board's hand-over and the recogniser's swipe go to it.
    HudPowerUps powerUps{*this};

    // What the board's intro, pause and back key use of the HUD (InGameUIPause.cpp).
    void pauseButtonClicked() override { pauseButtonClicked(nullptr); }
    // The back key while the power-up panel is open (the button is out) closes the panel.
    void closeActionHandling() override;
    void playScoreBoardAnimation(const std::string& name) override;
    void showScoreBoard() override;
    void playFlashTextGetReady(const std::string& name) override;
    // Stops the outcome display and the batsman, so nothing of a left level runs on.
    void levelLeft() override;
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

private:
    void placeOwnMembers(float d, float& g, float& s);
    void addScoreBoard(float d, float g, float s);
    void addFlashText(float d, float g);
    void addFtuePopUp(float g, float s);
    void addScoreText(float o);
    void addGlassBreakEffect(float o);
    void addPausePopUps();
    // The power-up children (InGameUIPowerUps.cpp).
    void addPowerUpPanel(float d, float g, float s);
    void addCard();
    void addPowerUpButton(float d, float g, float s);
    void addJokerTileEffect(float g);
    void addPowerUpTutorial(float g, float s, float o);
    void addPowerUpEffect(float g);
};
