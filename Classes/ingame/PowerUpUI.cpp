/*
 * Fills and animates the three card slots from a card list and the inventory. initData must run
 * before the slots are filled, since the list is empty until then; currentPage picks the three
 * records shown. A page turn is a chain of sequence callbacks: the page number changes first, the
 * old cards leave, the slots are refilled, and the new cards enter. isPageSwitching is set at the
 * start of that chain and cleared at its end. Filling or refreshing the slots can also correct
 * card states in the inventory and save it.
 */
#include "ingame/PowerUpUI.h"

#include <cstdio>

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/SpriteFrame.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PowerUpManager.h"
#include "ingame/InGameUI.h"
#include "platform/Inventory.h"
#include "platform/PlayMode.h"
#include "ui/CardFace.h"
#include "ui/PanelCards.h"

const ui::Members<PowerUpUI> PowerUpUI::members = ui::CardPanel::membersWith<PowerUpUI>({
    {"blackTint", &PowerUpUI::blackTint},
    {"tintNode", &PowerUpUI::tintNode},
});
const ui::Callbacks<PowerUpUI> PowerUpUI::callbacks = {
    {"leftClicked", &PowerUpUI::leftClicked},
    {"rightClicked", &PowerUpUI::rightClicked},
};

namespace {

std::string number(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    return text;
}

void scaleBy(engine::Node* n, float factor) {
    if (n) n->setScale(n->scale() * factor);
}

// Page buttons and swipes wait while a tutorial level has a card drag pending.
bool tutorialDragPending() {
    LevelManager* level = LevelManager::getInstance();
    // Step 0 is the pending drag; outside a tutorial level the step is not looked at.
    return level->isTutorialLevel && level->currentAction.powerUpStep == 0;
}

}  // namespace

PowerUpUI* PowerUpUI::create() { return engine::create<PowerUpUI>(); }

bool PowerUpUI::init() {
    if (!engine::Layer::init()) return false;
    engine::FrameCache::shared().addSheet("GameUI/PowerUpCard/PowerUpCards.plist");
    return true;
}

PowerUpUI* PowerUpUI::loadPowerUpUI() { return ui::loadLayout<PowerUpUI>("GameUI/InGamePowerUpUI.ccbi"); }

void PowerUpUI::initData() {
    itemNames = {"+2 Joker", "+2 Rbow", "+2 Prox", "-6 Blck",  "-1 WBomb",   "PowerPlay",
                 "+3 Joker", "+3 Rbow", "+4 Prox", "+4 Joker", "- AllBlock", "- AllWicket"};
    cards = readPanelCards();
}

void PowerUpUI::setScaleBasedOnDesignResolution(int) {
    const float d = GameSharedData::getSharedInstance()->designScale;
    scaleBy(cardsNode.get(), d);
    scaleBy(tintNode.get(), d);
}

int PowerUpUI::showPanelBasedOnSortLogic() {
    // The stored item comes from outside: a number that names no card counts as none.
    int last = engine::Settings::shared().intOf("lastUsed", -1);
    if (!Inventory::isItem(last)) last = -1;
    int page = 0;
    const int mostUsed = Inventory::getMostUsedPowerUp();
    const int largest = Inventory::getMaxAvailablePowerUp();
    // The -1 test comes first so that no count is asked for a number that is no item. A last used
    // item 8 with cards left opens page (8 - 1) / 3 = 2; with none left, the next candidate is
    // tried.
    if (last != -1 && Inventory::getItemCount(Inventory::Items(last)) != 0)
        page = getPanelWithIndex(last);
    else if (Inventory::getItemCount(Inventory::Items(mostUsed)) != 0)
        page = getPanelWithIndex(mostUsed);
    else if (Inventory::getItemCount(Inventory::Items(largest)) != 0)
        page = getPanelWithIndex(largest);
    currentPage = page;
    return page;
}

std::string PowerUpUI::getCardDataBasedOnPageSelected(int index) const {
    if (index < 0 || size_t(index) >= itemNames.size()) return {};
    return itemNames[size_t(index)];
}

const CardData* PowerUpUI::cardAt(int index) const {
    if (index < 0 || size_t(index) >= cards.size()) return nullptr;
    return &cards[size_t(index)];
}

// Corrects a card that is held but still marked as to be bought. True tells the caller that the
// stored state changed, so a state read before the call is stale.
bool PowerUpUI::forceCheckForState(int item) {
    if (!Inventory::isItem(item)) return false;
    const auto it = Inventory::Items(item);
    if (Inventory::getItemCount(it) > 0 && Inventory::getItemState(it) == Inventory::STATE_BUY) {
        Inventory::setItemState(it, Inventory::STATE_AVAILABLE);
        Inventory::save();
        return true;
    }
    return false;
}

void PowerUpUI::loadSpriteFramesWithPage() {
    engine::Sprite* const faces[kSlots] = {m_card1.get(), m_card2.get(), m_card3.get()};
    engine::Label* const names[kSlots] = {m_cardName1.get(), m_cardName2.get(), m_cardName3.get()};
    engine::Label* const counts[kSlots] = {m_card1Count.get(), m_card2Count.get(), m_card3Count.get()};
    engine::Label* const amounts[kSlots] = {card1AmountText.get(), card2AmountText.get(), card3AmountText.get()};
    for (int i = 0; i < kSlots; ++i) {
        const CardData* card = cardAt(currentPage * kSlots + i);
        // A list shorter than the pages, or a record naming no item, leaves the slot as it was.
        if (!card || !Inventory::isItem(card->InventoryId)) {
            engine::log("PowerUpUI: no card for page %d slot %d", currentPage, i);
            continue;
        }
        const auto item = Inventory::Items(card->InventoryId);
        setCardState(Inventory::getItemState(item), i);
        // The slot was just drawn from the state before the check, so it is drawn again when the
        // check changed it.
        if (forceCheckForState(item)) setCardState(Inventory::getItemState(item), i);
        const std::optional<CardFace> face = cardFaceForType(card->CardType, card->Amount);
        if (!face) continue;
        showCardFace(faces[i], amounts[i], *face);
        if (names[i]) names[i]->setText(card->Name);
        // Item numbers start at 1, card indexes at 0: page 2, slot 1 is card index 7 and item 8.
        if (counts[i])
            counts[i]->setText(number(Inventory::getItemCount(Inventory::Items(currentPage * kSlots + i + 1))));
    }
}

void PowerUpUI::updateCards() {
    engine::Label* const counts[kSlots] = {m_card1Count.get(), m_card2Count.get(), m_card3Count.get()};
    for (int i = 0; i < kSlots; ++i) {
        const CardData* card = cardAt(currentPage * kSlots + i);
        if (!card || !Inventory::isItem(card->InventoryId)) continue;
        const auto item = Inventory::Items(card->InventoryId);
        const int n = Inventory::getItemCount(item);
        // Brings state and count into line: an available card that has run out turns to buy, and a
        // buy card with a count turns to available. Any other state stays as it is, whatever the
        // count.
        switch (Inventory::getItemState(item)) {
            case Inventory::STATE_AVAILABLE: {
                if (counts[i]) counts[i]->setText(number(n));
                const uint32_t state = n > 0 ? Inventory::STATE_AVAILABLE : Inventory::STATE_BUY;
                Inventory::setItemState(item, state);
                setCardState(int(state), i);
                Inventory::save();
                break;
            }
            case Inventory::STATE_BUY:
                if (n > 0) {
                    if (counts[i]) counts[i]->setText(number(n));
                    Inventory::setItemState(item, Inventory::STATE_AVAILABLE);
                    setCardState(Inventory::STATE_AVAILABLE, i);
                    Inventory::save();
                }
                break;
            default: break;
        }
    }
}

void PowerUpUI::setPositionCardNode(engine::Point p) {
    if (cardsNode) cardsNode->setPosition(p);
}

void PowerUpUI::playAnimation(const std::string& name) {
    if (PlayMode::challenge) {
        setVisible(false);
        return;
    }
    setVisible(true);
    runSequence(name);
}

void PowerUpUI::entryAnimation(const std::string&) {
    runSequence("Power_Up_Appear", [this] { entryAnimationOverPowerUp(); });
}

void PowerUpUI::entryAnimationOverPowerUp() {
    // Leaves 0.02 s between the end of the entry sequence and the idle one, instead of starting it
    // straight from the completion callback.
    run(engine::Action::chain({engine::Action::wait(0.02f), engine::Action::call(this, [this] { entryIdle(); })}));
}

void PowerUpUI::entryIdle() {
    runSequence("Idle_Cards");
    if (InGameUI* hud = InGameUI::current()) hud->playAnimation("ExitButtonEntry");
}

void PowerUpUI::exitAnimation(const std::string&) { runSequence("Power_Up_Exit"); }

void PowerUpUI::switchPage(int step, const char* outSequence, void (PowerUpUI::*over)()) {
    // Adding kPages keeps the sum from going negative, which % would pass on: from page 0, step -1
    // gives (0 - 1 + 4) % 4 = 3; from page 3, step +1 gives 8 % 4 = 0. The slots keep showing the
    // old page until the out sequence ends.
    currentPage = (currentPage + step + kPages) % kPages;
    isPageSwitching = true;
    if (!Inventory::isS2) engine::Audio::shared().playEffect("Sound/ui_sounds/ui_powerupmenu_swipe.wav");
    // A switch started during another replaces its pending step.
    unschedule("pageEntry");
    runSequence(outSequence, [this, over] { (this->*over)(); });
}

// Does no checking of its own: a caller that does not come through leftClicked has to make sure
// that the panel is active and no tutorial drag is pending.
void PowerUpUI::leftExitAnimation(const std::string&) {
    switchPage(+1, "Swipe_Left_Out", &PowerUpUI::leftAnimationOver);
}

void PowerUpUI::rightExitAnimation(const std::string&) {
    switchPage(-1, "Swipe_Right_Out", &PowerUpUI::rightAnimationOver);
}

void PowerUpUI::leftAnimationOver() {
    // Filled between the out and in sequences, so that the faces change while the cards are away.
    loadSpriteFramesWithPage();
    // Both directions use the key "pageEntry", so the one unschedule in switchPage cancels a
    // pending entry of either.
    scheduleOnce([this] { leftEntryAnimation(); }, 0.02f, "pageEntry");
}

void PowerUpUI::rightAnimationOver() {
    loadSpriteFramesWithPage();
    scheduleOnce([this] { rightEntryAnimation(); }, 0.02f, "pageEntry");
}

void PowerUpUI::leftEntryAnimation() {
    runSequence("Swipe_Right_In", [this] { entryAnimationOver(); });
}

void PowerUpUI::rightEntryAnimation() {
    runSequence("Swipe_Left_In", [this] { entryAnimationOver(); });
}

void PowerUpUI::entryAnimationOver() {
    runSequence("Idle_Cards");
    // Both directions end here, and nothing else clears the flag that switchPage set.
    isPageSwitching = false;
}

void PowerUpUI::leftClicked(engine::Counted*) {
    if (PowerUpManager::getInstance()->isActive && !tutorialDragPending()) leftExitAnimation();
}

void PowerUpUI::rightClicked(engine::Counted*) {
    if (PowerUpManager::getInstance()->isActive && !tutorialDragPending()) rightExitAnimation();
}
