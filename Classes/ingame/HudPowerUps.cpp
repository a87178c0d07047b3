/*
 * Turns the touches handed over by the HUD into a card pick, a drag, a drop or a swipe. touchBegan
 * records the start and plans the pick, cardPicked fills the card if the finger is still there,
 * touchMoved drags it, and touchUp drops it and then reads the gesture. This object holds no touch
 * state of its own: the flags, points and card belong to the HUD, so the calls must come in touch
 * order.
 */
#include "ingame/HudPowerUps.h"

#include <algorithm>

#include "engine/Action.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PowerUpManager.h"
#include "ingame/Card.h"
#include "ingame/InGameUI.h"
#include "ingame/PowerUpTouchRules.h"
#include "ingame/PowerUpUI.h"
#include "platform/Inventory.h"

bool HudPowerUps::tutorialDragPending() {
    LevelManager* level = LevelManager::getInstance();
    return level->isTutorialLevel && level->currentAction.powerUpStep == 0;
}

float HudPowerUps::boardBandTop() const {
    // A missing score board frame counts as height 0. With a grid box 400 high and a frame 60 high
    // the band ends at y = 460.
    const float s = hud_.m_scoreBoard ? hud_.m_scoreBoard->boundingBox().size.height : 0;
    return hud_.getGridBoundingBox().size.height + s;
}

bool HudPowerUps::cardHeld() const {
    const Card* card = hud_.card.get();
    // CARD_DRAG_START is not counted as held, so between the first move and CARD_DRAGGING the band
    // rule applies as if there were no card.
    return card && (card->state == CARD_SELECTED || card->state == CARD_DRAGGING);
}

int HudPowerUps::blockOf(engine::Point p) { return screenThird(p.x, engine::Stage::shared().winSize().width); }

bool HudPowerUps::cardStateAllowsIt(int state) {
    if (state == Inventory::STATE_BUY) engine::log("Show buy pop");
    return cardStateAllowsPick(state);
}

void HudPowerUps::touchBegan(engine::Point p) {
    InGameUI& hud = hud_;
    hud.isTouchMoved = false;
    // Stamped before the band check, so a touch that starts on the board also renews the start
    // time that touchUp measures from.
    hud.recogniser.stamp();
    const float band = boardBandTop();
    if ((p.y < band && !cardHeld()) || hud.powerUpButtonIn) return;
    hud.isTouchDown = true;
    hud.lastTouchPoint = hud.currentTouchPoint = p;
    hud.recogniser.setStartPoint(p);

    PowerUpUI* panel = hud.powerUpUI.get();
    // Strictly above the band: a touch exactly on the edge passes the first check and is recorded,
    // but picks no card.
    if (!PowerUpManager::getInstance()->isActive || !(p.y > band) || hud.powerUpButtonIn || !panel ||
        panel->isPageSwitching)
        return;
    const int third = hud.checkForBlock(p);
    // Thirds count from 1 and records from 0: page 1, third 2 gives 1 * 3 + 2 - 1 = 4, the fifth
    // record.
    const CardData* record = panel->cardAt(panel->currentPage * 3 + third - 1);
    // A record whose item is no card picks nothing.
    if (!record || !Inventory::isItem(record->InventoryId)) return;
    const int item = record->InventoryId;
    if (tutorialDragPending()) {
        const int allowed = tutorialPickItem(LevelManager::getInstance()->tutorialId);
        // 0 means the tutorial does not restrict the pick; any other value lets only that item
        // through.
        if (allowed != 0 && allowed != item) return;
    }
    if (!hud.processCardState(2, Inventory::getItemState(Inventory::Items(item)))) return;
    InGameUI* self = &hud;
    // The point and the third are captured by value, because the HUD's touch fields may have moved
    // on when the wait ends.
    hud.run(engine::Action::chain({engine::Action::wait(0.2f), engine::Action::call(self, [self, p, third] {
                                       self->handleTouchForCard(p, third);
                                   })}));
}

void HudPowerUps::cardPicked(engine::Point, int third) {
    InGameUI& hud = hud_;
    PowerUpUI* panel = hud.powerUpUI.get();
    Card* card = hud.card.get();
    // Everything is checked again, since the finger may have lifted or the page may have started
    // to turn during the wait. The finger must also still be in the third where it began and above
    // the band.
    if (!panel || !card || panel->isPageSwitching || !hud.isTouchDown) return;
    if (hud.checkForBlock(hud.currentTouchPoint) != third || !(hud.currentTouchPoint.y > boardBandTop())) return;
    const int page = panel->currentPage;
    if (Inventory::getItemCount(Inventory::Items(page * 3 + third)) < 1) return;
    const CardData* record = panel->cardAt(page * 3 + third - 1);
    if (!record) return;
    card->cardIndex = page * 3 + third - 1;
    card->setCardData(*record);
    card->setVisible(false);
    card->setPosition(hud.cardSlotPositions[size_t(third - 1)]);
    card->setVisible(true);
    card->state = CARD_SELECTED;
    card->update();
}

void HudPowerUps::touchMoved(engine::Point p) {
    InGameUI& hud = hud_;
    // Kept up to date even for moves the band check below ignores, unlike currentTouchPoint, which
    // cardPicked relies on.
    hud.lastTouchPoint = p;
    if ((p.y < boardBandTop() && !cardHeld()) || hud.powerUpButtonIn) return;
    hud.isTouchMoved = true;
    hud.currentTouchPoint = p;
    if (Card* card = hud.card.get()) {
        if (card->state == CARD_SELECTED) {
            // The first move only starts the drag; the card follows the finger from the first move
            // that finds it in CARD_DRAGGING.
            card->state = CARD_DRAG_START;
            card->update();
        } else if (card->state == CARD_DRAGGING) {
            card->setPosition(p);
        }
    }
    hud.touchMovePoint = p;
}

void HudPowerUps::touchUp(engine::Point p) {
    InGameUI& hud = hud_;
    // Cleared before the band check, so lifting the finger anywhere cancels a pick still waiting.
    hud.isTouchDown = false;
    if ((p.y < boardBandTop() && !cardHeld()) || hud.powerUpButtonIn) return;
    hud.lastTouchPoint = p;
    if (cardHeld()) {
        Card* card = hud.card.get();
        // The exit step runs while the state is CARD_EXIT; the card is idle again before it is
        // used. A drop outside the grid box takes this path too but spends nothing.
        card->state = CARD_EXIT;
        card->update();
        card->state = CARD_IDLE;
        if (hud.getGridBoundingBox().contains(p)) useHeldCard();
    }
    const long long elapsed = engine::Clock::shared().wallMillis() - hud.recogniser.startMillis();
    engine::log("Deltatime %ld", long(elapsed));
    const ui::TouchGesture g = hud.recogniser.ended(p, engine::Stage::shared().winSize());
    if (g.kind == ui::TouchGesture::Swipe) {
        hud.xtSwipeGesture(ui::SwipeDirection(g.direction), g.distance, g.speed);
    } else if (g.kind == ui::TouchGesture::LongPress) {
        hud.xtLongTapGesture(p);
    } else if (g.startsTapTimer) {
        InGameUI* self = &hud;
        hud.schedule([self](float) { self->tapHandler(nullptr); }, hud.recogniser.limits().tapIntervalMillis / 1000.0f,
                     1, 0, "tapHandler");
    }
}

void HudPowerUps::useHeldCard() {
    InGameUI& hud = hud_;
    Card* card = hud.card.get();
    const int item = card->cardData.InventoryId;
    if (!Inventory::isItem(item)) return;  // a record naming no card spends nothing
    const auto it = Inventory::Items(item);
    // The clamp comes before the unsigned cast: a count of 0 gives -1, which would otherwise
    // become 4294967295.
    Inventory::setItemCount(it, uint32_t(std::max(0, Inventory::getItemCount(it) - 1)));
    GameSharedData* shared = GameSharedData::getSharedInstance();
    shared->powerUpUseCounts[item] += 1;
    shared->isPurchaseInProgress = false;
    if (hud.powerUpUI) hud.powerUpUI->updateCards();
    Inventory::addItemUsageCounter(it, 1);
    engine::Settings::shared().setInt("lastUsed", item);
    hud.spawnPowerUpEffect(card->cardIndex);
}

void HudPowerUps::swiped(ui::SwipeDirection direction) {
    InGameUI& hud = hud_;
    engine::log("++xtSwipeGesture++");
    // While a tutorial waits for its drag the page must not turn, or the card to be dragged could
    // leave the screen.
    if (!tutorialDragPending() && PowerUpManager::getInstance()->isActive && hud.powerUpUI) {
        if (direction == ui::SwipeRight)
            hud.powerUpUI->rightExitAnimation();
        else if (direction == ui::SwipeLeft)
            hud.powerUpUI->leftExitAnimation();
    }
    engine::log("--xtSwipeGesture--");
}
