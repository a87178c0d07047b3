// The HUD's power-up side: its children (panel, card, button, effects, tutorial pointer), the
// touch hand-over from the board with the card pick, drag and drop, the swipe and tap
// recogniser, opening and closing the panel, and the card use on the board.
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

bool tutorialDragPending() {
    LevelManager* level = LevelManager::getInstance();
    return level->isTutorialLevel && level->currentAction.powerUpStep == 0;
}

// A tutorial's card step is resolved only while its drag is pending.
void resolveDrag(const char* type) {
    LevelManager* level = LevelManager::getInstance();
    if (level->currentAction.powerUpStep == 0) level->resolveAction(type);
}

TileType diceColour() { return TileType(LevelManager::getInstance()->generateColorTile()); }

TileType randomColour() { return TileType(lrand48() % 7 + 1); }

void playSound(const char* file) {
    if (!Inventory::isS2) engine::Audio::shared().playEffect(file);
}

// The power play: every ball of the most frequent colour becomes the second one. False when the
// board has fewer than two colours.
bool powerPlay(bool logColours) {
    PowerUpManager* manager = PowerUpManager::getInstance();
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
        if (PlayMode::challenge) powerUpUI->setVisible(false);
        powerUpUI->initData();
        powerUpUI->setScaleBasedOnDesignResolution(int(d));
        add(powerUpUI.get(), kPanelZ);
        powerUpUI->showPanelBasedOnSortLogic();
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
        powerUpButton->setVisible(!PlayMode::challenge);
        scaleBy(powerUpButton->powerUpButtonNode.get(), d);
        add(powerUpButton.get(), kScoreBoardFrameZ - 1);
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
    jokerTileEffect->setPosition(getGridBoundingBox().size.width / 2, g / 2);
}

void InGameUI::addPowerUpTutorial(float g, float s, float o) {
    engine::log("++PowerUpTutorial");
    powerUpTutorial = PowerUpTutorial::loadPowerUpTutorial();
    if (powerUpTutorial) {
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

float InGameUI::boardBandTop() const {
    const float s = m_scoreBoard ? m_scoreBoard->boundingBox().size.height : 0;
    return getGridBoundingBox().size.height + s;
}

bool InGameUI::cardHeld() const { return card && (card->state == CARD_SELECTED || card->state == CARD_DRAGGING); }

int InGameUI::checkForBlock(engine::Point p) const { return screenThird(p.x, engine::Stage::shared().winSize().width); }

bool InGameUI::processCardState(int, int state) {
    if (state == Inventory::STATE_BUY) engine::log("Show buy pop");
    return cardStateAllowsPick(state);
}

void InGameUI::handleTouchBegan(engine::Point p) {
    isTouchMoved = false;
    recogniser.stamp();
    const float band = boardBandTop();
    if ((p.y < band && !cardHeld()) || powerUpButtonIn) return;
    isTouchDown = true;
    lastTouchPoint = currentTouchPoint = p;
    recogniser.setStartPoint(p);

    if (!PowerUpManager::getInstance()->isActive || !(p.y > band) || powerUpButtonIn || !powerUpUI ||
        powerUpUI->isPageSwitching)
        return;
    const int third = checkForBlock(p);
    const CardData* record = powerUpUI->cardAt(powerUpUI->currentPage * 3 + third - 1);
    // A record whose item is no card picks nothing.
    if (!record || !Inventory::isItem(record->InventoryId)) return;
    const int item = record->InventoryId;
    if (tutorialDragPending()) {
        const int allowed = tutorialPickItem(LevelManager::getInstance()->tutorialId);
        if (allowed != 0 && allowed != item) return;
    }
    if (!processCardState(2, Inventory::getItemState(Inventory::Items(item)))) return;
    run(engine::Action::chain(
        {engine::Action::wait(0.2f), engine::Action::call(this, [this, p, third] { handleTouchForCard(p, third); })}));
}

void InGameUI::handleTouchForCard(engine::Point, int third) {
    if (!powerUpUI || !card || powerUpUI->isPageSwitching || !isTouchDown) return;
    if (checkForBlock(currentTouchPoint) != third || !(currentTouchPoint.y > boardBandTop())) return;
    const int page = powerUpUI->currentPage;
    if (Inventory::getItemCount(Inventory::Items(page * 3 + third)) < 1) return;
    const CardData* record = powerUpUI->cardAt(page * 3 + third - 1);
    if (!record) return;
    card->cardIndex = page * 3 + third - 1;
    card->setCardData(*record);
    card->setVisible(false);
    card->setPosition(cardSlotPositions[size_t(third - 1)]);
    card->setVisible(true);
    card->state = CARD_SELECTED;
    card->update();
}

void InGameUI::handleTouchMoved(engine::Point p) {
    lastTouchPoint = p;
    if ((p.y < boardBandTop() && !cardHeld()) || powerUpButtonIn) return;
    isTouchMoved = true;
    currentTouchPoint = p;
    if (card) {
        if (card->state == CARD_SELECTED) {
            card->state = CARD_DRAG_START;
            card->update();
        } else if (card->state == CARD_DRAGGING) {
            card->setPosition(p);
        }
    }
    touchMovePoint = p;
}

void InGameUI::handleTouchUp(engine::Point p) {
    isTouchDown = false;
    if ((p.y < boardBandTop() && !cardHeld()) || powerUpButtonIn) return;
    lastTouchPoint = p;
    if (cardHeld()) {
        card->state = CARD_EXIT;
        card->update();
        card->state = CARD_IDLE;
        if (getGridBoundingBox().contains(p)) useHeldCard();
    }
    const long long elapsed = engine::Clock::shared().wallMillis() - recogniser.startMillis();
    engine::log("Deltatime %ld", long(elapsed));
    const ui::TouchGesture g = recogniser.ended(p, engine::Stage::shared().winSize());
    if (g.kind == ui::TouchGesture::Swipe) {
        xtSwipeGesture(ui::SwipeDirection(g.direction), g.distance, g.speed);
    } else if (g.kind == ui::TouchGesture::LongPress) {
        xtLongTapGesture(p);
    } else if (g.startsTapTimer) {
        schedule([this](float) { tapHandler(nullptr); }, recogniser.limits().tapIntervalMillis / 1000.0f, 1, 0,
                 "tapHandler");
    }
}

void InGameUI::useHeldCard() {
    const int item = card->cardData.InventoryId;
    if (!Inventory::isItem(item)) return;  // a record naming no card spends nothing
    const auto it = Inventory::Items(item);
    Inventory::setItemCount(it, uint32_t(std::max(0, Inventory::getItemCount(it) - 1)));
    GameSharedData* shared = GameSharedData::getSharedInstance();
    shared->powerUpUseCounts[item] += 1;
    shared->isPurchaseInProgress = false;
    if (powerUpUI) powerUpUI->updateCards();
    Inventory::addItemUsageCounter(it, 1);
    engine::Settings::shared().setInt("lastUsed", item);
    spawnPowerUpEffect(card->cardIndex);
}

void InGameUI::xtSwipeGesture(ui::SwipeDirection direction, float, float) {
    engine::log("++xtSwipeGesture++");
    if (!tutorialDragPending() && PowerUpManager::getInstance()->isActive && powerUpUI) {
        if (direction == ui::SwipeRight)
            powerUpUI->rightExitAnimation();
        else if (direction == ui::SwipeLeft)
            powerUpUI->leftExitAnimation();
    }
    engine::log("--xtSwipeGesture--");
}

// ---- the use of a card

void InGameUI::spawnPowerUpEffect(int cardIndex) {
    engine::Node* runner = powerUpEffect ? static_cast<engine::Node*>(powerUpEffect.get()) : this;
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
            manager->removeTileWithTile(BLOCKER, 6, diceColour());
            resolveDrag("powerupdrag_sixblocker");
            break;
        case 4: {
            const TileType colour = diceColour();
            resolveDrag("powerupdrag_onewicketbomb");
            manager->removeTileWithTile(WICKETBOMB, 1, colour);
            break;
        }
        case 5: {
            const engine::Point colours = manager->findLastAndSecondLastColor();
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
    CounterManager::getInstance()->incrementCounter(CountersObjective::OBJ_POWER_UPS_USED);
    if (ConditionManager* conditions = ConditionManager::existing()) conditions->checkAllTheTasks();
    Analytics::sharedAnalytics()->addValue(USE_POWERCARD_SESSIONS, 1);
    powerUpExitClicked(nullptr);
}

void InGameUI::tintDownPowerUp() {
    if (PuzzleLayer* board = PuzzleLayer::current()) board->tintDown();
}

// ---- the panel and the button

void InGameUI::powerUpButtonEnter() {
    if (powerUpButton) powerUpButton->playAnimatiom("PowerUpBtn_Enter");
    powerUpButtonIn = true;
}

void InGameUI::powerUpButtonExit() {
    if (powerUpButton) powerUpButton->playAnimatiom("PowerUpBtn_Exit");
    powerUpButtonIn = false;
}

void InGameUI::powerUpButtonExitOnPuzzleTouch() {
    PowerUpManager::getInstance()->setPowerUpActive(false);
    if (powerUpUI) powerUpUI->playAnimation("Power_Up_Exit");
    playAnimation("ExitButtonOut");
    powerUpButtonIn = false;
}

void InGameUI::powerUpButtonClicked(engine::Counted*) {
    LevelManager* level = LevelManager::getInstance();
    if (PlayMode::challenge || !powerUpButton || !powerUpButton->visible() ||
        (level->isTutorialLevel && level->currentAction.actiontype == "tap"))
        return;
    LeanPlumVariable::logOnLeanPlum("Powerup_UI_open");
    PuzzleLayer* board = PuzzleLayer::current();
    if (!powerUpButtonIn || !board || board->getGameState() != GAME_STATE_PLAYING) return;
    if (level->isTutorialLevel && level->currentAction.actiontype == "powerupbtn") level->resolveAction("powerupbtn");
    if (tutorialDragPending() && powerUpUI) {
        if (const PowerUpTutorialStep* step = powerUpTutorialStep(level->tutorialId)) {
            powerUpUI->currentPage = step->page;
            if (level->currentAction.actiontype == step->dragType) playPowerUpTutorial(step->pointer);
        }
    }
    PowerUpManager::getInstance()->setPowerUpActive(true);
    powerUpButtonIn = false;
    if (powerUpUI) {
        const engine::Size win = engine::Stage::shared().winSize();
        const float g = getGridBoundingBox().size.height;
        const float s = m_scoreBoard ? m_scoreBoard->boundingBox().size.height : 0;
        powerUpUI->setPositionCardNode({win.width / 2, g + s / 2 + (win.height - g) / 2});
    }
    powerUpButton->playAnimatiom("PowerUpBtn_Exit");
    if (powerUpUI) {
        powerUpUI->loadSpriteFramesWithPage();
        powerUpUI->entryAnimation("Power_Up_Appear");
    }
}

void InGameUI::powerUpExitClicked(engine::Counted*) {
    if (!canClosePowerUps) return;
    playSound("Sound/ui_sounds/ui_powerupmenu_close.wav");
    PowerUpManager::getInstance()->setPowerUpActive(false);
    if (powerUpUI) powerUpUI->playAnimation("Power_Up_Exit");
    playAnimation("ExitButtonOut");
    if (powerUpButton) powerUpButton->playAnimatiom("PowerUpBtn_Enter");
    powerUpButtonIn = true;
}

void InGameUI::powerUpClicked(engine::Counted* sender) {
    engine::log("++InGameUI::powerUpClicked");
    playSound("Sound/ui_sounds/ui_powerupmenu_open.wav");
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (PowerUpManager::getInstance()->isActive && node) {
        PowerUpManager* manager = PowerUpManager::getInstance();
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
