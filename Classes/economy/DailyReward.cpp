/*
 * Shows the five reward days, pays out the one collected and keeps the pop-up in step with the
 * Java side. counterUpdate refreshes the lives and the countdown, then calls processDailyReward,
 * which reads the bonus state again and sets the day slots and the button from it. A tap on the
 * button goes to collectButtonClicked, which marks the reward collected, gives it and restarts the
 * timer. collectedDay_ links the two paths: a check that runs before the Java side has caught up
 * does not offer the same reward again.
 */
#include "economy/DailyReward.h"

#include <cstdio>

#include "economy/RandomGift.h"
#include "engine/Log.h"
#include "platform/Inventory.h"
#include "platform/LeanPlumVariable.h"
#include "platform/Ostrel.h"
#include "ui/CardFace.h"
#include "ui/HubHost.h"

const ui::Members<DailyReward> DailyReward::members = {
    {"dailyRewardNode", &DailyReward::dailyRewardNode},
    {"colorLayer", &DailyReward::colorLayer},
    {"day1Normal", &DailyReward::day1Normal},
    {"day2Normal", &DailyReward::day2Normal},
    {"day3Normal", &DailyReward::day3Normal},
    {"day4Normal", &DailyReward::day4Normal},
    {"day5Normal", &DailyReward::day5Normal},
    {"day1Completed", &DailyReward::day1Completed},
    {"day2Completed", &DailyReward::day2Completed},
    {"day3Completed", &DailyReward::day3Completed},
    {"day4Completed", &DailyReward::day4Completed},
    {"day5Completed", &DailyReward::day5Completed},
    {"day1Active", &DailyReward::day1Active},
    {"day2Active", &DailyReward::day2Active},
    {"day3Active", &DailyReward::day3Active},
    {"day4Active", &DailyReward::day4Active},
    {"day5Active", &DailyReward::day5Active},
    {"day1ActiveNext", &DailyReward::day1ActiveNext},
    {"day2ActiveNext", &DailyReward::day2ActiveNext},
    {"day3ActiveNext", &DailyReward::day3ActiveNext},
    {"day4ActiveNext", &DailyReward::day4ActiveNext},
    {"day5ActiveNext", &DailyReward::day5ActiveNext},
    {"nextRewardAvailable", &DailyReward::nextRewardAvailable},
    {"nextRewardIn", &DailyReward::nextRewardIn},
    {"timeText", &DailyReward::timeText},
    {"qtyText", &DailyReward::qtyText},
    {"cardSprite", &DailyReward::cardSprite},
    {"ticketSprite", &DailyReward::ticketSprite},
    {"cardAmountText", &DailyReward::cardAmountText},
    {"collectButton", &DailyReward::collectButton},
    {"collectMenu", &DailyReward::collectMenu},
};
// The layout's playButtonClicked is bound to collectButtonClicked, so the name in the layout
// differs from the method it runs.
const ui::Callbacks<DailyReward> DailyReward::callbacks = {
    {"playButtonClicked", &DailyReward::collectButtonClicked},
    {"closeButtonClicked", &DailyReward::closeButtonClicked},
};

DailyReward* DailyReward::create() { return engine::create<DailyReward>(); }

DailyReward* DailyReward::loadDailyReward() { return ui::loadLayout<DailyReward>("GameUI/DailyReward.ccbi"); }

void DailyReward::setScaleBasedOnDesignResolution(float scale) {
    if (colorLayer) colorLayer->setScale(colorLayer->scale() * scale);
    if (dailyRewardNode) dailyRewardNode->setScale(dailyRewardNode->scale() * scale);
}

void DailyReward::playAnimation(const std::string& name) {
    // Already on screen: it does not slide in a second time.
    if (name == "In" && isShown) return;
    runKeepingOpen(name, ui::Opens::InOrIdle, isOpen, isShown);
}

engine::Node* DailyReward::dayNode(int day, int state) const {
    // Rows are days counted from 0 and columns follow the values of DayState, so the two orders
    // must stay alike: day 3 with DayActive reads row 2, column 2, which is day3Active.
    const engine::Ref<engine::Node>* const table[kDays][4] = {
        {&day1Normal, &day1Completed, &day1Active, &day1ActiveNext},
        {&day2Normal, &day2Completed, &day2Active, &day2ActiveNext},
        {&day3Normal, &day3Completed, &day3Active, &day3ActiveNext},
        {&day4Normal, &day4Completed, &day4Active, &day4ActiveNext},
        {&day5Normal, &day5Completed, &day5Active, &day5ActiveNext},
    };
    if (day < 1 || day > kDays || state < 0 || state > 3) return nullptr;
    return table[day - 1][state]->get();
}

void DailyReward::showDay(int day, int state) {
    // Sets all four nodes of the day, so whichever state was showing before is hidden without
    // having to be remembered.
    for (int s = 0; s < 4; ++s)
        if (engine::Node* n = dayNode(day, s)) n->setVisible(s == state);
}

void DailyReward::setUIForDailyRewards(int day) {
    // With day 3, days 1 and 2 show as completed, 3 as active, 4 and 5 as normal.
    for (int d = 1; d <= kDays; ++d) showDay(d, d < day ? DayCompleted : d == day ? DayActive : DayNormal);
}

void DailyReward::setUIForDailyRewardsOnCollect(int collected) {
    if (collected >= kDays) {
        for (int d = 1; d <= kDays; ++d) showDay(d, DayNormal);
        return;
    }
    // With 2 collected, days 1 and 2 show as completed, 3 as next and the rest as normal. With 0,
    // day 1 is next.
    for (int d = 1; d <= kDays; ++d)
        showDay(d, d <= collected ? DayCompleted : d == collected + 1 ? DayNext : DayNormal);
}

void DailyReward::setDailyBonusBasedOnState() {
    if (nextRewardAvailable) nextRewardAvailable->setVisible(!isRewardCollected);
    if (nextRewardIn) nextRewardIn->setVisible(isRewardCollected != 0);
}

void DailyReward::setCollectEnabled(bool on) {
    if (collectMenu) collectMenu->setEnabled(on);
    if (collectButton) collectButton->setEnabled(on);
}

void DailyReward::processDailyReward() {
    ui::HubHost* hub = ui::HubHost::of(parent());
    const bool waits = LeanPlumVariable::isBonus();
    const int day = LeanPlumVariable::getDayOfBonus();
    // A reward collected here stays collected until the Java side has caught up, even when its
    // timer restart has not arrived yet.
    if (waits && collectedDay_ != 0 && day == collectedDay_) {
        // Returning early leaves the collect button disabled, as collectButtonClicked left it; the
        // branch below would enable it and offer the day a second time.
        isRewardCollected = 1;
        slidIn_ = false;  // the next reward that waits is a new one
        setDailyBonusBasedOnState();
        firstCheck_ = false;
        return;
    }
    if (waits) {
        // Here either nothing was collected or the reported day has moved on, so the remembered
        // day is dropped.
        collectedDay_ = 0;
        if (hub) hub->setDailBonusActive(true);
        setCollectEnabled(true);
        isRewardCollected = 0;
        setUIForDailyRewards(day);
        // This check runs every second, so the flag lets the pop-up slide in once per waiting
        // reward and not again after the player closes it.
        if (!slidIn_) {
            slidIn_ = true;
            // On the first check the hub decides right after what shows (it slides the reward in,
            // or the welcome pop-up takes its place).
            if (!firstCheck_) playAnimation(isShown ? "Idle" : "In");
        }
    } else {
        collectedDay_ = 0;
        isRewardCollected = 1;
        slidIn_ = false;
        setCollectEnabled(false);
        if (hub) hub->setDailBonusActive(false);
        // While no reward waits, the reported day is taken as the next to come, so one fewer has
        // been collected: day 3 shows 1 and 2 as completed and 3 as next.
        setUIForDailyRewardsOnCollect(day - 1);
    }
    firstCheck_ = false;
    setDailyBonusBasedOnState();
}

void DailyReward::startCounterUpdateScheduler() {
    schedule([this](float dt) { counterUpdate(dt); }, 1.0f, -1, 0, "counterUpdate");
}

void DailyReward::counterUpdate(float) {
    if (ui::HubHost* hub = ui::HubHost::of(parent())) hub->setTicketCount(LeanPlumVariable::getLifes());
    // A time below zero (a clock gone wrong on the Java side) shows as none.
    const int t = LeanPlumVariable::getHours();
    // The value is in milliseconds despite the getter's name. 3725000 becomes 3725 seconds and
    // shows as "1 : 2 : 5", without leading zeros.
    const int s = t > 0 ? t / 1000 : 0;
    char text[48];
    std::snprintf(text, sizeof text, "%d : %d : %d", s / 3600, (s / 60) % 60, s % 60);
    if (timeText) timeText->setText(text);
    processDailyReward();
}

void DailyReward::processGift(int quantity) { giftItem = drawRandomGift(quantity); }

void DailyReward::setCardType(int item) {
    const std::optional<CardFace> face = cardFaceForItem(item, cardAmountOfItem(item));
    // An item without a card face leaves the sprite and the amount as they were.
    if (!face) {
        engine::log("Check for all the log times");
        return;
    }
    showCardFace(cardSprite.get(), cardAmountText.get(), *face);
}

void DailyReward::provideGiftBasedOnIndex(int day) {
    char quantity[16];
    const auto showTicket = [this](bool ticket) {
        if (cardSprite) cardSprite->setVisible(!ticket);
        if (ticketSprite) ticketSprite->setVisible(ticket);
    };
    if (day == 2 || day == 4) {
        // Even days give lives: 1 on day 2 and 2 on day 4.
        const int lives = day / 2;
        showTicket(true);
        std::snprintf(quantity, sizeof quantity, "%d", lives);
        if (qtyText) qtyText->setText(quantity);
        LeanPlumVariable::addLifes(lives);
    } else if (day == 1 || day == 3 || day == 5) {
        // Odd days give a random gift in growing quantity: 1 on day 1, 2 on day 3 and 3 on day 5.
        const int n = (day + 1) / 2;
        std::snprintf(quantity, sizeof quantity, "%d", n);
        if (qtyText) qtyText->setText(quantity);
        processGift(n);
        // processGift has just set giftItem, so it must run before this test. The draw may yield
        // lives, which show the ticket picture instead of a card.
        if (giftItem == Inventory::ITEM_TICKETS) {
            showTicket(true);
        } else {
            showTicket(false);
            setCardType(giftItem);
        }
    } else {
        engine::log("Not possible");
    }
    Inventory::save();
}

void DailyReward::collectButtonClicked(engine::Counted*) {
    // A second tap, or one while no reward waits, ends here, so a reward is given once.
    if (isRewardCollected) return;
    isRewardCollected = 1;
    // The day is read once, before the timer restart below, so the gift, the log entry and the day
    // slots all use the same number.
    const int day = LeanPlumVariable::getDayOfBonus();
    collectedDay_ = day;
    provideGiftBasedOnIndex(day);
    playAnimation("Gift_In");
    char text[48];
    std::snprintf(text, sizeof text, "DailyBonusCollectedAtDay %d", day);
    Ostrel::logCounter("event_log", Ostrel::qorid, text, "", "", "", "", "", "", "");
    setUIForDailyRewardsOnCollect(day);
    LeanPlumVariable::resetDailyRewardTimer();
    setCollectEnabled(false);
    setDailyBonusBasedOnState();
}

void DailyReward::closeButtonClicked(engine::Counted*) {
    // A tap while the pop-up is already hidden would otherwise play "Out" again and enable the
    // hub's menu.
    if (!isShown) return;
    playAnimation("Out");
    if (ui::HubHost* hub = ui::HubHost::of(parent())) hub->enableMenu();
}

void DailyReward::closeActionHandling() {
    isOpen = false;
    if (ui::HubHost* hub = ui::HubHost::of(parent())) hub->enableMenu();
    playAnimation("Out");
}
