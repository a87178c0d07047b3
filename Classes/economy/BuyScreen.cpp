/*
 * Runs the store pop-up from loading its layout to refreshing the card that was bought.
 * addPowerUpScroller attaches the card panel, and card purchases, page swipes and the refresh all
 * go through that panel. buyClicked records the slot, the item and the panel before it starts a
 * purchase; the BuyDone notification later leads to postBuyProcessing, which checks those records
 * against the finished purchase. Touches become page changes only while isSwipeEnabled is set.
 */
#include "economy/BuyScreen.h"

#include <cstdio>

#include "economy/PowerUpUIMarket.h"
#include "engine/Log.h"
#include "engine/Notifications.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "gameplay/GameSharedData.h"
#include "platform/Inventory.h"
#include "platform/LeanPlumVariable.h"
#include "platform/NotificationNames.h"
#include "platform/Ostrel.h"
#include "ui/HubHost.h"
#include "ui/Openers.h"

const ui::Members<BuyScreen> BuyScreen::members = {
    {"marketNode", &BuyScreen::marketNode},
    {"m_powerUpUINode", &BuyScreen::m_powerUpUINode},
    {"m_colorLayer", &BuyScreen::m_colorLayer},
    {"tkt1", &BuyScreen::tkt1},
    {"tkt2", &BuyScreen::tkt2},
    {"tkt3", &BuyScreen::tkt3},
    {"buyLabel1", &BuyScreen::buyLabel1},
    {"buyLabel2", &BuyScreen::buyLabel2},
    {"buyLabel3", &BuyScreen::buyLabel3},
    {"buyButtonMenu1", &BuyScreen::buyButtonMenu1},
    {"buyButtonMenu2", &BuyScreen::buyButtonMenu2},
    {"buyButtonMenu3", &BuyScreen::buyButtonMenu3},
    {"cardDisabled1", &BuyScreen::cardDisabled1},
    {"cardDisabled2", &BuyScreen::cardDisabled2},
    {"cardDisabled3", &BuyScreen::cardDisabled3},
};
const ui::Callbacks<BuyScreen> BuyScreen::callbacks = {
    {"tktClicked", &BuyScreen::tktClicked},
    {"buyClicked", &BuyScreen::buyClicked},
    {"closeButtonClicked", &BuyScreen::closeButtonClicked},
    {"backClicked", &BuyScreen::backClicked},
};

BuyScreen* BuyScreen::create() { return engine::create<BuyScreen>(); }

bool BuyScreen::init() {
    if (!engine::Layer::init()) return false;
    engine::Notifications::shared().observe(this, notification::BuyDone,
                                            [this](engine::Counted*) { postBuyProcessing(); });
    // Targeted, priority 0, not swallowing: the store sees every touch beside its buttons.
    engine::TouchRouter::shared().addTargeted(this, this, 0, false);
    // Remembers that the touch handler is on the router, so that removeDelegate takes it off once
    // and further calls do nothing.
    registered_ = true;
    return true;
}

BuyScreen::~BuyScreen() {
    // The observer registered in init captures this, so it has to be gone before the object is.
    engine::Notifications::shared().forgetAll(this);
    GameSharedData* shared = GameSharedData::getSharedInstance();
    // The shared entry is cleared only when it still names this store's panel; if another store
    // has started a purchase since, its entry stays.
    if (m_powerUpUI && shared->purchaseMarket == m_powerUpUI.get()) shared->purchaseMarket = nullptr;
}

BuyScreen* BuyScreen::loadBuyScreen() {
    BuyScreen* store = ui::loadLayout<BuyScreen>("GameUI/MarketUI.ccbi");
    if (store) store->addPowerUpScroller();
    return store;
}

void BuyScreen::setScaleBasedOnDesignResolution(float scale) {
    // The factor multiplies the scale the node already has, so a second call would compound: 1.5
    // applied twice gives 2.25.
    if (marketNode) marketNode->setScale(marketNode->scale() * scale);
    const float max = GameSharedData::getSharedInstance()->maxScale;
    if (m_colorLayer) {
        m_colorLayer->setScaleX(m_colorLayer->scaleX() * max);
        m_colorLayer->setScaleY(m_colorLayer->scaleY() * max);
    }
}

void BuyScreen::addPowerUpScroller() {
    PowerUpUIMarket* panel = PowerUpUIMarket::loadPowerUpUI();
    // Without a panel m_powerUpUI stays empty, which is why the handlers below test it before use.
    if (!panel) return;
    m_powerUpUI = panel;
    panel->initData();
    panel->buyScreen = this;
    panel->loadSpriteFramesWithPage();
    if (m_powerUpUINode) {
        m_powerUpUINode->add(panel, 1000);
        panel->setAnchor({0, 0});
    }
    panel->setScale(panel->scale() * 2);
}

void BuyScreen::playAnimation(const std::string& name) { runKeepingOpen(name, ui::Opens::In, isOpen); }

void BuyScreen::setBuyButtonState(int slot, bool enabled) {
    engine::Menu* const menus[3] = {buyButtonMenu1.get(), buyButtonMenu2.get(), buyButtonMenu3.get()};
    engine::Node* const covers[3] = {cardDisabled1.get(), cardDisabled2.get(), cardDisabled3.get()};
    // Slots count from 0 here, while the button tags and card slots in buyClicked count from 1.
    // The arrays are read only after this check.
    if (slot < 0 || slot > 2) return;
    if (menus[slot]) menus[slot]->setEnabled(enabled);
    if (covers[slot]) covers[slot]->setVisible(!enabled);
}

void BuyScreen::removeDelegate() {
    if (!registered_) return;
    registered_ = false;
    engine::TouchRouter::shared().remove(this);
}

void BuyScreen::closeActionHandling() {
    if (ui::HubHost* hub = ui::HubHost::of(parent())) hub->enableMenu();
    isOpen = false;
    // From here touchEnded returns at once, so a swipe over the closing store no longer turns
    // pages.
    isSwipeEnabled = false;
    playAnimation("Out");
}

void BuyScreen::postBuyProcessing() {
    GameSharedData* shared = GameSharedData::getSharedInstance();
    // Only this store's own panel: another store's purchase is not ours to refresh.
    if (!shared->purchaseMarket || shared->purchaseMarket != m_powerUpUI.get()) return;
    PowerUpUIMarket* panel = m_powerUpUI.get();
    // Only the card that was bought changes: a lives pack, another product or a card that is no
    // longer on the page leaves the cards alone.
    if (Inventory::isItem(LastPurchase::item) &&
        panel->getInventoryIndexForCardSelected(panel->selectedCard) == int(LastPurchase::item))
        panel->updateCards(panel->selectedCard);
    char sess[16], item[16], quantity[16];
    // Sixteen characters hold any 32-bit int: the longest, -2147483648, takes 11 and the
    // terminator.
    std::snprintf(sess, sizeof sess, "%d", engine::Settings::shared().intOf("sessID"));
    std::snprintf(item, sizeof item, "%d", panel->selectedItem);
    std::snprintf(quantity, sizeof quantity, "%d", shared->lastPurchaseQuantity);
    Ostrel::logCounter("powerup_source", Ostrel::qorid, sess, item, "buy", quantity, "", "", "", "");
}

void BuyScreen::tktClicked(engine::Counted* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    static const char* const kPacks[] = {"SKU_MAN_013", "SKU_MAN_014", "SKU_MAN_015"};
    // A sender that is no node counts as tag 0, which matches no pack and ends in the log. Tags 1
    // to 3 pick entries 0 to 2, so tag 2 buys SKU_MAN_014.
    const int tag = button ? button->tag() : 0;
    if (tag >= 1 && tag <= 3)
        buyJni(kPacks[tag - 1]);
    else
        engine::log("BuyScreen: no lives pack for tag %d", tag);
    if (m_powerUpUI) m_powerUpUI->selectedItem = Inventory::ITEM_TICKETS;
}

void BuyScreen::buyClicked(engine::Counted* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    const int slot = button ? button->tag() : 0;
    if (!m_powerUpUI || slot < 1 || slot > PowerUpUIMarket::kSlots) {
        engine::log("BuyScreen: no card slot %d", slot);
        return;
    }
    const int item = m_powerUpUI->getInventoryIndexForCardSelected(slot);
    const std::string sku = m_powerUpUI->getSkuIdBasedOnCardNo(slot);
    // Both lookups are checked before anything is stored, so a refused tap leaves the previous
    // selection and purchaseMarket as they were.
    if (!Inventory::isItem(item) || sku.empty()) {
        engine::log("BuyScreen: the card of slot %d has no item or product", slot);
        return;
    }
    m_powerUpUI->selectedCard = slot;
    m_powerUpUI->selectedItem = item;
    // Names this panel as the one that is buying. postBuyProcessing ignores a purchase whose
    // purchaseMarket is another panel, so this and the selection are set before buyJni starts the
    // purchase.
    GameSharedData::getSharedInstance()->purchaseMarket = m_powerUpUI.get();
    buyJni(sku);
}

void BuyScreen::closeButtonClicked(engine::Counted*) {
    playAnimation("Out");
    isSwipeEnabled = false;
    if (ui::HubHost* hub = ui::HubHost::of(parent())) hub->enableMenu();
}

void BuyScreen::backClicked(engine::Counted*) {
    animationManager = nullptr;
    // Taken off the router before the scene change, so the store's handler gets no touches during
    // the one-second fade.
    removeDelegate();
    auto* scene = dynamic_cast<engine::Scene*>(ui::Openers::open(ui::opener::HomeScreen));
    if (scene) engine::Stage::shared().replaceWithFade(scene, 1.0f);
}

bool BuyScreen::touchBegan(engine::TouchPoint* touch) {
    if (isSwipeEnabled) recogniser.began(touch->location());
    // The touch is claimed even while swipes are off; touchEnded makes the same test again and
    // ignores it then.
    return true;
}

void BuyScreen::touchMoved(engine::TouchPoint*) {}

void BuyScreen::touchEnded(engine::TouchPoint* touch) {
    if (!isSwipeEnabled) return;
    const ui::TouchGesture g = recogniser.ended(touch->location(), engine::Stage::shared().winSize());
    // The direction is cast by number, so the recogniser's direction values have to agree with
    // XTTouchDirection, where right is 0 and left is 1.
    if (g.kind == ui::TouchGesture::Swipe)
        xtSwipeGesture(XTTouchDirection(g.direction), g.distance, g.speed);
    else if (g.kind == ui::TouchGesture::LongPress)
        xtLongTapGesture(g.end);
}

void BuyScreen::touchCancelled(engine::TouchPoint*) {}

void BuyScreen::xtSwipeGesture(XTTouchDirection direction, float, float) {
    if (!m_powerUpUI) return;
    // The cards leave towards the side the finger moved to. Vertical swipes match neither branch,
    // and distance and speed play no part.
    if (direction == XTTouchDirectionRight)
        m_powerUpUI->rightExitAnimation();
    else if (direction == XTTouchDirectionLeft)
        m_powerUpUI->leftExitAnimation();
}
