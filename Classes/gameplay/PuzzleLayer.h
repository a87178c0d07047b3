#pragma once
// The board: a level-scoped singleton layer that owns the 8 x 8 grid of tiles, builds it from
// the level's layout, drops the tiles in at level start and lets the player draw chains.
//
// Grid: `grid` is a list of 8 row lists of 8 cells, row 0 at the top. A cell holds a tile or a
// placeholder text ("em" when built, "empty" after a removal); every walker of the grid checks
// that a cell holds a tile before treating it as one.
#include <string>
#include <vector>

#include "engine/Action.h"
#include "engine/Data.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "gameplay/Chain.h"
#include "gameplay/ClosePopUpBehaviour.h"
#include "gameplay/Gem.h"
#include "gameplay/LevelScreens.h"
#include "gameplay/LevelState.h"
#include "gameplay/OptionalObjectiveListener.h"

class BoardTint;
class ResultScreen;
class WicketBomb;

// Where the board stands between its construction and the level's end.
enum class BoardPhase {
    DroppingIn,  // the tiles fall into place (ready, the intro not done)
    Ready,       // the intro is done and no move is resolving
    Resolving,   // a chain collapsed; its move runs until the end of the turn
    Left,        // the level was left (performCleanUp)
};

// The chain of the board's tiles and line nodes.
using BoardChain = Chain<Gem, engine::Node>;

class PuzzleLayer : public engine::Layer, public OptionalObjectiveListener, public ClosePopUpBehaviour {
public:
    // The board of the level being played, made when none exists (a level scoped singleton:
    // leaving the level forgets it).
    static PuzzleLayer* getInstance();
    // The board of the level being played; null when there is none. Never makes one.
    static PuzzleLayer* current();
    static PuzzleLayer* create();
    PuzzleLayer();
    ~PuzzleLayer() override;
    bool init() override;

    // ---- board model and layout (PuzzleLayerBuild.cpp)
    // Fills the grid from the level's layout, column by column and top to bottom, and starts the drop-in.
    void createPuzzle(int rows, int cols);
    Gem* getAGemAvoidComboWithHID(int col, int row);
    Gem* getColorGem(int n);
    Gem* getSpecialGem(int col, int row);
    Gem* getBlockerGem();
    Gem* getTimeBomb();
    Gem* getWicketBomb();
    Gem* getJoker();
    Gem* getRainBow();
    Gem* getVoid();
    Gem* getVoid(const std::string& picture);
    // The factory of a tile kind (power-up effects); null for 0, 8 and kinds without one.
    Gem* getTileType(int type);
    Gem* getNormalTileType(int n);
    // Puts a tile on the board node (at z-order `z`) as one of this board's tiles.
    void placeTile(Gem* tile, int z);
    // The tile of a cell; null outside the board and for placeholder cells.
    Gem* getGemWithRowAndCol(int row, int col) const;
    // The tile held by a grid cell object, or null for a placeholder.
    static Gem* tileIn(engine::Counted* cell);
    // Debug log of a kind's name.
    void setFight(int type);
    // One drop-in tile landed.
    void moveDownGemsFinishedHandler();
    void tintUp();
    void tintDown();
    // The intro after the last landing: the score board, then (2 s later) the power-up button.
    void enterScoreBoardAnimation();
    void enterPowerUpAnimation();
    // Observer of "event_come_to_background".
    void interrupted();
    int getGameState() const;
    void setGameState(int state);

    // ---- chain drawing (PuzzleLayerChain.cpp)
    bool touchBegan(engine::TouchPoint* touch) override;
    void touchMoved(engine::TouchPoint* touch) override;
    void touchEnded(engine::TouchPoint* touch) override;
    void touchCancelled(engine::TouchPoint* touch) override;
    void registerTouch() override;
    // The tile under a point in scene coordinates, or null.
    Gem* getGemAtStagePointWithPoint(engine::Point p) const;
    void removeSingleTouch() { canStartChain = false; }
    void enableProximityCleanerBGEffect();
    void disableProximityCleanerBGEffect();
    // The 0.2 s tick of the chained tiles' animation states.
    void updateAnimations(float dt);
    // Hands a finished chain of three or more to the collapse.
    void processCellCollapse();
    // Number of chains handed to processCellCollapse.
    int collapsesStarted = 0;

    // ---- collapse and blasts (PuzzleLayerCollapse.cpp)
    // The chain hit pass: every chained tile takes one hit; a tile brought to 0 is destroyed and
    // its cell becomes "empty".
    void oneShotBlastDraggedTiles();
    // The blast hit pass, then the ball step 0.5 s later.
    void oneShotBlastSpecialTiles();
    // Counts a wicket bomb, then plays the tile's "ball_destroy"; the node stays until the refill.
    void destroyTile(Gem* tile);
    bool isSpecialTile(Gem* tile) const;
    int lastChainLength = 0;

    // ---- ball step, gravity and refill (PuzzleLayerRefill.cpp)
    // The ball step, 0.5 s after the collapse.
    void updateAndAddNewElements();
    void processOutCome();
    // Takes the chain's tiles and lines off the board and drops both chain lists.
    void clearArrayOfGemsToRemove();
    // "empty" into the cell of every blasted tile that has no hits left.
    void clearGem2DArray();
    // Puts a new proximity cleaner at the recorded spot of the last chain tile.
    void morphGemIntoSpecialTile(Gem* unused);
    // Replace a tile by a new one and answer the new one; a missing tile on either side (or a
    // new tile without a kind) is refused: nothing changes and the answer is null.
    Gem* morphGemFromTo(Gem* from, Gem* to);
    Gem* morphGemFromToWithTint(Gem* from, Gem* to);
    // Gravity, then the refill from the top (tutorial levels: addTutNewGemsToTheTop).
    void addNewGemsToTheTop();
    void addTutNewGemsToTheTop();
    // The next tile of a tutorial column stream; the dice once the stream is used up.
    Gem* getStreamedTile(int col, int row = 0);
    // Runs when the first new tile of a refill has landed: after an explosion, the extra turn.
    void checkForBottomMostHazards();
    int battingPower = 0;
    float specialTileRow = 0;
    float specialTileCol = 0;
    int specialTileGridRow = 0;
    engine::Point specialTilePosition;
    engine::Ref<engine::List> streamedSpecialTiles;  // tiles a tutorial stream entry of 9 or less made
    std::vector<int> streamedSpecialCodes;

    // ---- turn spawns, wicket bombs, end of turn, repair (PuzzleLayerTurn.cpp)
    // One turn: the spawns of the level's wicket bombs, jokers, rainbows and blockers, then the
    // wicket-bomb count 0.2 s later.
    void spawnTurnBasedTiles();
    // The cell holds a tile that a spawn may turn (none of cleaner, blocker, wicket bomb, joker,
    // rainbow, void).
    bool canMorph(int row, int col) const;
    // The wicket-bomb count, 0.2 s after each turn spawn.
    void checkForWicketBomb();
    void setWicketBombTurns(WicketBomb* bomb, int turns);
    void setZeroForWicketBomb(Gem* bomb);
    void removeWicketBombList(engine::List* bombs);
    // The out of an explosion; once the innings is over it no longer scores.
    void wicketBombScoreReaction();
    void removeWicketBombFromScreen();
    void removeGem() { ++removedGemCount; }
    void resetFlags();
    // Each listed tile above the board tint (z-order 1000), then the hand (2000).
    void setZOrderForBalls(engine::List* tiles);
    // The end of a turn: new bowling power, the board ready, the repair check.
    void newCreatedGemsMoveDownFinishedHandler();
    void checkForUnsolvableGrid();
    bool isUnsolvableGrid();
    engine::Ref<engine::List> explodingWicketBombs;
    engine::Ref<engine::List> repairTiles;
    int removedGemCount = 0;
    // A game-over flow has been scheduled: the innings has ended and ends only once.
    bool isGameOverFlowDue = false;

    // ---- game-over flows (PuzzleLayerGameOver.cpp)
    // The level's: counts the match, saves the inventory, the stars, the reward and the
    // progress at once, and runs the result screen's sequence on the board. Once per level: the
    // HUD's result screen is its guard.
    void startGameOverFlow();
    // The steps of that sequence; each acts on the result screen when there still is one.
    // kind 0 a win ("GameWonAppear"), 1 a loss (a tutorial pop-up, "GameLost"; the loss texts
    // are filled when the screen is added).
    void playGameEndAnimation(int kind);
    // One step of the win (2 star, 4 reward in, 5 buttons in, 6 stars idle, 7 and 8 the button
    // menus off and on, 10 objectives out).
    void playSuccesiveWonAnimation(int step);
    // Objective line n (1 to 3) comes in.
    void playObjectiveOutAnimation(int line);
    // The unlocked-card panel for one power-up item.
    void powerUpUnlocked(int item);
    void showRateUsPop();
    void playExplosionAnimation();
    // The HUD's result screen; null before the flow and without a HUD.
    ResultScreen* resultScreen() const;
    // The challenge game-over flows of modes 0 (a new challenge), 3 (the answer to a received
    // one) and 4 (a rematch): each hands the game to the challenges (ChallengeGameOver), which
    // send it and put their pop-up on the HUD, and brings that pop-up in 1 s later.
    void startGameOverWithFriendSelectionFlow();
    void startGameOverWithAcceptChallengeFlow();
    void startGameOverInReplyMode();
    // Brings in the pop-up of a challenge flow (nothing for null).
    void openChallengeOutputPopUp(engine::Node* popUp);
    int gameOverFlowsStarted = 0;
    std::string lastGameOverFlow;

    // ---- life cycle: intro, pause, back key, tutorial aids, appeals, clean-up (PuzzleLayerLifecycle.cpp)
    // 2 s after the score board: the get-ready text leaves; 0.5 s later the tutorial starts.
    void getReadyDone();
    // The first repair check, then the first tutorial action on a tutorial level.
    void startTutorial();
    // The back key (see backKeyAction).
    void onBackKey() override;
    // The result screen is up: the back key now means its "next".
    void setPostGameOver();
    // Gem::isActive of every tile := active (setAllGemsActive) or := !tinted (setTintsForAllGems);
    // setGemsActiveState sets the listed tiles only.
    void setAllGemsActive(bool active);
    void setTintsForAllGems(bool tinted);
    void setGemsActiveState(engine::List* tiles, bool active);
    // Shows or hides "Tap to continue" over the board (made on first use, in the HUD).
    void setTouchToContinueMsg(bool show);
    // The hand's path: one point per tile, down and right of its centre.
    void addControlPointsForGems(engine::List* tiles);
    // The hand fades in, follows its path (0.4 s per point), fades out, waits; for ever.
    void runHandAnimation();
    void stopHandAnimation();
    void enableTappable();
    void cleanTutorial();
    // The appeal buttons of the HUD (whose windows never open).
    void noBallAppealClicked();
    void doNotAppealNoBallClicked();
    void appealClicked();
    void doNotAppealClicked();
    // Leaving the level: nothing of this board runs again; the caller drops the singletons.
    void performCleanUp();
    // Hooks that do nothing.
    void update(float dt) override;
    void updateTutorialStates();
    void loadCurrentMove();
    void processGemOnTap(Gem* tile);
    void processGemOnRotation(Gem* tile);
    void processMultiPagePopupForEachMove();
    void processInitialPopUpMessages();
    void setGameOverCondition();
    std::vector<engine::Point> handPath;           // at most 50 points
    engine::Ref<engine::Node> tapToContinueLabel;  // a child of the HUD once made
    engine::Ref<engine::List> highlightedTiles;    // the older tutorial steps' tiles

    // OptionalObjectiveListener, ClosePopUpBehaviour
    void onOptionalObjectiveDone(ConditionInfo* info) override;
    void closeActionHandling() override;

    // ---- nodes
    engine::Sprite* boardAnchor = nullptr;  // child of the layer
    engine::Sprite* boardNode = nullptr;    // child of the anchor; parent of tiles, lines, tint, hand
    engine::Sprite* handSprite = nullptr;
    BoardTint* gridTint = nullptr;  // the HUD's GridTint, a child of the board node

    // ---- board state
    engine::Ref<engine::List> grid;
    float cellSize = 0;
    // The board's readiness; isReady, isIntroDone and isResolvingMove read it.
    BoardPhase phase = BoardPhase::DroppingIn;
    bool isReady() const { return phase == BoardPhase::DroppingIn || phase == BoardPhase::Ready; }
    bool isIntroDone() const { return phase != BoardPhase::DroppingIn; }
    bool isResolvingMove() const { return phase == BoardPhase::Resolving; }
    // The board takes a chain now: the intro is done, no move resolves, the tutorial lets the
    // player draw, the level plays (game state 2) and the innings is not over.
    bool acceptsChain() const;
    int introTilesLeft = 0;
    bool canStartChain = true;
    bool isBoardTouchable = false;
    bool isTappable = true;
    bool isChaining = false;
    bool isLongChainSoundOn = false;
    unsigned longChainSoundId = 0;
    bool isJokerBall = false;
    bool isForcedSix = false;
    bool isSpecialTileDue = false;
    bool wicketBombExploded = false;
    bool isSpawningWicketBomb = false;
    int turnCount = 0;
    int specialTileChainLength = 0;
    bool isGameOverStarted = false;
    bool isPostGameOver = false;
    bool isTinted = false;
    int matchCount = 0;  // the stored "matchID" when the board was built
    // The level's screens (the HUD), and the level's state record (whose fields the game layer
    // shows as GamePlay::isGameOver, gameState, isChallengeGame).
    LevelScreens* hud = nullptr;
    engine::Ref<LevelState> levelState;

    // ---- the chain being drawn (tiles, lines, reference, head, wild flags)
    BoardChain chain;
    int startTileZOrder = 0;

private:
    // Builds the tile for one layout code; an unknown code is logged and becomes a dice ball.
    Gem* makeTileForCode(int code, int col, int row);
    void placeBoardNodes();
    void addGridTint();
    bool isGameOver() const;
    bool chainInputBlocked() const;
    // Chain drawing steps.
    // One move event over tile t of a chain being drawn.
    void extendChain(Gem* t);
    void addLineBetween(Gem* from, Gem* to);
    // What the board plays around the chain's rule steps (PuzzleLayerChain.cpp).
    struct DrawHooks;
    friend struct DrawHooks;
    void updateLongChainSound();
    // Takes the chain's line nodes off the board.
    void removeChainLines();
    void releaseShortChain();
    void takeBackChain();
    // Lets a chain in progress go without a collapse (a cancelled or blocked touch end).
    void letChainGo();
    void answerTutorialTap();
    int lastPreviewLength_ = 0;
    // The appeals' follow-up: a 0.1 s delay, then a turn spawn.
    void spawnTurnAfterAppeal();
    // Move pipeline steps.
    // The game-over flow of this game: the level's, or the challenge mode's.
    void runGameOverFlow();
    void startChallengeGameOver(int mode, const char* name);
    // The level flow's two branches: what they save at once and the steps they queue.
    void buildLossSequence(ResultScreen* screen, int level, std::vector<engine::Action*>& actions);
    void buildWinSequence(ResultScreen* screen, int level, std::vector<engine::Action*>& actions);
    // The level's reward on the result screen, granted and recorded when it is new.
    void grantReward(ResultScreen* screen, int level);
    // Gravity over the holes, then new tiles into the holes that are left (scanned from the
    // bottom row up on tutorial levels).
    void fallAndRefill(bool bottomUp);
    // The spawn of one kind: chance, cell, new tile.
    void spawnKind(int kind);
};
