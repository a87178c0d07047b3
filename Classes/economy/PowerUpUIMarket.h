#pragma once
// The store's card panel: the twelve power-up cards of the power-up list, three to a page on four
// pages, each with its picture, name, the player's count, an amount text and an overlay for its
// state. It keeps the card a purchase was started for and refreshes it on delivery.
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/NodeLoader.h"
#include "engine/Sprite.h"
#include "gameplay/CardData.h"
#include "ui/CardPanel.h"
#include "ui/Screen.h"

class BuyScreen;
class PowerUpUIMarket : public engine::Layer, public ui::Screen<PowerUpUIMarket>, public ui::CardPanel {
public:
    static constexpr ui::LayoutInfo layout{"PowerUpUIMarket", "PowerUpUI", ui::Scale::None, "Idle_Cards"};
    static const ui::Members<PowerUpUIMarket> members;
    static const ui::Callbacks<PowerUpUIMarket> callbacks;

    static constexpr int kPages = 4;

    static PowerUpUIMarket* create();
    // Reads "GameUI/InGamePowerUpUIMarket.ccbi" and plays "Idle_Cards".
    static PowerUpUIMarket* loadPowerUpUI();
    bool init() override;

    // The card list from the power-up list, counts and states from the inventory.
    void initData();
    // Fills the three slots of the current page.
    void loadSpriteFramesWithPage();
    // Slot 1..3 on the current page: the card's "InventoryId" / "SKUID" (0 / empty outside).
    int getInventoryIndexForCardSelected(int slot) const;
    std::string getSkuIdBasedOnCardNo(int slot) const;
    // After a delivery of `item`: slot 1..3's count label and state available, when that slot
    // shows the item.
    void updateCards(int slot);
    // setCardState(state, slot): the overlays of slot 0..2 for a state (ui::CardPanel).
    // Next page / previous page, with the page-turn sequences.
    void leftExitAnimation();
    void rightExitAnimation();
    void playAnimation(const std::string& name);

    void leftClicked(engine::Counted* sender);
    void rightClicked(engine::Counted* sender);

    int page() const { return m_page; }
    const std::vector<CardData>& cardList() const { return m_cards; }

    // Written by the store's buttons, read by its delivery handler.
    int selectedCard = 0;
    int selectedItem = 0;
    // The store that hosts the panel (its parent's owner; set by the store).
    BuyScreen* buyScreen = nullptr;

    // The card slots are the shared panel's (ui::CardPanel).

private:
    // The list entry slot `slot` (0..2) of the current page shows, or null.
    const CardData* cardAt(int slot) const;
    void turnPage(int step, const char* outSequence, const char* inSequence);
    int m_page = 0;
    std::vector<CardData> m_cards;
};

// Makes the store's card panel for the layout reader (registered as "PowerUpUI").
using PowerUpUIMarketLoader = engine::LoaderOf<PowerUpUIMarket>;
