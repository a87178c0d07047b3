#pragma once
// The level's power-up panel, read from "GameUI/InGamePowerUpUI.ccbi": the twelve power-up cards
// as four pages of three, each with its face, name, the player's count and an amount text, and
// an overlay for a card to be bought and one for a locked card. The panel takes no touches: the
// HUD finds the card under the finger from the page and the screen third, and asks the panel to
// turn its pages. Pages wrap around.
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/NodeLoader.h"
#include "engine/Sprite.h"
#include "gameplay/CardData.h"
#include "ui/CardPanel.h"
#include "ui/Screen.h"

class PowerUpUI : public engine::Layer, public ui::Screen<PowerUpUI>, public ui::CardPanel {
public:
    static constexpr ui::LayoutInfo layout{"PowerUpUI", "PowerUpUI", ui::Scale::None, nullptr};
    static const ui::Members<PowerUpUI> members;
    static const ui::Callbacks<PowerUpUI> callbacks;

    static constexpr int kPages = 4;
    static constexpr const char* kFacesSheet = "GameUI/PowerUpCard/PowerUpsCards.plist";

    static PowerUpUI* create();
    // Adds the whole card sheet "GameUI/PowerUpCard/PowerUpCards.plist" to the frame cache.
    bool init() override;
    // Reads the layout; neither scales nor plays a sequence (the HUD does both).
    static PowerUpUI* loadPowerUpUI();

    // The item names and the card list (counts and states from the inventory). Once, after loading.
    void initData();
    // Multiplies the scale of "cardsNode" and "tintNode" by the design scale (the argument is not used).
    void setScaleBasedOnDesignResolution(int unused);
    // Chooses the start page: the last used card's while it has a count, else the most used
    // card's of this run, else the largest count's, else page 0. Returns it.
    int showPanelBasedOnSortLogic();
    // The page of item 1..12.
    static int getPanelWithIndex(int item) { return (item - 1) / 3; }
    // The item name at card index 0..11 (empty outside).
    std::string getCardDataBasedOnPageSelected(int index) const;
    // The card record at card index 0..11; null outside the list.
    const CardData* cardAt(int index) const;
    // setCardState(state, slot): the looks of slot 0..2 for a state (ui::CardPanel).
    // Fills the three slots from the current page.
    void loadSpriteFramesWithPage();
    // Refreshes counts and states of the current page after a card use, saving the inventory.
    void updateCards();
    // An item with a count but state 0 becomes available (inventory saved): true when it did.
    static bool forceCheckForState(int item);
    void setPositionCardNode(engine::Point p);

    // In challenge mode only hides the panel; otherwise shows it and plays the sequence.
    void playAnimation(const std::string& name);
    // "Power_Up_Appear" (whatever the name), then "Idle_Cards" and the HUD's "ExitButtonEntry".
    void entryAnimation(const std::string& name);
    void exitAnimation(const std::string& name);
    // Page switches: forward (next page, 3 wraps to 0) and back (0 wraps to 3).
    void leftExitAnimation(const std::string& name = {});
    void rightExitAnimation(const std::string& name = {});
    void leftClicked(engine::Counted* sender);
    void rightClicked(engine::Counted* sender);

    // Completion steps of the sequences.
    void entryAnimationOverPowerUp();
    void entryIdle();
    void leftAnimationOver();
    void rightAnimationOver();
    void leftEntryAnimation();
    void rightEntryAnimation();
    void entryAnimationOver();

    int currentPage = 0;
    bool isPageSwitching = false;
    std::vector<std::string> itemNames;
    std::vector<CardData> cards;

    // The card slots are the shared panel's (ui::CardPanel).
    engine::Ref<engine::ColorLayer> blackTint;
    engine::Ref<engine::Node> tintNode;

private:
    // The page switch: the page turned by `step`, the out sequence, then the slots filled, 0.02 s,
    // the in sequence and "Idle_Cards".
    void switchPage(int step, const char* outSequence, void (PowerUpUI::*over)());
};

// Makes the level's power-up panel for the layout reader (registered as "PowerUpUI").
using PowerUpUILoader = engine::LoaderOf<PowerUpUI>;
