#pragma once
// The result screen of a level as the level-end flow sees it: the members its steps show and
// hide, and the screen's own operations that the steps call. The board owns this shape; the
// HUD's PostGameScreen is it (LevelScreens::loadResultScreen reads one).
#include <string>

#include "engine/Counted.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "platform/Inventory.h"

class ResultScreen : public engine::Layer {
public:
    // What setRewardType shows: a power-up card or tickets.
    enum RewardType { REWARD_CARD = 0, REWARD_TICKETS = 1 };

    // Runs a sequence of the result screen's layout.
    virtual void playAnimation(const std::string& name) = 0;
    // Ticks, crosses and texts of the three objective lines.
    virtual void setObjective() = 0;
    // A new star at the next free star place (both: the flow passes the current star count).
    virtual void incrementStarCounterForPostGameScreen() = 0;
    virtual void addStarInPostGameScreen(int place) = 0;
    // Every star added so far plays "Idle".
    virtual void playStarsIdle() = 0;
    virtual int starCount() const = 0;
    // Objective line n (1 to 3) is shown.
    virtual void showObjectiveLine(int n) = 0;
    // The confetti burst.
    virtual void addAndPlayExlplosion() = 0;
    // Shows the level's reward and credits it (power-up items into the inventory, or tickets).
    virtual void setRewardType(RewardType type, Inventory::Items item, int amount) = 0;
    // Shows the level that carries the next reward, or that it was given already.
    virtual void setNoReward(int level) = 0;
    // Fills the unlocked-card panel.
    virtual void setCardType(Inventory::Items item) = 0;
    // On a lost tutorial level: the level's tutorial pop-up, when the screen has one.
    virtual void setVisibilityForTutorialPopUp(bool show, const std::string& levelText) = 0;
    // The rate-us pop-up comes in.
    virtual void showRateUsPop() = 0;
    // The next button (the board's back key presses it once the result screen is up).
    virtual void nextButtonClicked(engine::Counted* sender) = 0;

    // Layout members the flow reaches directly.
    engine::Ref<engine::Node> node1;  // the loss panel
    engine::Ref<engine::Node> node2;  // the win panel
    engine::Ref<engine::Node> rewardNode;
    engine::Ref<engine::Node> nextRewardNode;
    engine::Ref<engine::Node> rewardDoneNode;
    engine::Ref<engine::Node> gift;  // the unlocked-card panel
    engine::Ref<engine::Sprite> trueIcon1, trueIcon2, trueIcon3;
    engine::Ref<engine::Sprite> falseIcon1, falseIcon2, falseIcon3;
    engine::Ref<engine::Node> objective1_Copy, objective2_Copy, objective3_Copy;
    engine::Ref<engine::Node> star1, star2, star3;
    engine::Ref<engine::Label> m_ballsText, leftText, rightText;
    engine::Ref<engine::Label> runsText;  // the win panel: the runs scored and the runs that won
    engine::Ref<engine::Menu> replayButtonMenu, nextButtonMenu;

    // Member number i (0 to 2) of a group; null outside it.
    engine::Node* objectiveCopy(int i) const;
    engine::Node* starPlace(int i) const;
    engine::Sprite* trueIcon(int i) const;
    engine::Sprite* falseIcon(int i) const;
    // Both button menus react (or not).
    void setMenusEnabled(bool enabled);
};
