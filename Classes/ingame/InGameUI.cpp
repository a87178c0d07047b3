/*
 * Builds the level's HUD from its layout, keeps the one instance in a level-scoped slot, and shows
 * on it what the board reports. setScaleBasedOnDesignResoultion is the layout step: it measures
 * the grid box and the score board frame first and passes their heights, g and s, on to the
 * methods that place the other parts, so its order of calls matters. Parts whose layout can't be
 * read stay null, and the code that uses them skips them. Delayed effects run as action chains on
 * the HUD itself.
 */
#include "ingame/InGameUI.h"

#include <cstdio>
#include <vector>

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scope.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/CounterManager.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelManager.h"
#include "ingame/Card.h"
#include "ingame/Character.h"
#include "ingame/FlashText.h"
#include "ingame/FtuePopUpNew.h"
#include "ingame/GameObjectLayer.h"
#include "ingame/GamePlay.h"
#include "ingame/GlassBreakEffect.h"
#include "ingame/GridTint.h"
#include "ingame/JokerTileEffect.h"
#include "ingame/PauseScreen.h"
#include "ingame/PowerUpButton.h"
#include "ingame/PowerUpEffect.h"
#include "ingame/PowerUpTutorial.h"
#include "ingame/PowerUpUI.h"
#include "ingame/QuitConfirmation.h"
#include "ingame/ScoreBoard.h"
#include "ingame/ScoreText.h"
#include "ingame/TopLayer.h"
#include "platform/Inventory.h"

namespace {

// The HUD of the level. Leaving the level forgets it and releases its animation manager (the
// leaving flows' part; the scene replacement takes the HUD itself).
engine::ScopedPointer<InGameUI>& hudSlot() {
    // One slot for the whole program, filled again for each level: dropping the level scope
    // empties it through this callback, while the HUD node itself may live until its scene is
    // replaced.
    static engine::ScopedPointer<InGameUI> slot(engine::Scope::Level, [](InGameUI* hud) {
        hud->animationManager = nullptr;
        LevelScreens::forget(hud);
    });
    return slot;
}

void scaleBy(engine::Node* n, float factor) {
    // Multiplies the scale the layout gave, so calls add up: 0.5 scaled by 2 gives 1, and a second
    // call gives 2. The layout step must therefore run only once on a HUD.
    if (n) n->setScale(n->scale() * factor);
}

void writePair(engine::Label* first, engine::Label* second, int value) {
    // Room for the longest int, "-2147483648", which is 11 characters and the terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    if (first) first->setText(text);
    if (second) second->setText(text);
}

void checkObjectives() {
    // Only the objectives of a level being played; a HUD outliving its level checks nothing.
    if (ConditionManager* conditions = ConditionManager::existing()) conditions->checkAllTheTasks();
}

}  // namespace

const ui::Members<InGameUI> InGameUI::members = {
    {"m_BG", &InGameUI::m_BG},
    {"m_topBG", &InGameUI::m_topBG},
    {"m_color", &InGameUI::m_color},
    {"m_scoreBoard", &InGameUI::m_scoreBoard},
    {"appealNode", &InGameUI::appealNode},
    {"noBallAppealNode", &InGameUI::noBallAppealNode},
    {"m_powerUpExit", &InGameUI::m_powerUpExit},
    {"m_powerUpEntry", &InGameUI::m_powerUpEntry},
    {"cardButton", &InGameUI::cardButton},
    {"m_pauseButton", &InGameUI::m_pauseButton},
    {"m_pauseMenu", &InGameUI::m_pauseMenu},
};
const ui::Callbacks<InGameUI> InGameUI::callbacks = {
    {"homeButtonClicked", &InGameUI::homeButtonClicked},
    {"pauseButtonClicked", static_cast<void (InGameUI::*)(engine::Counted*)>(&InGameUI::pauseButtonClicked)},
    {"powerupClicked", &InGameUI::powerUpClicked},
    {"powerUpButtonClicked", &InGameUI::powerUpButtonClicked},
    {"exitPowerUpButtonClicked", &InGameUI::powerUpExitClicked},
    {"appealClicked", &InGameUI::appealClicked},
    {"doNotAppealClicked", &InGameUI::doNotAppealClicked},
    {"noBallAppealClicked", &InGameUI::appealNoBallClicked},
    {"doNotAppealNoBallClicked", &InGameUI::doNotAppealNoBallClicked},
};

namespace {

// The HUD's steps once a pop-up is on it: both stand in the middle of the window.
void placePause(InGameUI&, PauseScreen& pause) {
    const engine::Size win = engine::Stage::shared().winSize();
    pause.setAnchor({0, 0});
    pause.setPosition(win.width / 2, win.height / 2);
    pause.playAnimation("Pause_Menu_Empty");
}

void placeQuit(InGameUI&, QuitConfirmation& quit) {
    const engine::Size win = engine::Stage::shared().winSize();
    quit.setPosition(win.width / 2, win.height / 2);
}

// A child that was not built, or whose layout failed, gives a null player, so the accessors below
// can be called at any time but their answer must be checked.
template <class T>
engine::SequencePlayer* playerOf(const engine::Ref<T>& child) {
    return child ? child->animationManager.get() : nullptr;
}

}  // namespace

const ui::PopUps<InGameUI> InGameUI::popUps = {
    {&PauseScreen::loadPauseScreen, ui::Menus::Stay, ui::Made::AtBuild, placePause, InGameUI::kPauseScreenZ},
    {&QuitConfirmation::loadQuitConfirmation, ui::Menus::Stay, ui::Made::AtBuild, placeQuit,
     InGameUI::kQuitConfirmationZ},
};

PauseScreen* InGameUI::pauseScreen() const { return popUp<PauseScreen>(); }
QuitConfirmation* InGameUI::quitConfirmation() const { return popUp<QuitConfirmation>(); }
engine::SequencePlayer* InGameUI::panelAnimationManager() const { return playerOf(powerUpUI); }
engine::SequencePlayer* InGameUI::cardAnimationManager() const { return playerOf(card); }
engine::SequencePlayer* InGameUI::powerUpButtonAnimationManager() const { return playerOf(powerUpButton); }
engine::SequencePlayer* InGameUI::powerUpTutorialAnimationManager() const { return playerOf(powerUpTutorial); }
engine::SequencePlayer* InGameUI::scoreBoardAnimationManager() const { return playerOf(scoreBoard); }

// Makes the HUD on first use, so calling this after the level was left would create a new one; use
// current() to look without creating.
InGameUI* InGameUI::getInstance() {
    if (!hudSlot().get()) {
        InGameUI* hud = ui::loadLayout<InGameUI>("GameUI/InGameUI.ccbi");
        if (!hud) {
            engine::log("InGameUI: no HUD layout; the level goes on with an empty HUD");
            // An empty HUD has none of the layout's members, which is why each use of them below
            // checks for null.
            hud = create();
        }
        hudSlot().set(hud);
        LevelScreens::setCurrent(hud);
    }
    return hudSlot().get();
}

// Null when no HUD has been made for the level or the level has been left.
InGameUI* InGameUI::current() { return hudSlot().get(); }

InGameUI* InGameUI::create() { return engine::create<InGameUI>(); }

InGameUI::~InGameUI() {
    // The slot does not hold the HUD: never leave it naming a freed one (LevelScreens forgets
    // it as the level's screens).
    hudSlot().forget(this);
    engine::log("++Remove all animation manager");
    engine::log("--Remove all animation manager");
    // The children and members go first, so the textures only they used are free to drop.
    removeAllChildren();
    scoreBoard = nullptr;
    flashText = nullptr;
    scoreText = nullptr;
    glassBreakEffect = nullptr;
    releasePopUps();
    ftuePopUp = nullptr;
    powerUpUI = nullptr;
    card = nullptr;
    powerUpButton = nullptr;
    jokerTileEffect = nullptr;
    powerUpTutorial = nullptr;
    powerUpEffect = nullptr;
    m_BG = m_topBG = m_scoreBoard = nullptr;
    m_color = nullptr;
    appealNode = noBallAppealNode = m_powerUpExit = m_powerUpEntry = m_pauseButton = nullptr;
    cardButton = m_pauseMenu = nullptr;
    m_heldMenus.clear();
    engine::TextureCache::shared().dropUnused();
}

// ---- the layout step

void InGameUI::placeOwnMembers(float d, float& g, float& s) {
    engine::log("++InGameUI members");
    if (m_topBG) reorder(m_topBG.get(), kTopBgZ);
    if (m_scoreBoard) reorder(m_scoreBoard.get(), 100);
    // The background gets its design scale before the grid box is measured; the height read next
    // is the base for nearly all later positions.
    scaleBy(m_BG.get(), d);
    g = getGridBoundingBox().size.height;
    scaleBy(m_scoreBoard.get(), d);
    GameSharedData* shared = GameSharedData::getSharedInstance();
    if (m_topBG) {
        // The offset must be taken before the next line overwrites the position. With the top
        // background laid out at y = 420 and g = 400 it is 20, and the score text and the glass
        // crack are later lowered by that much.
        shared->boardOffsetY = m_topBG->position().y - g;
        m_topBG->setPosition(m_topBG->position().x, g);
        scaleBy(m_topBG.get(), d);
    }
    scaleBy(m_color.get(), d);
    if (m_scoreBoard) {
        m_scoreBoard->setPosition(0, g);
        m_scoreBoard->setVisible(false);
        m_scoreBoard->setAnchor({0, 0});
        // Measured after scaling, so s is the height on screen. Without a frame it keeps the
        // caller's 0 and the parts above sit directly on the grid.
        s = m_scoreBoard->boundingBox().size.height;
    }
    const engine::Rect grid = getGridBoundingBox();
    if (appealNode) {
        scaleBy(appealNode.get(), d);
        appealNode->setPosition(grid.size.width / 2, g / 2);
    }
    engine::log("--InGameUI members");
}

void InGameUI::addScoreBoard(float d, float g, float s) {
    engine::log("++ScoreBoard");
    scoreBoard = ScoreBoard::loadScoreBoard();
    if (scoreBoard) {
        // The score board takes half the design factor: with d = 2 its own scale is multiplied by
        // 1.
        scaleBy(scoreBoard.get(), 0.5f * d);
        add(scoreBoard.get(), kScoreBoardZ);
        scoreBoard->runSequence("Normal");
        scoreBoard->setVisible(false);
        // Centred on the frame: g = 400 and s = 60 put it at y = 430. It stays hidden here, like
        // the frame itself.
        scoreBoard->setPosition(engine::Stage::shared().winSize().width / 2, g + s / 2);
    }
    engine::log("--ScoreBoard");
}

void InGameUI::addFlashText(float d, float g) {
    engine::log("++FlashText");
    flashText = FlashText::getFlash();
    if (flashText) {
        flashText->setScaleBasedOnDesignResolution(d);
        add(flashText.get(), kFlashTextZ);
        flashText->playAnimationGetReady("GetReady_In");
        flashText->setPosition(getGridBoundingBox().size.width / 2, g / 2);
    }
    engine::log("--FlashText");
}

void InGameUI::addFtuePopUp(float g, float s) {
    LevelManager* level = LevelManager::getInstance();
    if (!level->isTutorialLevel) return;
    engine::log("Tutorial level %d", level->currentLevel);
    // Each tutorial level names its own layout, so level 3 looks for
    // "GameUI/FtuePopUp_Latest_3.ccbi". On every early return ftuePopUp stays null, and the
    // tutorial message calls answer false.
    const std::string file = "GameUI/FtuePopUp_Latest_" + std::to_string(level->currentLevel) + ".ccbi";
    if (!engine::Files::shared().exists(file)) {
        // A level given a tutorial that ships no pop-up of its own plays the script without messages.
        engine::log("Tutorial level %d has no pop-up layout", level->currentLevel);
        return;
    }
    engine::log("++FtuePopUp");
    ftuePopUp = FtuePopUpNew::loadFtuePopUpNew(level->currentLevel);
    if (ftuePopUp) {
        ftuePopUp->runSequence("Normal");
        // Only the height changes: the panel is raised to the top of the score board frame and
        // keeps the layout's x.
        if (engine::Node* panel = ftuePopUp->panelNode) panel->setPosition(panel->position().x, g + s);
        add(ftuePopUp.get(), kFtuePopUpZ);
    }
    engine::log("--FtuePopUp");
}

void InGameUI::addScoreText(float o) {
    engine::log("++ScoreText");
    scoreText = ScoreText::loadScoreText();
    if (scoreText) {
        scoreText->setPosition(0, 0);
        if (engine::Node* text = scoreText->scoreText.get()) {
            text->setPosition(text->position() - engine::Point(0, o));
            if (engine::Node* out = scoreText->outText.get())
                out->setPosition(out->position().x, text->position().y - o);
        }
        add(scoreText.get(), kScoreTextZ);
    }
    engine::log("--ScoreText");
}

void InGameUI::addGlassBreakEffect(float o) {
    engine::log("++GlassBreakEffect");
    glassBreakEffect = GlassBreakEffect::loadGlassEffect();
    if (glassBreakEffect) {
        // The crack's root is moved rather than the layer, so the layer itself keeps its position.
        if (engine::Node* root = glassBreakEffect->rootNode.get())
            root->setPosition(root->position() - engine::Point(0, o));
        add(glassBreakEffect.get(), kGlassBreakZ);
        glassBreakEffect->runSequence("Normal");
    }
    engine::log("--GlassBreakEffect");
}

void InGameUI::setScaleBasedOnDesignResoultion(float d) {
    const engine::Size win = engine::Stage::shared().winSize();
    const float W = win.width, H = win.height;
    // Both are filled by placeOwnMembers, which must run first; every later step that takes them
    // relies on real heights.
    float g = 0, s = 0;  // the grid box's height and the score board frame's
    placeOwnMembers(d, g, s);
    // The middle of the space between the frame's top and the window's top: H = 1000, g = 400 and
    // s = 60 give 400 + 30 + 300 = 730, halfway from 460 to 1000.
    const float cardY = g + s / 2 + (H - g) / 2;
    addPowerUpPanel(d, g, s);
    addCard();
    if (m_scoreBoard) reorder(m_scoreBoard.get(), kScoreBoardFrameZ);
    // Index 0 to 2 matches screen thirds 1 to 3, and the card pick reads slot third - 1. With W =
    // 640 and d = 2 the slots stand at x = 146, 320 and 494.
    cardSlotPositions = {engine::Point(W / 2 - 87 * d, cardY), engine::Point(W / 2, cardY),
                         engine::Point(W / 2 + 87 * d, cardY)};
    if (card) {
        // Far outside the window, so the card is out of sight until a pick moves it to a slot.
        card->setPosition(5000, 5000);
        card->state = 0;
        reorder(card.get(), kCardZ);
    }
    addPowerUpButton(d, g, s);
    scaleBy(m_powerUpExit.get(), d);
    scaleBy(m_powerUpEntry.get(), d);
    if (m_powerUpEntry) m_powerUpEntry->setPosition(W, g + s);
    addScoreBoard(d, g, s);
    addFlashText(d, g);
    addJokerTileEffect(g);
    addPausePopUps();
    scaleBy(m_pauseButton.get(), d);
    if (m_powerUpExit) reorder(m_powerUpExit.get(), kPanelExitZ);
    addFtuePopUp(g, s);
    // Read only now because placeOwnMembers writes it in this same pass; reading it earlier would
    // give the value left by the previous HUD.
    const float o = GameSharedData::getSharedInstance()->boardOffsetY;
    addScoreText(o);
    addPowerUpTutorial(g, s, o);
    addPowerUpEffect(g);
    addGlassBreakEffect(o);
}

void InGameUI::addPausePopUps() { buildPopUps(); }

// ---- sequences and setters

void InGameUI::playAnimation(const std::string& name) { runSequence(name); }

void InGameUI::playTintAnimation() {
    if (flashText) flashText->playBlackTintAnimation();
}

void InGameUI::setTarget(int target) {
    if (scoreBoard) writePair(scoreBoard->toWin.get(), scoreBoard->toWinShadow.get(), target);
}

void InGameUI::setScore(int score) {
    // Played on each call, even when the score is unchanged or there is no score board to write
    // to.
    if (!Inventory::isS2) engine::Audio::shared().playEffect("Sound/ui_sounds/runslabel_updated.wav");
    if (scoreBoard) writePair(scoreBoard->toWinShadow.get(), scoreBoard->toWin.get(), score);
}

void InGameUI::setBallsLeft(int balls) {
    if (scoreBoard) writePair(scoreBoard->ballsLeftShadow.get(), scoreBoard->ballsLeft.get(), balls);
    // The counter is updated before the objectives are checked, so they are judged by the new
    // number. Both happen even when the score board is missing: the rules don't depend on the
    // display.
    CounterManager::getInstance()->updateCounter(CountersObjective::OBJ_BALLS_LEFT, balls);
    checkObjectives();
}

void InGameUI::setWickets(int wickets) {
    if (scoreBoard) writePair(scoreBoard->wktsLeftShadow.get(), scoreBoard->wktsLeft.get(), wickets);
    // Same order as for the balls: first the counter, then the objectives that may read it.
    CounterManager::getInstance()->updateCounter(CountersObjective::OBJ_WICKETS_LEFT, wickets);
    checkObjectives();
}

void InGameUI::setColorForBallsLeft(engine::Color3) {
    // The look of the warning comes from the layout's sequence, not from a colour passed in.
    if (scoreBoard) scoreBoard->playAnimation("LowBalls");
}

void InGameUI::setBowlingPower(int power) {
    char text[32];
    std::snprintf(text, sizeof text, "BLP %d", power);
}

void InGameUI::setBattingPower(int power) {
    char text[32];
    std::snprintf(text, sizeof text, "BTP %d", power);
}

void InGameUI::setOutComeLabel(const std::string&) {}

void InGameUI::setTouch(bool) {}

// Shows a ball's outcome after a delay that leaves room for the shot. Without a joker the flash
// text comes after 0.5 s; with one the effect starts at 0.3 s and the text follows at 1.05 s. In a
// tutorial level the next action is set up 0.75 s after the text, so at 1.25 s or 1.8 s.
void InGameUI::setOutComeAnimation(int runs, bool joker) {
    std::vector<engine::Action*> steps;
    if (joker) {
        steps.push_back(engine::Action::wait(0.3f));
        steps.push_back(engine::Action::call(this, [this] { playJokerEffect(); }));
        steps.push_back(engine::Action::wait(0.75f));
    } else {
        steps.push_back(engine::Action::wait(0.5f));
    }
    steps.push_back(engine::Action::call(this, [this, runs] { setOutComeAnimationToFlash(runs); }));
    if (LevelManager::getInstance()->isTutorialLevel) {
        steps.push_back(engine::Action::wait(0.75f));
        steps.push_back(engine::Action::call(this, [] { updatePuzzleLayerTutStates(); }));
    }
    run(engine::Action::chain(steps));
}

void InGameUI::updatePuzzleLayerTutStates() { LevelManager::getInstance()->initializeCurrentAction(); }

void InGameUI::setOutComeAnimationToFlash(int runs) {
    // The joker effect is hidden before the outcome shows, so the two don't overlap; after a ball
    // without a joker this changes nothing.
    if (jokerTileEffect) jokerTileEffect->setVisible(false);
    if (flashText) flashText->setOutCome(runs);
}

void InGameUI::setPowerUpButtonVisible(bool visible) {
    if (powerUpButton) powerUpButton->setVisible(visible);
}

// ---- appeal windows

void InGameUI::showAppealWindow() {
    // Made visible at once, but the sequence that brings the window in waits 0.7 s.
    if (appealNode) appealNode->setVisible(true);
    run(engine::Action::chain(
        {engine::Action::wait(0.7f), engine::Action::call(this, [this] { showAppealAfterDelay(); })}));
}

void InGameUI::showAppealAfterDelay() {
    runSequence("AppealWindow");
    // Both appeal windows are moved by the one "AppealWindow" sequence, so the other kind must be
    // hidden or it would come in as well.
    if (noBallAppealNode) noBallAppealNode->setVisible(false);
}

void InGameUI::showNoBallAppealWindow() {
    // The counterpart of showAppealWindow, without the delay: the sequence starts in the same
    // call.
    if (noBallAppealNode) noBallAppealNode->setVisible(true);
    runSequence("AppealWindow");
    if (appealNode) appealNode->setVisible(false);
}

// Plays the exit shared by both windows; the node's visible flag is left as it was, and the next
// show call sets it for its own kind.
void InGameUI::removeApppealWindow() { runSequence("AppealWindowMoveOut"); }

void InGameUI::removeNoBallAppealWindow() { runSequence("AppealWindowMoveOut"); }

// ---- what the board asks of the HUD

std::optional<engine::Point> InGameUI::gridMarkerPosition() const {
    const engine::Node* marker = childByTag(kGridMarkerTag);
    // An empty answer tells a missing marker apart from one that stands at (0, 0).
    if (!marker) return std::nullopt;
    return marker->position();
}

bool InGameUI::addToHud(engine::Node* node, int z) {
    add(node, z);
    return true;
}

BoardTint* InGameUI::loadGridTint() { return GridTint::loadGridTint(); }

void InGameUI::playBatsmanShot(const std::string& section) {
    // Each link may be null when a layout was not read; the shot is then skipped and the level
    // goes on.
    if (topLayer && topLayer->m_gameObjectLayer && topLayer->m_gameObjectLayer->character)
        topLayer->m_gameObjectLayer->character->playAnimation(section, false);
}

bool InGameUI::showTutorialMessage(const std::string& name, const std::string& coach, bool top) {
    // False tells the caller that no message is on screen, as in a level without a tutorial or
    // without its own pop-up layout. The coach is used only for a message at the top.
    if (!ftuePopUp) return false;
    if (top)
        ftuePopUp->playAnimation(name, coach);
    else
        ftuePopUp->playBottomAnimation(name);
    return true;
}

bool InGameUI::hideTutorialMessage() {
    if (!ftuePopUp) return false;
    // The pop-up is only moved out, not removed, so the same object can show the next message.
    ftuePopUp->runSequence("PopUpOut");
    return true;
}
