// The HUD's power-up side: its children (panel, card, button, effects, tutorial pointer), the
// touch hand-over from the board (handed to HudPowerUps: the card pick, drag and drop, the
// swipe), opening and closing the panel, and the card use on the board.
#include <algorithm>

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "gameplay/ConditionManager.h"
#include "gameplay/CounterManager.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PowerUpManager.h"
#include "gameplay/PuzzleLayer.h"
#include "ingame/Card.h"
#include "ingame/HudPowerUps.h"
#include "ingame/InGameUI.h"
#include "ingame/JokerTileEffect.h"
#include "ingame/PowerUpButton.h"
#include "ingame/PowerUpEffect.h"
#include "ingame/PowerUpTouchRules.h"
#include "ingame/PowerUpTutorial.h"
#include "ingame/PowerUpUI.h"
#include "platform/Analytics.h"
#include "platform/Inventory.h"
#include "platform/LeanPlumVariable.h"
#include "platform/PlayMode.h"

namespace {

void scaleBy(engine::Node* n, float factor) {
    if (n) n->setScale(n->scale() * factor);
}

// A tutorial's card step is resolved only while its drag is pending.
void resolveDrag(const char* type) {
    LevelManager* level = LevelManager::getInstance();
    if (level->currentAction.powerUpStep == 0) level->resolveAction(type);
}

// Card uses take their colour from the level's generator; the tag-driven buttons take theirs from
// randomColour instead.
TileType diceColour() { return TileType(LevelManager::getInstance()->generateColorTile()); }

// lrand48 is never negative, so the remainder is 0 to 6 and the colour 1 to 7; a draw of 20 leaves
// 6 and gives colour 7. Without the + 1 the value 0 could come out.
TileType randomColour() { return TileType(lrand48() % 7 + 1); }

void playSound(const char* file) {
    if (!Inventory::isS2) engine::Audio::shared().playEffect(file);
}

// The power play: every ball of the most frequent colour becomes the second one. False when the
// board has fewer than two colours.
bool powerPlay(bool logColours) {
    PowerUpManager* manager = PowerUpManager::getInstance();
    // The pair travels in a Point: x is the colour to be replaced, y the colour it turns into, and
    // -1 in x means there is no such pair. Both are cast back to int before they are used as tile
    // types.
    const engine::Point colours = manager->findLastAndSecondLastColor();
    if (int(colours.x) == -1) return false;
    manager->removeColorWithColor(TileType(int(colours.x)), 300, TileType(int(colours.y)));
    if (logColours) engine::log("Last  %d  Second Last %d", int(colours.x), int(colours.y));
    return true;
}

}  // namespace

// ---- the children

void InGameUI::addPowerUpPanel(float d, float g, float s) {
    engine::log("++PowerUpUI");
    powerUpUI = PowerUpUI::loadPowerUpUI();
    if (powerUpUI) {
        const engine::Size win = engine::Stage::shared().winSize();
        // In challenge mode the panel is still built and placed, only hidden.
        if (PlayMode::challenge) powerUpUI->setVisible(false);
        powerUpUI->initData();
        powerUpUI->setScaleBasedOnDesignResolution(int(d));
        add(powerUpUI.get(), kPanelZ);
        powerUpUI->showPanelBasedOnSortLogic();
        // The height works out as the middle between g + s and the top of the window. With a
        // window height of 1000, g 600 and s 100 it is 600 + 50 + 200 = 850, halfway between 700
        // and 1000. powerUpButtonClicked repeats this formula, so change both together.
        powerUpUI->setPositionCardNode({win.width / 2, g + s / 2 + (win.height - g) / 2});
        if (powerUpUI->tintNode) powerUpUI->tintNode->setPosition(win.width, g + s);
        powerUpUI->playAnimation("Normal");
    }
    engine::log("--PowerUpUI");
}

void InGameUI::addCard() {
    engine::log("++Card");
    card = Card::getCardNode();
    if (card) {
        add(card.get(), kPowerUpButtonZ);
    }
    engine::log("--Card");
}

void InGameUI::addPowerUpButton(float d, float g, float s) {
    engine::log("++PowerUpButton");
    powerUpButton = PowerUpButton::loadPowerUpButton();
    if (powerUpButton) {
        // Hiding the button also disables it, because powerUpButtonClicked returns early for an
        // invisible one.
        powerUpButton->setVisible(!PlayMode::challenge);
        scaleBy(powerUpButton->powerUpButtonNode.get(), d);
        // 1003 - 1 = 1002, the z-order the card has too: above the panel at 1000 and below
        // kScoreBoardFrameZ.
        add(powerUpButton.get(), kScoreBoardFrameZ - 1);
        // The button sits on the right edge of the window, half a score board height plus a scaled
        // gap above g + s. With g 600, s 100 and d 1 its y is 600 + 100 + 50 + 10 = 760.
        powerUpButton->setPosition(engine::Stage::shared().winSize().width, g + s + s / 2 + 10 * d);
        powerUpButton->playAnimatiom("PowerUpBtn_Exit");
    }
    engine::log("--PowerUpButton");
}

void InGameUI::addJokerTileEffect(float g) {
    jokerTileEffect = JokerTileEffect::create();
    if (!jokerTileEffect) return;
    jokerTileEffect->setVisible(false);
    add(jokerTileEffect.get(), kJokerEffectZ);
    // Half the grid box's width and half of g, the middle of the grid; addPowerUpEffect uses the
    // same point.
    jokerTileEffect->setPosition(getGridBoundingBox().size.width / 2, g / 2);
}

void InGameUI::addPowerUpTutorial(float g, float s, float o) {
    engine::log("++PowerUpTutorial");
    powerUpTutorial = PowerUpTutorial::loadPowerUpTutorial();
    if (powerUpTutorial) {
        // The hand keeps the x its layout gives it; only its height follows the grid and the score
        // board. The group below is moved down by o from its layout position instead.
        if (engine::Node* hand = powerUpTutorial->handNode.get()) hand->setPosition(hand->position().x, g + s);
        if (engine::Node* group = powerUpTutorial->m_powerUpNode.get())
            group->setPosition(group->position() - engine::Point(0, o));
        add(powerUpTutorial.get(), kPowerUpTutorialZ);
        powerUpTutorial->setPosition(0, 0);
    }
    engine::log("--PowerUpTutorial");
}

void InGameUI::addPowerUpEffect(float g) {
    powerUpEffect = PowerUpEffect::create();
    if (!powerUpEffect) return;
    powerUpEffect->setPosition(getGridBoundingBox().size.width / 2, g / 2);
    add(powerUpEffect.get(), kPowerUpEffectZ);
}

void InGameUI::playJokerEffect() {
    if (jokerTileEffect) jokerTileEffect->play();
}

void InGameUI::playPowerUpTutorial(const std::string& sequence) {
    if (engine::SequencePlayer* pointer = powerUpTutorialAnimationManager()) pointer->run(sequence);
}

// ---- the touch hand-over

int InGameUI::checkForBlock(engine::Point p) const { return HudPowerUps::blockOf(p); }

bool InGameUI::processCardState(int, int state) { return HudPowerUps::cardStateAllowsIt(state); }

// The touch steps hold no rules here. powerUps was built with a reference to this HUD, so it works
// on the HUD's own fields and children.
void InGameUI::handleTouchBegan(engine::Point p) { powerUps.touchBegan(p); }

void InGameUI::handleTouchForCard(engine::Point p, int third) { powerUps.cardPicked(p, third); }

void InGameUI::handleTouchMoved(engine::Point p) { powerUps.touchMoved(p); }

void InGameUI::handleTouchUp(engine::Point p) { powerUps.touchUp(p); }

void InGameUI::xtSwipeGesture(ui::SwipeDirection direction, float, float) { powerUps.swiped(direction); }

// ---- the use of a card

void InGameUI::spawnPowerUpEffect(int cardIndex) {
    // Without the effect node the chain runs on the HUD itself, so the card still acts on the
    // board. Either way levelLeft stops it, since it stops the HUD's actions and those of its
    // children.
    engine::Node* runner = powerUpEffect ? static_cast<engine::Node*>(powerUpEffect.get()) : this;
    // The chain goes on for 2.5 s after this method has returned, so cardIndex is captured by
    // value; a reference to the parameter would be dangling by the time the board effect runs.
    runner->run(engine::Action::chain({
        engine::Action::call(this, [this] { showVisualEffectForPowerUp(); }),
        engine::Action::wait(1.5f),
        engine::Action::call(this, [this, cardIndex] { spawnPowerUpFromCallBack(cardIndex); }),
        engine::Action::wait(1.0f),
        engine::Action::call(this, [this] { tintDownPowerUp(); }),
    }));
}

void InGameUI::showVisualEffectForPowerUp() {
    if (PuzzleLayer* board = PuzzleLayer::current()) board->tintUp();
    playPowerUpEffect();
}

void InGameUI::playPowerUpEffect() {
    if (powerUpEffect) powerUpEffect->play();
}

void InGameUI::spawnPowerUpFromCallBack(int cardIndex) { spawnPowerUp(cardIndex); }

// Applies the card to the board, then does what all cards share: logging, the objective counter,
// the analytics value and closing the panel. Cards 0 to 5 can also resolve a tutorial drag; 6 to
// 11 only change the board.
void InGameUI::spawnPowerUp(int cardIndex) {
    PowerUpManager* manager = PowerUpManager::getInstance();
    switch (cardIndex) {
        case 0:
            manager->removeTileWithTile(2, JOKER);
            resolveDrag("powerupdrag_joker");
            break;
        case 1:
            resolveDrag("powerupdrag_tworainbow");
            manager->removeTileWithTile(2, RAINBOW);
            break;
        case 2:
            resolveDrag("powerupdrag_twopcleaner");
            manager->removeTileWithTile(2, SPECIALTILE);
            break;
        case 3:
            // This overload takes the tile type first, then the count and a colour. diceColour
            // runs once per call, so all six blockers get the same colour.
            manager->removeTileWithTile(BLOCKER, 6, diceColour());
            resolveDrag("powerupdrag_sixblocker");
            break;
        case 4: {
            // As in case 3, the colour is drawn before the drag is resolved. Both go through the
            // same LevelManager, so drawing afterwards could change which colour comes.
            const TileType colour = diceColour();
            resolveDrag("powerupdrag_onewicketbomb");
            manager->removeTileWithTile(WICKETBOMB, 1, colour);
            break;
        }
        case 5: {
            const engine::Point colours = manager->findLastAndSecondLastColor();
            // A pair of 3 and 5 turns colour 3 into colour 5. With -1 there is nothing to swap, so
            // the board stays as it is and a pending tutorial drag stays pending.
            if (int(colours.x) != -1) {
                resolveDrag("powerupdrag_powerplay");
                manager->removeColorWithColor(TileType(int(colours.x)), 300, TileType(int(colours.y)));
            }
            break;
        }
        case 6: manager->removeTileWithTile(3, JOKER); break;
        case 7: manager->removeTileWithTile(3, RAINBOW); break;
        // The "+4 Prox" card makes three special tiles, as the card list has it.
        case 8: manager->removeTileWithTile(3, SPECIALTILE); break;
        case 9: manager->removeTileWithTile(4, JOKER); break;
        case 10: manager->removeTileWithTile(BLOCKER, 300, diceColour()); break;
        case 11: manager->removeTileWithTile(WICKETBOMB, 300, diceColour()); break;
        default: engine::log("This is not possible"); break;
    }
    LeanPlumVariable::logOnLeanPlum("Powerups_Used");
    // The counter must go up before the tasks are checked, or the check would miss this use. With
    // a goal of three cards, the third use raises 2 to 3 and the check right after it sees 3. When
    // no ConditionManager exists the check is skipped.
    CounterManager::getInstance()->incrementCounter(CountersObjective::OBJ_POWER_UPS_USED);
    if (ConditionManager* conditions = ConditionManager::existing()) conditions->checkAllTheTasks();
    Analytics::sharedAnalytics()->addValue(USE_POWERCARD_SESSIONS, 1);
    // Closing goes through the exit button's handler, so while canClosePowerUps is false the panel
    // stays open after the card is used.
    powerUpExitClicked(nullptr);
}

// Looks the board up again instead of keeping it from the tint up 2.5 s earlier, and does nothing
// if there is none any more.
void InGameUI::tintDownPowerUp() {
    if (PuzzleLayer* board = PuzzleLayer::current()) board->tintDown();
}

// ---- the panel and the button

void InGameUI::powerUpButtonEnter() {
    if (powerUpButton) powerUpButton->playAnimatiom("PowerUpBtn_Enter");
    // The flag changes as the sequence starts, not when it ends, and also when there is no button,
    // because closeActionHandling and the touch hand-over go by the flag alone.
    powerUpButtonIn = true;
}

// Moves only the button. The panel and the manager's active state are left alone, unlike in
// powerUpButtonExitOnPuzzleTouch.
void InGameUI::powerUpButtonExit() {
    if (powerUpButton) powerUpButton->playAnimatiom("PowerUpBtn_Exit");
    powerUpButtonIn = false;
}

// For a chain started with the panel open. The button is already out then, so it gets no sequence
// and stays out until powerUpButtonEnter. Unlike powerUpExitClicked, this does not ask
// canClosePowerUps and plays no sound.
void InGameUI::powerUpButtonExitOnPuzzleTouch() {
    PowerUpManager::getInstance()->setPowerUpActive(false);
    if (powerUpUI) powerUpUI->playAnimation("Power_Up_Exit");
    playAnimation("ExitButtonOut");
    powerUpButtonIn = false;
}

void InGameUI::powerUpButtonClicked(engine::Counted*) {
    LevelManager* level = LevelManager::getInstance();
    // These cases return before the log call, so they leave no trace; a tap refused by the next
    // check has already been logged as an opening.
    if (PlayMode::challenge || !powerUpButton || !powerUpButton->visible() ||
        (level->isTutorialLevel && level->currentAction.actiontype == "tap"))
        return;
    LeanPlumVariable::logOnLeanPlum("Powerup_UI_open");
    PuzzleLayer* board = PuzzleLayer::current();
    // powerUpButtonIn is false while the panel is open, so a second tap cannot open it again.
    if (!powerUpButtonIn || !board || board->getGameState() != GAME_STATE_PLAYING) return;
    // Resolved before the drag checks below, so that they read the action the script stands at
    // after the button step.
    if (level->isTutorialLevel && level->currentAction.actiontype == "powerupbtn") level->resolveAction("powerupbtn");
    if (HudPowerUps::tutorialDragPending() && powerUpUI) {
        if (const PowerUpTutorialStep* step = powerUpTutorialStep(level->tutorialId)) {
            // The page has to be set before loadSpriteFramesWithPage further down, so that the
            // panel appears on the taught card's page. A tutorial without a step entry keeps the
            // current page.
            powerUpUI->currentPage = step->page;
            // The pointer runs only when the current action is this step's own drag; the page
            // turns either way.
            if (level->currentAction.actiontype == step->dragType) playPowerUpTutorial(step->pointer);
        }
    }
    PowerUpManager::getInstance()->setPowerUpActive(true);
    // From here on, touches can go to the HUD, which gets them only while the button is out.
    powerUpButtonIn = false;
    if (powerUpUI) {
        const engine::Size win = engine::Stage::shared().winSize();
        const float g = getGridBoundingBox().size.height;
        // Measured afresh from the nodes' boxes. Without the frame s is 0, and with a window
        // height of 1000 and a grid of 600 the cards sit at 800.
        const float s = m_scoreBoard ? m_scoreBoard->boundingBox().size.height : 0;
        powerUpUI->setPositionCardNode({win.width / 2, g + s / 2 + (win.height - g) / 2});
    }
    powerUpButton->playAnimatiom("PowerUpBtn_Exit");
    if (powerUpUI) {
        powerUpUI->loadSpriteFramesWithPage();
        powerUpUI->entryAnimation("Power_Up_Appear");
    }
}

// The one way to close for the exit button, the back key, the tutorial's card drop and a used
// card. When closing is not allowed it returns before the sound, so nothing changes at all.
void InGameUI::powerUpExitClicked(engine::Counted*) {
    if (!canClosePowerUps) return;
    playSound("Sound/ui_sounds/ui_powerupmenu_close.wav");
    // With the active state off, powerUpClicked no longer applies its board effects.
    PowerUpManager::getInstance()->setPowerUpActive(false);
    if (powerUpUI) powerUpUI->playAnimation("Power_Up_Exit");
    playAnimation("ExitButtonOut");
    if (powerUpButton) powerUpButton->playAnimatiom("PowerUpBtn_Enter");
    powerUpButtonIn = true;
}

// Applies only the board effect: unlike spawnPowerUp it counts no use, resolves no tutorial step
// and leaves the panel open. The sound plays even when cards are not active.
void InGameUI::powerUpClicked(engine::Counted* sender) {
    engine::log("++InGameUI::powerUpClicked");
    playSound("Sound/ui_sounds/ui_powerupmenu_open.wav");
    // A null sender, or one that is not a node, gives null here and the switch is skipped.
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (PowerUpManager::getInstance()->isActive && node) {
        PowerUpManager* manager = PowerUpManager::getInstance();
        // The tens digit of the tag picks the kind of effect and the last digit its size: 11 makes
        // two jokers and 12 three, 51 makes blockers with a count of 6 and 52 with 300. The power
        // play has the single tag 41.
        switch (node->tag()) {
            case 11: manager->removeTileWithTile(2, JOKER); break;
            case 12: manager->removeTileWithTile(3, JOKER); break;
            case 21: manager->removeTileWithTile(2, RAINBOW); break;
            case 22: manager->removeTileWithTile(3, RAINBOW); break;
            case 31: manager->removeTileWithTile(2, SPECIALTILE); break;
            case 32: manager->removeTileWithTile(4, SPECIALTILE); break;
            case 41: powerPlay(true); break;
            case 51: manager->removeTileWithTile(BLOCKER, 6, randomColour()); break;
            case 52: manager->removeTileWithTile(BLOCKER, 300, randomColour()); break;
            case 61: manager->removeTileWithTile(WICKETBOMB, 1, randomColour()); break;
            case 62: manager->removeTileWithTile(WICKETBOMB, 300, randomColour()); break;
            default: engine::log("This is not possible"); break;
        }
    }
    engine::log("--InGameUI::powerUpClicked");
}
