// The hub's gifts button and its observers of the social-login answers.
#include "challenges/PlayerProfile.h"
#include "economy/FriendsMFS.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "platform/NotificationNames.h"
#include "platform/Ostrel.h"
#include "shell/FbLoginAnswer.h"
#include "shell/HomeScreen.h"

namespace {

// The stored value wins; an empty store takes the answer's value for good.
std::string keepFirst(const char* key, const std::string& answered) {
    engine::Settings& settings = engine::Settings::shared();
    // With "Ann" stored, an answer of "Bob" returns "Ann". An empty answer leaves the stored text
    // empty, so a later answer can still fill it.
    const std::string stored = settings.textOf(key, "");
    if (!stored.empty()) return stored;
    settings.setText(key, answered);
    settings.flush();
    return answered;
}

}  // namespace

void HomeScreen::fbClicked(engine::Counted*) {
    networkToast();
    // Once PLAY has been pressed the button does no more than show the toast above, so no gifts or
    // login open over the start of a level.
    if (m_playClicked) return;
    if (Ostrel::isLoggedInFB()) {
        clickSound();
        if (FriendsMFS* gifts = m_giftPopUp()) gifts->floodList();
        if (!Ostrel::qorid.empty()) Ostrel::logCounter("event_log", Ostrel::qorid, "gift_open", "FB");
        disableMenu();
        return;
    }
    if (!Ostrel::qorid.empty()) Ostrel::logCounter("event_log", Ostrel::qorid, "gift_open", "Guest");
    Ostrel::doFacebookLogin();
    // onFBLogin comes back to fbClicked, which then finds the player logged in and opens the gifts
    // without a second press.
    observe(notification::FbUserData, &HomeScreen::onFBLogin);
}

void HomeScreen::onFBLogin() {
    Ostrel::showToastWithMsg("FB Login Successful");
    const FbLoginAnswer answer = FbLoginAnswer::read(Ostrel::fbUserJson);
    // Stops on a failed answer, because fbClicked would find no login and ask for one again.
    if (!answer.readable || answer.failed) return;
    fbClicked(nullptr);
}

void HomeScreen::onFBLoginFromChallenge() {
    Ostrel::showToastWithMsg("FB Login Successful");
    const FbLoginAnswer answer = FbLoginAnswer::read(Ostrel::fbUserJson);
    if (!answer.readable) return;
    // Only an unreadable answer ends this path. A failed one leaves the player's name and picture
    // alone and still goes on to the Qor login.
    if (!answer.failed) {
        PlayerProfile* profile = PlayerProfile::getInstance();
        profile->playerName = keepFirst("myName", answer.firstName);
        profile->playerImageUrl = keepFirst("imageurl", answer.imageUrl);
    }
    Ostrel::doQorLogin();
    observe(notification::QorUserData, &HomeScreen::onQorLogin);
}

void HomeScreen::onQorLogin() { engine::log("HomeScreen: Qor login answered for %s", Ostrel::qorid.c_str()); }

void HomeScreen::onGplusLogin() {
    // An answer does not mean the sign-in worked, so the achievements open only if the player is
    // now signed in.
    if (!Ostrel::isLoggedInGoogle()) return;
    if (!Ostrel::qorid.empty()) Ostrel::logCounter("event_log", Ostrel::qorid, "achievements_open", "G+");
    Ostrel::displayAchievements();
}
