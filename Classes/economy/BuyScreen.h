#pragma once
// The store pop-up of the home hub: three packs of lives and the twelve power-up cards, three to
// a page of its card panel. A purchase starts with buyJni and a product id; the Java store
// delivers it later through onConsumed, which credits and posts "buyDone"; the store then
// refreshes the bought card. A horizontal swipe over the store turns the card pages.
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/NodeLoader.h"
#include "gameplay/ClosePopUpBehaviour.h"
#include "ui/Screen.h"
#include "ui/SwipeRecogniser.h"

class PowerUpUIMarket;

class BuyScreen : public engine::Layer, public ui::Screen<BuyScreen>, public ClosePopUpBehaviour {
public:
    static constexpr ui::LayoutInfo layout{"BuyScreen", "MarketUI", ui::Scale::Design, "Normal"};
    static const ui::Members<BuyScreen> members;
    static const ui::Callbacks<BuyScreen> callbacks;

    // Which way the finger moved.
    enum XTTouchDirection : int {
        XTTouchDirectionRight = 0,
        XTTouchDirectionLeft = 1,
        XTTouchDirectionDown = 2,
        XTTouchDirectionUp = 3
    };

    static BuyScreen* create();
    // Reads "GameUI/MarketUI.ccbi" (scaled by the design scale, "Normal" played) and adds the card
    // panel. The hub adds it as its child.
    static BuyScreen* loadBuyScreen();
    bool init() override;
    ~BuyScreen() override;

    // "marketNode" × scale; "m_colorLayer" × the larger design scale.
    void setScaleBasedOnDesignResolution(float scale);
    // The card panel, its cards built, page 0 filled, under "m_powerUpUINode" at z 1000, doubled.
    void addPowerUpScroller();
    // Runs a sequence; "In" opens (the open flag), "Out" and "Normal" close.
    void playAnimation(const std::string& name);
    // Slot 0..2: its buy button's menu on or off, its "cardDisabledN" shown exactly when off.
    void setBuyButtonState(int slot, bool enabled);
    // The store's touch handler off the router (the hub calls it when it goes).
    void removeDelegate();
    // The back key through the hub.
    void closeActionHandling() override;
    // "buyDone": refreshes the bought card and counts the purchase.
    void postBuyProcessing();

    // Button callbacks.
    void tktClicked(engine::Counted* sender);
    void buyClicked(engine::Counted* sender);
    void closeButtonClicked(engine::Counted* sender);
    void backClicked(engine::Counted* sender);

    // The touch handler and the recogniser's hooks; only the swipe does anything here.
    bool touchBegan(engine::TouchPoint* touch) override;
    void touchMoved(engine::TouchPoint* touch) override;
    void touchEnded(engine::TouchPoint* touch) override;
    void touchCancelled(engine::TouchPoint* touch) override;
    virtual void xtTouchesBegan(const std::vector<engine::TouchPoint*>& touches) { (void)touches; }
    virtual void xtTouchesMoved(const std::vector<engine::TouchPoint*>& touches) { (void)touches; }
    virtual void xtTouchesEnded(const std::vector<engine::TouchPoint*>& touches) { (void)touches; }
    virtual void xtTouchesBegan(engine::Point p) { (void)p; }
    virtual void xtTouchesMoved(engine::Point p) { (void)p; }
    virtual void xtTouchesEnded(engine::Point p) { (void)p; }
    virtual void xtTapGesture(engine::Point p) { (void)p; }
    virtual void xtDoubleTapGesture(engine::Point p) { (void)p; }
    virtual void xtLongTapGesture(engine::Point p) { (void)p; }
    virtual void xtSwipeGesture(XTTouchDirection direction, float distance, float speed);

    // The recogniser acts only while set: the hub sets it when it opens the store.
    bool isSwipeEnabled = false;
    // The card panel (its sequence player is its own animationManager).
    engine::Ref<PowerUpUIMarket> m_powerUpUI;

    engine::Ref<engine::Node> marketNode;
    engine::Ref<engine::Node> m_powerUpUINode;
    engine::Ref<engine::ColorLayer> m_colorLayer;
    engine::Ref<engine::Label> tkt1, tkt2, tkt3;
    engine::Ref<engine::Label> buyLabel1, buyLabel2, buyLabel3;
    engine::Ref<engine::Menu> buyButtonMenu1, buyButtonMenu2, buyButtonMenu3;
    engine::Ref<engine::Node> cardDisabled1, cardDisabled2, cardDisabled3;

    ui::SwipeRecogniser recogniser;

private:
    bool registered_ = false;
};

// Makes the store for the layout reader (registered as "MarketUI").
using BuyScreenLoader = engine::LoaderOf<BuyScreen>;
