// The hub's buttons that slide in one of its economy pop-ups.
#include "economy/BuyScreen.h"
#include "economy/DailyReward.h"
#include "economy/SettingsScreen.h"
#include "economy/TicketCounterUI.h"
#include "engine/Notifications.h"
#include "platform/LeanPlumVariable.h"
#include "platform/NotificationNames.h"
#include "platform/Ostrel.h"
#include "shell/HomeScreen.h"

void HomeScreen::dailyRewardClicked(engine::Counted*) {
    DailyReward* reward = m_dailyReward.get();
    if (!reward || reward->isRewardCollected) return;
    reward->playAnimation("In");
    disableMenu();
}

void HomeScreen::settingsClicked(engine::Counted*) {
    if (m_playClicked) return;
    clickSound();
    if (SettingsScreen* settings = m_settingsScreen.get()) settings->playAnimation("In");
    disableMenu();
}

void HomeScreen::marketClicked(engine::Counted*) {
    if (m_playClicked) return;
    LeanPlumVariable::logOnLeanPlum("Buy_Screen_Open");
    clickSound();
    if (BuyScreen* store = m_buyScreen.get()) {
        store->playAnimation("In");
        store->isSwipeEnabled = true;
    }
    disableMenu();
}

void HomeScreen::buyTicketClicked(engine::Counted*) {
    if (m_playClicked) return;
    disableMenu();
    if (Ostrel::isLoggedInFB() && !m_requestDataLoaded) {
        Ostrel::getFbRequestData();
        m_observingRequestData = true;
        observe(notification::FbRequestData, &HomeScreen::receivedGiftsDataFilled);
        return;
    }
    if (Ostrel::isLoggedInFB() && m_requestDataLoaded) {
        if (TicketCounterUI* tickets = m_ticketPopUp.get()) tickets->playAnimation("TicketCounter_In");
        return;
    }
    Ostrel::showToastWithMsg("Fb is not logged in");
    enableMenu();
}

void HomeScreen::receivedGiftsDataFilled() {
    if (TicketCounterUI* tickets = m_ticketPopUp.get()) {
        tickets->enableButtonBasedOnFbLogin();
        clickSound();
        tickets->playAnimation("TicketCounter_In");
        tickets->createFriendsForReceivedGiftsPopUp();
        tickets->setUpScrollViewForRecievedGifts();
    }
    if (m_observingRequestData) {
        engine::Notifications::shared().forget(this, notification::FbRequestData);
        m_observingRequestData = false;
    }
    m_requestDataLoaded = true;
}
