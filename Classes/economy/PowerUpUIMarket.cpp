/*
 * Shows a paged list of power-up cards and keeps their overlays, counts and buy buttons in step
 * with the inventory. initData must fill m_cards before loadSpriteFramesWithPage has anything to
 * show; after that turnPage changes m_page and refills the slots between its out and in sequences.
 * Slots count from 0 inside the panel but from 1 in the lookups and updateCards, which subtract
 * one before calling cardAt. The store behind buyScreen is optional, and without it the cards are
 * still filled.
 */
#include "economy/PowerUpUIMarket.h"

#include <cstdio>

#include "economy/BuyScreen.h"
#include "engine/Log.h"
#include "engine/Plist.h"
#include "engine/SpriteFrame.h"
#include "gameplay/LevelManager.h"
#include "gameplay/PowerUpManager.h"
#include "platform/Inventory.h"
#include "ui/CardFace.h"
#include "ui/PanelCards.h"

const ui::Members<PowerUpUIMarket> PowerUpUIMarket::members = ui::CardPanel::membersWith<PowerUpUIMarket>({});
const ui::Callbacks<PowerUpUIMarket> PowerUpUIMarket::callbacks = {
    {"leftClicked", &PowerUpUIMarket::leftClicked},
    {"rightClicked", &PowerUpUIMarket::rightClicked},
};

namespace {
std::string number(int n) {
    char text[16];
    // The longest value, -2147483648, takes 11 characters and a terminator, so 16 bytes are enough
    // for a 32-bit int.
    std::snprintf(text, sizeof text, "%d", n);
    return text;
}
}  // namespace

PowerUpUIMarket* PowerUpUIMarket::create() { return engine::create<PowerUpUIMarket>(); }

bool PowerUpUIMarket::init() {
    if (!engine::Layer::init()) return false;
    engine::FrameCache::shared().addSheet("GameUI/PowerUpCard/PowerUpCards.plist");
    return true;
}

PowerUpUIMarket* PowerUpUIMarket::loadPowerUpUI() {
    return ui::loadLayout<PowerUpUIMarket>("GameUI/InGamePowerUpUIMarket.ccbi");
}

void PowerUpUIMarket::initData() { m_cards = readPanelCards(); }

const CardData* PowerUpUIMarket::cardAt(int slot) const {
    if (slot < 0 || slot >= kSlots || m_page < 0 || m_page >= kPages) return nullptr;
    // With three slots to a page, page 2 and slot 1 give index 7. A list that ends earlier gives
    // null, and the pointer returned holds only until initData replaces the list.
    const size_t index = size_t(m_page * kSlots + slot);
    return index < m_cards.size() ? &m_cards[index] : nullptr;
}

void PowerUpUIMarket::loadSpriteFramesWithPage() {
    engine::Sprite* const pictures[kSlots] = {m_card1.get(), m_card2.get(), m_card3.get()};
    engine::Label* const names[kSlots] = {m_cardName1.get(), m_cardName2.get(), m_cardName3.get()};
    engine::Label* const counts[kSlots] = {m_card1Count.get(), m_card2Count.get(), m_card3Count.get()};
    engine::Label* const amounts[kSlots] = {card1AmountText.get(), card2AmountText.get(), card3AmountText.get()};
    // All buttons go on first, because the page shown before may have left some off; the loop
    // below turns off those of empty slots and locked items.
    for (int slot = 0; slot < kSlots; ++slot)
        if (buyScreen) buyScreen->setBuyButtonState(slot, true);
    for (int slot = 0; slot < kSlots; ++slot) {
        const CardData* card = cardAt(slot);
        if (!card || !Inventory::isItem(card->InventoryId)) {
            // A list shorter than the pages, or an entry naming no item: nothing to sell here.
            engine::log("PowerUpUIMarket: no card for page %d slot %d", m_page, slot);
            if (buyScreen) buyScreen->setBuyButtonState(slot, false);
            continue;
        }
        const auto item = Inventory::Items(card->InventoryId);
        setCardState(Inventory::getItemState(item), slot);
        // An item the player owns but whose state still says buy is moved to available and saved.
        // The overlay was already set from the old state, so it is set a second time.
        if (Inventory::getItemCount(item) > 0 && Inventory::getItemState(item) == Inventory::STATE_BUY) {
            Inventory::setItemState(item, Inventory::STATE_AVAILABLE);
            Inventory::save();
            setCardState(Inventory::STATE_AVAILABLE, slot);
        }
        if (buyScreen) {
            engine::Label* const bundles[kSlots] = {buyScreen->buyLabel1.get(), buyScreen->buyLabel2.get(),
                                                    buyScreen->buyLabel3.get()};
            if (bundles[slot]) bundles[slot]->setText(number(card->InventoryBundle));
            // Asks for the state again, after the possible change above.
            if (Inventory::getItemState(item) == Inventory::STATE_LOCKED) buyScreen->setBuyButtonState(slot, false);
        }
        const std::optional<CardFace> face = cardFaceForType(card->CardType, card->Amount);
        if (!face) {
            engine::log("PowerUpUIMarket: card type %d has no face", card->CardType);
            continue;
        }
        showCardFace(pictures[slot], amounts[slot], *face);
        if (names[slot]) names[slot]->setText(card->Name);
        if (counts[slot]) counts[slot]->setText(number(Inventory::getItemCount(item)));
    }
}

int PowerUpUIMarket::getInventoryIndexForCardSelected(int slot) const {
    const CardData* card = cardAt(slot - 1);
    return card ? card->InventoryId : 0;
}

std::string PowerUpUIMarket::getSkuIdBasedOnCardNo(int slot) const {
    const CardData* card = cardAt(slot - 1);
    return card ? card->SKUID : std::string();
}

void PowerUpUIMarket::updateCards(int slot) {
    const int item = getInventoryIndexForCardSelected(slot);
    // A slot outside 1..3 yields item 0 and ends here, before slot - 1 is used as an array index.
    if (!Inventory::isItem(item)) return;
    const auto it = Inventory::Items(item);
    engine::Label* const counts[kSlots] = {m_card1Count.get(), m_card2Count.get(), m_card3Count.get()};
    if (counts[slot - 1]) counts[slot - 1]->setText(number(Inventory::getItemCount(it)));
    // A purchase never opens a locked card.
    if (Inventory::getItemState(it) == Inventory::STATE_LOCKED) return;
    Inventory::setItemState(it, Inventory::STATE_AVAILABLE);
    setCardState(Inventory::STATE_AVAILABLE, slot - 1);
}

void PowerUpUIMarket::turnPage(int step, const char* outSequence, const char* inSequence) {
    // Adding kPages keeps the left side of % from going negative: page 0 with step -1 gives 3, and
    // page 3 with step +1 gives 0.
    m_page = (m_page + step + kPages) % kPages;
    // A turn started during another replaces it: the pending fill and its sequences go.
    unschedule("pageTurn");
    // The closures run after this call has returned, so they carry their own copy of the name.
    const std::string in = inSequence;
    runSequence(outSequence, [this, in] {
        // The slots are refilled once the old cards have finished their out sequence. The in
        // sequence follows 0.02 seconds later under the key that a new turn unschedules, and then
        // "Idle_Cards" runs.
        loadSpriteFramesWithPage();
        scheduleOnce([this, in] { runSequence(in, [this] { runSequence("Idle_Cards"); }); }, 0.02f, "pageTurn");
    });
}

// Cards leaving to the left bring the next page in from the right; rightExitAnimation mirrors this
// with the previous page.
void PowerUpUIMarket::leftExitAnimation() { turnPage(+1, "Swipe_Left_Out", "Swipe_Right_In"); }

void PowerUpUIMarket::rightExitAnimation() { turnPage(-1, "Swipe_Right_Out", "Swipe_Left_In"); }

void PowerUpUIMarket::playAnimation(const std::string& name) { runSequence(name); }

namespace {
// The page buttons wait while a tutorial level has not reached its power-up step.
bool pageButtonsOpen() {
    LevelManager* level = LevelManager::getInstance();
    return !level->isTutorialLevel || level->currentAction.powerUpStep != 0;
}
}  // namespace

void PowerUpUIMarket::leftClicked(engine::Counted*) {
    if (pageButtonsOpen()) leftExitAnimation();
}

void PowerUpUIMarket::rightClicked(engine::Counted*) {
    if (pageButtonsOpen()) rightExitAnimation();
}
