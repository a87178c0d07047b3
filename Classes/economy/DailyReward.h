#pragma once
// The five-day daily reward pop-up of the home hub. The Java side keeps the reward clock
// (whether a reward waits, its day 1..5, the time to the next one, the restart after a
// collection); the pop-up shows the five days, the countdown and the collect button, gives the
// day's reward and refreshes the hub's lives count once a second.
//
// Its state as the hub reads it: `isRewardCollected` is clear exactly while a reward waits that
// has not been collected (the hub's daily-reward button opens the pop-up only then), and
// `isShown` is set while the pop-up is on screen. "In" while it is shown does nothing, so
// whoever opens it, it slides in once.
#include <string>

#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "engine/NodeLoader.h"
#include "engine/Sprite.h"
#include "gameplay/ClosePopUpBehaviour.h"
#include "ui/Screen.h"

class DailyReward : public engine::Node, public ui::Screen<DailyReward>, public ClosePopUpBehaviour {
public:
    static constexpr ui::LayoutInfo layout{"DailyReward", "DailyReward", ui::Scale::Design, nullptr};
    static const ui::Members<DailyReward> members;
    static const ui::Callbacks<DailyReward> callbacks;

    static constexpr int kDays = 5;

    static DailyReward* create();
    // Reads "GameUI/DailyReward.ccbi" scaled by the design scale. The hub adds it, runs the
    // first check and the counter, and plays "Normal".
    static DailyReward* loadDailyReward();

    // "colorLayer" and "dailyRewardNode" × scale.
    void setScaleBasedOnDesignResolution(float scale);
    // Runs a sequence: "In" and "Idle" show (both flags set), "Out" and "Normal" hide.
    void playAnimation(const std::string& name);
    // Asks the Java side whether a reward waits and sets the days, the button and the flags.
    void processDailyReward();
    // "nextRewardAvailable" while a reward waits, else "nextRewardIn".
    void setDailyBonusBasedOnState();
    // The one-second counter: the hub's lives, the countdown, the check.
    void startCounterUpdateScheduler();
    void counterUpdate(float dt);
    // Days before `day` completed, `day` active, the later ones normal.
    void setUIForDailyRewards(int day);
    // After `collected` days: all normal at 5, else 1..k completed and k + 1 next.
    void setUIForDailyRewardsOnCollect(int collected);
    // Gives the reward of a day 1..5 and saves the inventory.
    void provideGiftBasedOnIndex(int day);
    // One random gift of `quantity`, credited; the item in `giftItem`.
    void processGift(int quantity);
    // The card face of a drawn item 1..12 on "cardSprite" and "cardAmountText".
    void setCardType(int item);

    void collectButtonClicked(engine::Counted* sender);
    void closeButtonClicked(engine::Counted* sender);
    // The back key through the hub.
    void closeActionHandling() override;

    // Set while no reward waits or it was collected (see above).
    int isRewardCollected = 1;
    // Set while the pop-up is on screen.
    bool isShown = false;
    // The item of the last random gift (ITEM_TICKETS for lives).
    int giftItem = 0;

    engine::Ref<engine::Node> dailyRewardNode;
    engine::Ref<engine::ColorLayer> colorLayer;
    engine::Ref<engine::Node> day1Normal, day2Normal, day3Normal, day4Normal, day5Normal;
    engine::Ref<engine::Node> day1Completed, day2Completed, day3Completed, day4Completed, day5Completed;
    engine::Ref<engine::Node> day1Active, day2Active, day3Active, day4Active, day5Active;
    engine::Ref<engine::Node> day1ActiveNext, day2ActiveNext, day3ActiveNext, day4ActiveNext, day5ActiveNext;
    engine::Ref<engine::Node> nextRewardAvailable, nextRewardIn;
    engine::Ref<engine::Label> timeText, qtyText;
    engine::Ref<engine::Sprite> cardSprite, ticketSprite;
    engine::Ref<engine::Label> cardAmountText;
    engine::Ref<engine::MenuItem> collectButton;
    engine::Ref<engine::Menu> collectMenu;

    // Day slot states.
    enum DayState { DayNormal = 0, DayCompleted = 1, DayActive = 2, DayNext = 3 };
    // The node of day 1..5 in a state (null outside).
    engine::Node* dayNode(int day, int state) const;

private:
    void showDay(int day, int state);
    void setCollectEnabled(bool on);
    bool slidIn_ = false;     // slid in for the reward that waits now
    bool firstCheck_ = true;  // the hub decides what shows after the first check
    int collectedDay_ = 0;    // the day collected while the Java side may still report it
};

// Makes the daily reward pop-up for the layout reader (registered as "DailyReward").
using DailyRewardLoader = engine::LoaderOf<DailyReward>;
