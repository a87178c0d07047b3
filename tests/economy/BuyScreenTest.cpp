// The store hosted as the hub hosts it: its pages of cards from the inventory, purchases through
// the Java store and their delivery, the swipes that turn the pages, closing.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "EconomyFixture.h"
#include "economy/BuyScreen.h"
#include "economy/PowerUpUIMarket.h"
#include "engine/Files.h"
#include "engine/Settings.h"
#include "gameplay/GameSharedData.h"
#include "gameplay/PowerUpManager.h"
#include "platform/Ostrel.h"
#include "platform/PurchaseDelivery.h"
#include "ui/Openers.h"

using namespace economy_test;

namespace {

// The shipped power-up list, card by card: name, face, amount text, bundle.
struct ShippedCard {
    const char* name;
    const char* frame;
    const char* amount;
    int bundle;
};
// Kept in page order, three cards to a page: slot s of page p is entry p * 3 + s, so the twelve
// cards fill four pages.
const ShippedCard kShipped[12] = {
    {"+2 Joker", "card1.png", "+2", 3}, {"+2 Rbow", "card2.png", "+2", 3},     {"+2 Prox", "card3.png", "+2", 3},
    {"-6 Blck", "card4.png", "-6", 3},  {"-1 WBomb", "card5.png", "-1", 3},    {"PowerPlay", "card6.png", "", 3},
    {"+3 Joker", "card1.png", "+3", 3}, {"+3 Rbow", "card2.png", "+3", 3},     {"+4 Prox", "card3.png", "+3", 3},
    {"+4 Joker", "card1.png", "+4", 2}, {"- AllBlock", "card4.png", "All", 3}, {"- AllWicket", "card5.png", "All", 3},
};

// Hosts one store in a hub scene and plays the Java side by hand. A purchase runs from a tap on a
// buy button to buyJni, which only notes the SKU in asked; nothing is credited until the test
// calls deliver with that SKU. Tests can therefore turn the page or lock a card in between. What
// the player sees is read back from the labels, overlays and menus, and what is kept from the
// inventory and its file.
class Store : public ::testing::Test {
protected:
    void SetUp() override {
        resetInventory();
        // With the file gone, savedState can only read what this test itself caused to be written.
        std::remove(Inventory::filePath().c_str());
        // The Java store: every purchase asked is remembered until the test delivers it.
        h.java()->on(
            LeanPlumVariable::kActivityClass, "buyJni", "(Ljava/lang/String;)V",
            [this](const std::vector<JavaArg>& a) {
                asked.push_back(std::get<std::string>(a.at(0)));
                return JavaResult::ofVoid();
            },
            true);
    }
    void TearDown() override {
        // The touch router is shared, so a store left in it would go on hearing the touches of
        // later tests. Some tests have already removed it, so a second removal must do no harm.
        // The pointer is null when a test never opened a store.
        if (store) store->removeDelegate();
        resetInventory();
    }
    // Repeats what the hub does on opening: adds the store, plays its entry, allows swipes and
    // turns the hub's own menu off. The half second lets the entry finish before anything is
    // tapped. Returns null when the layout did not load, so callers assert on the result.
    BuyScreen* open() {
        store = BuyScreen::loadBuyScreen();
        EXPECT_TRUE(store);
        if (!store) return nullptr;
        hub.hub->add(store.get());
        // The hub's store button.
        store->playAnimation("In");
        store->isSwipeEnabled = true;
        hub.hub->disableMenu();
        h.advance(0.5);
        return store.get();
    }
    PowerUpUIMarket* panel() const { return store->m_powerUpUI.get(); }
    // The Java store delivers through the export's path.
    void deliver(const std::string& sku) { deliverPurchase(sku); }
    // Slots count from 1 here and in tapBuy, but from 0 in slotTexts: the card bought with
    // tapBuy(2) is read with slotTexts(1).
    engine::MenuItem* buyButton(int slot) const {
        engine::Menu* const menus[3] = {store->buyButtonMenu1.get(), store->buyButtonMenu2.get(),
                                        store->buyButtonMenu3.get()};
        return dynamic_cast<engine::MenuItem*>(menus[slot - 1]->children().at(0));
    }
    // Goes through a real touch at the button's centre, so a menu that is turned off ignores it as
    // it would ignore a player.
    void tapBuy(int slot) { h.tap(centreOf(buyButton(slot))); }
    // What each slot shows: name, count, amount, frame of the card picture.
    std::vector<std::string> slotTexts(int slot) const {
        PowerUpUIMarket* p = panel();
        engine::Label* const names[3] = {p->m_cardName1.get(), p->m_cardName2.get(), p->m_cardName3.get()};
        engine::Label* const counts[3] = {p->m_card1Count.get(), p->m_card2Count.get(), p->m_card3Count.get()};
        engine::Label* const amounts[3] = {p->card1AmountText.get(), p->card2AmountText.get(),
                                           p->card3AmountText.get()};
        return {names[slot]->text(), counts[slot]->text(), amounts[slot]->text()};
    }
    // Which overlay each slot shows: B buy, L locked, - none.
    std::string overlays() const {
        PowerUpUIMarket* p = panel();
        engine::Node* const buys[3] = {p->m_cardBuy1.get(), p->m_cardBuy2.get(), p->m_cardBuy3.get()};
        engine::Node* const locks[3] = {p->m_cardLocked1.get(), p->m_cardLocked2.get(), p->m_cardLocked3.get()};
        std::string out;
        // Both overlays on one slot give '!', which no expected string contains, so that state
        // fails every comparison. A card to buy, an open one and a locked one read "B-L".
        for (int s = 0; s < 3; ++s)
            out += buys[s]->visible() ? (locks[s]->visible() ? '!' : 'B') : locks[s]->visible() ? 'L' : '-';
        return out;
    }
    // Which buy buttons work: + on, x off (with its cover shown), ! a cover that disagrees.
    std::string buttons() const {
        engine::Menu* const menus[3] = {store->buyButtonMenu1.get(), store->buyButtonMenu2.get(),
                                        store->buyButtonMenu3.get()};
        engine::Node* const covers[3] = {store->cardDisabled1.get(), store->cardDisabled2.get(),
                                         store->cardDisabled3.get()};
        std::string out;
        // A menu and its cover must be opposites: on without a cover is '+', off with a cover is
        // 'x', and two equal values give '!'.
        for (int s = 0; s < 3; ++s)
            out += menus[s]->enabled() == covers[s]->visible() ? '!' : menus[s]->enabled() ? '+' : 'x';
        return out;
    }
    // Swipes with the finger over the store, quick enough.
    void swipe(float dx, float dy, double seconds = 0.2) {
        const engine::Point from{320, 300};
        std::vector<engine::Point> path;
        // One point per frame at 60 frames a second: 0.2 s gives 12 steps and 13 points, so a dx
        // of -200 runs from x 320 to 120. The time must come to at least one frame, as the count
        // is the divisor below.
        const int frames = int(seconds * 60 + 0.5);
        for (int i = 0; i <= frames; ++i) path.push_back({from.x + dx * i / frames, from.y + dy * i / frames});
        h.drag(path);
    }
    void settle() { h.advance(0.5); }
    uint32_t savedState(int item) const {
        std::ifstream in(Inventory::filePath(), std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
        // A missing file or one of another size gives a value that is no card state, so a
        // comparison with a real state fails.
        if (bytes.size() != Inventory::kFileSize) return 0xFFFFFFFF;
        // The states follow one leading byte and a table of kSlots four-byte entries. Each is
        // stored with its lowest byte first, so 01 00 00 00 reads as 1.
        const unsigned char* p = &bytes[1 + 4 * Inventory::kSlots + 4 * item];
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }

    // Members are built in this order and destroyed in reverse. The Java side and the hub are
    // built from the harness, so it has to come first; the store is then released while the
    // harness still exists.
    engine::testing::Harness h;
    JavaSide java{h.java()};
    HubScene hub{h};
    engine::Ref<BuyScreen> store;
    std::vector<std::string> asked;
};

}  // namespace

TEST_F(Store, LoadsItsLayoutAndFillsTheFirstPage) {
    // Items are numbered from 1, so slot 0 shows item 1 with a count of 10, and the next two show
    // 20 and 30.
    for (int i = 1; i <= 3; ++i) Inventory::ItemCounts[i] = uint32_t(10 * i);
    // Loaded directly and not through open(), so the state before the hub's button can be seen:
    // the "Normal" animation, not open and no swipes.
    BuyScreen* s = BuyScreen::loadBuyScreen();
    ASSERT_TRUE(s);
    store = s;
    EXPECT_TRUE(h.alerts().empty());
    const GameSharedData* shared = GameSharedData::getSharedInstance();
    EXPECT_FLOAT_EQ(s->marketNode->scale(), shared->designScale);
    EXPECT_FLOAT_EQ(s->m_colorLayer->scaleX(), shared->maxScale);
    EXPECT_FLOAT_EQ(s->m_colorLayer->scaleY(), shared->maxScale);
    EXPECT_EQ(s->animationManager->running(), "Normal");
    EXPECT_FALSE(s->isOpen);
    EXPECT_FALSE(s->isSwipeEnabled);
    ASSERT_TRUE(panel());
    EXPECT_EQ(panel()->parent(), s->m_powerUpUINode.get());
    EXPECT_EQ(panel()->z(), 1000);
    EXPECT_FLOAT_EQ(panel()->scale(), 2.0f);
    EXPECT_EQ(panel()->buyScreen, s);
    EXPECT_EQ(panel()->page(), 0);
    ASSERT_EQ(panel()->cardList().size(), 12u);
    for (int slot = 0; slot < 3; ++slot) {
        const ShippedCard& c = kShipped[slot];
        EXPECT_EQ(slotTexts(slot), (std::vector<std::string>{c.name, std::to_string(10 * (slot + 1)), c.amount}));
    }
    EXPECT_EQ(s->buyLabel1->text(), "3");
    EXPECT_EQ(overlays(), "---");
    EXPECT_EQ(buttons(), "+++");
    for (const char* name : {"Idle_Cards", "Swipe_Left_Out", "Swipe_Right_In", "Swipe_Right_Out", "Swipe_Left_In"})
        EXPECT_TRUE(panel()->animationManager->has(name)) << name;
    EXPECT_TRUE(engine::TouchRouter::shared().has(s));
    s->removeDelegate();
    // Once the delegate is removed, the store no longer receives touches.
    EXPECT_FALSE(engine::TouchRouter::shared().has(s));
}

TEST_F(Store, EveryPageShowsItsCardsAndTheirStates) {
    // Page 0: none left, available, locked. Page 1: a count with state "buy" opens.
    Inventory::CardStates[1] = Inventory::STATE_BUY;
    Inventory::CardStates[3] = Inventory::STATE_LOCKED;
    Inventory::CardStates[4] = Inventory::STATE_BUY;
    Inventory::ItemCounts[4] = 2;
    Inventory::CardStates[12] = Inventory::STATE_LOCKED;
    ASSERT_TRUE(open());
    struct Page {
        const char* overlays;
        const char* buttons;
    };
    // A card to buy keeps its button on; only a locked card turns it off. Item 4 was set to "buy"
    // but has a count of 2, so page 1 shows no overlay at all.
    const Page pages[4] = {{"B-L", "++x"}, {"---", "+++"}, {"---", "+++"}, {"--L", "++x"}};
    for (int p = 0; p < 4; ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        EXPECT_EQ(panel()->page(), p);
        EXPECT_EQ(overlays(), pages[p].overlays);
        EXPECT_EQ(buttons(), pages[p].buttons);
        for (int slot = 0; slot < 3; ++slot) {
            const ShippedCard& c = kShipped[p * 3 + slot];
            EXPECT_EQ(slotTexts(slot)[0], c.name);
            EXPECT_EQ(slotTexts(slot)[2], c.amount);
        }
        // Item 4 was put into the "buy" state above. By the time its page shows, the state has
        // been corrected in memory and in the file.
        if (p == 1) {
            EXPECT_EQ(Inventory::getItemState(Inventory::Items(4)), 1) << "a card with a count is available";
            EXPECT_EQ(savedState(4), 1u) << "and saved so";
        }
        // leftClicked goes to the next page. It is pressed after the last page too, which is how
        // the wrap to page 0 is reached.
        ASSERT_TRUE(h.press("leftClicked"));
        settle();
    }
    EXPECT_EQ(panel()->page(), 0) << "after the last page the first";
    ASSERT_TRUE(h.press("rightClicked"));
    settle();
    EXPECT_EQ(panel()->page(), 3) << "before the first page the last";
}

TEST_F(Store, ABoughtCardIsDeliveredCountedSavedAndOnlyItChanges) {
    Inventory::CardStates[2] = Inventory::STATE_BUY;
    Inventory::CardStates[3] = Inventory::STATE_BUY;
    // The session number and the id set here come back as fields of the counter checked below.
    engine::Settings::shared().setInt("sessID", 4);
    Ostrel::qorid = "qor-7";
    ASSERT_TRUE(open());
    EXPECT_EQ(overlays(), "-BB");

    // A lives pack before any card: credited by the delivery, counted nowhere here.
    ASSERT_TRUE(h.press("tktClicked"));
    // The first lives pack has SKU number 13 in the same series as the cards, which is why it is
    // counted as item 13 further down.
    ASSERT_EQ(asked, (std::vector<std::string>{"SKU_MAN_013"}));
    const int lives = java.lives;
    deliver(asked.back());
    EXPECT_EQ(java.lives, lives + 3);
    EXPECT_TRUE(java.counters("powerup_source").empty());
    EXPECT_EQ(overlays(), "-BB");

    tapBuy(2);
    ASSERT_EQ(asked.back(), "SKU_MAN_002");
    // The purchase notes the card, the item and the panel, because the delivery that comes later
    // brings nothing but the SKU.
    EXPECT_EQ(panel()->selectedCard, 2);
    EXPECT_EQ(panel()->selectedItem, 2);
    EXPECT_EQ(GameSharedData::getSharedInstance()->purchaseMarket, panel());
    EXPECT_EQ(slotTexts(1)[1], "0") << "nothing until the Java store delivers";
    deliver("SKU_MAN_002");
    EXPECT_EQ(slotTexts(1)[1], "3");
    EXPECT_EQ(overlays(), "--B") << "only the bought card changes";
    EXPECT_EQ(Inventory::getItemCount(Inventory::Items(2)), 3);
    // State 1 is available; "buy" is 0 and locked is 2.
    EXPECT_EQ(savedState(2), 1u);
    auto counters = java.counters("powerup_source");
    ASSERT_EQ(counters.size(), 1u);
    // After the counter's name come the id, the session, the item, the action and the quantity;
    // the other four fields stay empty.
    EXPECT_EQ(counters[0], (std::vector<std::string>{"powerup_source", "qor-7", "4", "2", "buy", "3", "", "", "", ""}));

    // The same card again: the same slot, a second counter.
    tapBuy(2);
    deliver("SKU_MAN_002");
    EXPECT_EQ(slotTexts(1)[1], "6");
    EXPECT_EQ(java.counters("powerup_source").size(), 2u);

    // A lives pack after a card: counted as item 13 with its quantity; no card changes.
    store->tktClicked(buyButton(1));  // a button of tag 1 stands for the first pack
    deliver("SKU_MAN_013");
    counters = java.counters("powerup_source");
    // Two for the card and one for the pack. The pack delivered before any card was bought added
    // none.
    ASSERT_EQ(counters.size(), 3u);
    EXPECT_EQ(counters[2][3], "13");
    EXPECT_EQ(counters[2][5], "3");
    EXPECT_EQ(overlays(), "--B");
    EXPECT_EQ(slotTexts(1)[1], "6");
}

// A delivery always credits the item that was bought, but the shown slot changes only while it
// still holds that item. Both halves are checked, with the page turned and with the card locked
// before the delivery arrives.
TEST_F(Store, APageTurnedBeforeDeliveryAndALockedCardChangeNoCard) {
    Inventory::CardStates[5] = Inventory::STATE_BUY;     // page 1, slot 2
    Inventory::CardStates[6] = Inventory::STATE_LOCKED;  // page 1, slot 3
    ASSERT_TRUE(open());
    tapBuy(2);  // item 2 on page 0
    ASSERT_EQ(asked.back(), "SKU_MAN_002");
    ASSERT_TRUE(h.press("leftClicked"));
    settle();
    EXPECT_EQ(overlays(), "-BL");
    deliver("SKU_MAN_002");
    EXPECT_EQ(overlays(), "-BL") << "the card now in the bought card's slot is not the one delivered";
    EXPECT_EQ(slotTexts(1)[1], "0");
    // Item 5 sits in slot 2 of page 1, the slot that item 2 was bought from on page 0. It must
    // stay to buy, which is state 0.
    EXPECT_EQ(Inventory::getItemState(Inventory::Items(5)), 0);
    EXPECT_EQ(Inventory::getItemCount(Inventory::Items(2)), 3) << "the bought item is credited all the same";
    // Back on its page the bought card shows its count.
    ASSERT_TRUE(h.press("rightClicked"));
    settle();
    EXPECT_EQ(slotTexts(1)[1], "3");

    // A card locked between the purchase and its delivery stays locked.
    tapBuy(3);
    // Set after the tap, while the purchase is still open. The delivery adds its three to the
    // count but leaves the lock, state 2, in place.
    Inventory::CardStates[3] = Inventory::STATE_LOCKED;
    deliver("SKU_MAN_003");
    EXPECT_EQ(Inventory::getItemState(Inventory::Items(3)), 2);
    EXPECT_EQ(slotTexts(2)[1], "3");

    // A locked card's button does nothing.
    ASSERT_TRUE(h.press("leftClicked"));
    settle();
    // Emptied so that any SKU found afterwards can only come from the tap on the locked card, item
    // 6.
    asked.clear();
    tapBuy(3);
    EXPECT_TRUE(asked.empty());
}

TEST_F(Store, SwipesTurnPagesOnlyWhileTheStoreIsOpen) {
    ASSERT_TRUE(open());
    swipe(-200, 0);  // the finger moves left: the next page
    settle();
    EXPECT_EQ(panel()->page(), 1);
    swipe(200, 0);  // right: the previous page
    settle();
    EXPECT_EQ(panel()->page(), 0);
    // A step back from page 0 wraps around to the last page, 3.
    swipe(200, 0);
    settle();
    EXPECT_EQ(panel()->page(), 3);
    // Two quick swipes move two pages.
    swipe(-200, 0, 0.1);
    // Follows without settling, so the second swipe comes right behind the first. From page 3 the
    // two lead to page 0 and then 1.
    swipe(-200, 0, 0.1);
    settle();
    EXPECT_EQ(panel()->page(), 1);
    // Vertical swipes, slow drags and long presses change nothing.
    swipe(0, 300);
    swipe(0, -300);
    // The same distance as the swipes above, but spread over 48 frames and not 12, which is too
    // slow to count.
    swipe(-200, 0, 0.8);
    h.down(0, {320, 300});
    h.advance(2.1);
    h.up(0, {320, 300});
    settle();
    EXPECT_EQ(panel()->page(), 1);
    // Closed with the back key: the hub's menus come back and swiping over the hub does nothing.
    store->closeActionHandling();
    EXPECT_FALSE(store->isOpen);
    EXPECT_TRUE(hub.hub->menusEnabled);
    settle();
    swipe(-200, 0);
    settle();
    EXPECT_EQ(panel()->page(), 1);
    EXPECT_EQ(store->animationManager->running(), "");
}

TEST_F(Store, CloseAndBackToANewHub) {
    ASSERT_TRUE(open());
    ASSERT_TRUE(h.press("closeButtonClicked"));
    EXPECT_FALSE(store->isOpen);
    EXPECT_FALSE(store->isSwipeEnabled);
    EXPECT_TRUE(hub.hub->menusEnabled);
    // Read before time moves on, while the closing animation is still playing.
    EXPECT_EQ(store->animationManager->running(), "Out");
    h.advance(0.5);

    engine::Ref<engine::Scene> next(engine::Scene::make());
    // Registers the scene that the back button leads to, so the change of scene can be watched
    // without building a real home screen.
    ui::Openers::add(ui::opener::HomeScreen, [&](engine::Node*) -> engine::Node* { return next.get(); });
    store->playAnimation("In");
    h.advance(0.5);
    ASSERT_TRUE(h.press("backClicked"));
    // The store stops hearing touches as soon as back is pressed, before the fade has run.
    EXPECT_FALSE(engine::TouchRouter::shared().has(store.get()));
    // The fade lasts 1 s and changes scenes halfway. At 0.45 s the old hub is still running; 0.1 s
    // later, at 0.55 s, the new scene is.
    h.advance(0.45);
    EXPECT_TRUE(hub.scene->running()) << "half of a 1 s fade has not passed";
    h.advance(0.1);
    EXPECT_TRUE(next->running());
}

TEST_F(Store, ItsButtonsPlayNoSound) {
    Inventory::CardStates[1] = Inventory::STATE_BUY;
    engine::Ref<engine::Scene> next(engine::Scene::make());
    ui::Openers::add(ui::opener::HomeScreen, [&](engine::Node*) -> engine::Node* { return next.get(); });
    ASSERT_TRUE(open());
    // Drops what was heard while the store opened, so only the presses below are judged.
    h.sound()->clear();
    ASSERT_TRUE(h.press("tktClicked"));
    tapBuy(1);
    ASSERT_EQ(asked, (std::vector<std::string>{"SKU_MAN_013", "SKU_MAN_001"}));
    ASSERT_TRUE(h.press("closeButtonClicked"));
    h.advance(0.5);
    store->playAnimation("In");
    h.advance(0.5);
    ASSERT_TRUE(h.press("backClicked"));
    h.advance(1.1);
    EXPECT_TRUE(next->running());
    // Other sound events are allowed; only a played effect fails.
    for (const auto& e : h.sound()->events()) EXPECT_NE(e.what, "playEffect") << e.file;
}

TEST_F(Store, AShortOrWrongPowerUpListSellsNothingItCannotName) {
    // The test data folder is listed ahead of the shipped resources, so its short list is the one
    // found.
    engine::Files::shared().setResourceRoots({TOLVARO_TEST_DATA, TOLVARO_SOURCE_RESOURCES, TOLVARO_BUILD_RESOURCES});
    // The manager holds on to a list once it is loaded, so it is unloaded here to have the test's
    // list read, and again at the end so that later tests do not get it.
    PowerUpManager::getInstance()->unloadPowerUpPlist();
    ASSERT_TRUE(open());
    ASSERT_EQ(panel()->cardList().size(), 4u);
    // Page 0: a good card, one naming item 99, one with item 0; page 1: one card, two empty slots.
    EXPECT_EQ(buttons(), "+xx");
    tapBuy(2);
    tapBuy(3);
    EXPECT_TRUE(asked.empty());
    ASSERT_TRUE(h.press("leftClicked"));
    settle();
    EXPECT_EQ(buttons(), "+xx");
    tapBuy(2);
    EXPECT_TRUE(asked.empty());
    // Slots run from 1 to 3 here, and a number outside them gives 0, which is no item.
    EXPECT_EQ(panel()->getInventoryIndexForCardSelected(0), 0);
    EXPECT_EQ(panel()->getInventoryIndexForCardSelected(4), 0);
    // Four cards fill only two pages, so page 7 does not exist, and neither does a slot 5. These
    // calls have to return without harm.
    panel()->updateCards(7);
    panel()->setCardState(5, 1);
    EXPECT_TRUE(h.logged("Wrong state passed"));
    store->setBuyButtonState(3, false);
    store->setBuyButtonState(-1, false);
    PowerUpManager::getInstance()->unloadPowerUpPlist();
}

TEST_F(Store, Screenshot) {
    Inventory::CardStates[1] = Inventory::STATE_BUY;
    Inventory::CardStates[3] = Inventory::STATE_LOCKED;
    Inventory::ItemCounts[2] = 5;
    ASSERT_TRUE(open());
    const engine::Pixels px = h.draw();
    // The locked card's button is greyed; the shade darkens the corner.
    const engine::Color4 corner = px.atScene({4, 4});
    // The three channels add up to at most 765, so a sum below 200 means the shade lies over the
    // corner.
    EXPECT_LT(int(corner.r) + corner.g + corner.b, 200);
    const engine::Color4 buy = px.atScene(centreOf(buyButton(1)));
    EXPECT_GT(int(buy.g), int(buy.r) + 40) << "a green buy button";
    h.screenshot("store.png");
}

TEST_F(Store, WithoutAJavaStoreAPurchaseCreditsNothing) {
    // Takes away the answer set in SetUp. The call is still recorded, but nothing reaches asked
    // and no delivery follows.
    h.java()->forget(LeanPlumVariable::kActivityClass, "buyJni", "(Ljava/lang/String;)V", true);
    ASSERT_TRUE(open());
    const int lives = java.lives;
    tapBuy(1);
    ASSERT_TRUE(h.press("tktClicked"));
    // Leaves a full second in which a credit that did not wait for a delivery would show.
    h.advance(1.0);
    EXPECT_EQ(java.argsOf("buyJni").size(), 2u) << "asked, and nobody answered";
    EXPECT_EQ(Inventory::getItemCount(Inventory::Items(1)), 0);
    EXPECT_EQ(java.lives, lives);
    EXPECT_EQ(slotTexts(0)[1], "0");
    EXPECT_TRUE(java.counters("powerup_source").empty());
}
