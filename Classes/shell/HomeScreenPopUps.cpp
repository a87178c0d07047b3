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
    DailyReward* reward = m_dailyReward();
    if (!reward || reward->isRewardCollected) return;
    openPopUp<DailyReward>();
}

void HomeScreen::settingsClicked(engine::Counted*) {
    if (m_playClicked) return;
    clickSound();
    if (!openPopUp<SettingsScreen>()) disableMenu();
}

void HomeScreen::marketClicked(engine::Counted*) {
    if (m_playClicked) return;
    LeanPlumVariable::logOnLeanPlum("Buy_Screen_Open");
    clickSound();
    if (BuyScreen* store = openPopUp<BuyScreen>())
        store->isSwipeEnabled = true;
    else
        disableMenu();
}

// Three ways out. Logged in without gift data: the menu stays off and receivedGiftsDataFilled
// opens the pop-up when the data comes. Logged in with data: it opens at once. Not logged in: a
// toast, and the menu is turned on again.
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
        openPopUp<TicketCounterUI>("TicketCounter_In");
        return;
    }
    Ostrel::showToastWithMsg("Fb is not logged in");
    enableMenu();
}

// Finishes the click that buyTicketClicked left waiting, now that the gift data can fill the
// friends list.
void HomeScreen::receivedGiftsDataFilled() {
    if (TicketCounterUI* tickets = m_ticketPopUp()) {
        tickets->enableButtonBasedOnFbLogin();
        clickSound();
        openPopUp<TicketCounterUI>("TicketCounter_In");
        tickets->createFriendsForReceivedGiftsPopUp();
        tickets->setUpScrollViewForRecievedGifts();
    }
    // The flag is true just while buyTicketClicked has an observer registered, so one answer ends
    // the watch and a later post does not open the pop-up again.
    if (m_observingRequestData) {
        engine::Notifications::shared().forget(this, notification::FbRequestData);
        m_observingRequestData = false;
    }
    // Set even when there is no pop-up, so later clicks do not ask for the data again.
    m_requestDataLoaded = true;
}
