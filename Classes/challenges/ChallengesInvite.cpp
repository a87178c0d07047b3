/*
 * Runs the first-time challenge screen, which asks the Java side for Facebook friends in two ways:
 * on opening, for the list behind the six pictures, and on a button, for the picker whose answer
 * becomes an invitation. Both answers arrive as notifications, and their data is then read from
 * Ostrel's shared fields. The open challenge, the home button and the back key all leave through
 * leaveFor, which drops the observers before the fade and lets only the first exit through.
 */
#include "challenges/ChallengesInvite.h"

#include <cstdlib>

#include "challenges/ChallengeDiffSelector.h"
#include "challenges/ChallengePictures.h"
#include "challenges/ChallengesInviteLoader.h"
#include "engine/HttpRequest.h"
#include "engine/Log.h"
#include "engine/Notifications.h"
#include "engine/Settings.h"
#include "engine/Stage.h"
#include "gameplay/GameSharedData.h"
#include "platform/FriendJson.h"
#include "platform/NotificationNames.h"
#include "platform/Ostrel.h"
#include "ui/ClickSound.h"
#include "ui/Openers.h"

namespace {

// The stored flag that inviteFriendsFromFb sets and getChallengesInvite reads; addFriendClicked
// opens the same picker without setting it.
constexpr const char* kInviteClicked = "inviteFriendsFromFbClicked";

}  // namespace

const ui::Members<ChallengesInvite> ChallengesInvite::members = {
    {"bgLayer", &ChallengesInvite::bgLayer},
    {"node", &ChallengesInvite::node},
    {"homeNode", &ChallengesInvite::homeNode},
    {"addFriend", &ChallengesInvite::addFriend},
    {"leaderboardNode", &ChallengesInvite::leaderboardNode},
    {"pic1", &ChallengesInvite::pic1},
    {"pic2", &ChallengesInvite::pic2},
    {"pic3", &ChallengesInvite::pic3},
    {"pic4", &ChallengesInvite::pic4},
    {"pic5", &ChallengesInvite::pic5},
    {"pic6", &ChallengesInvite::pic6},
};
const ui::Callbacks<ChallengesInvite> ChallengesInvite::callbacks = {
    {"playOpenChallengeClicked", &ChallengesInvite::playOpenChallengeClicked},
    {"inviteFriendsFromFb", &ChallengesInvite::inviteFriendsFromFb},
    {"addFriendClicked", &ChallengesInvite::addFriendClicked},
    {"leaderBoardsClicked", &ChallengesInvite::leaderBoardsClicked},
    {"homeClicked", &ChallengesInvite::homeClicked},
};

bool ChallengesInvite::init() {
    if (!engine::Layer::init()) return false;
    isObservingAllFriends = false;
    isPickerOpen = false;
    setBackKeyEnabled(true);
    return true;
}

ChallengesInvite* ChallengesInvite::getChallengesInvite() {
    ChallengesInvite* screen = ui::loadLayout<ChallengesInvite>("GameUI/Challenges_Invite.ccbi");
    if (!screen) return nullptr;
    screen->runSequence(engine::Settings::shared().boolOf(kInviteClicked, false) ? "Invite_Sent" : "Invite");
    // Emptied before the request, so that friends left from an earlier visit do not count towards
    // the seven that setRandomImageOfFriends needs.
    Ostrel::inviteFbFriends.clear();
    Ostrel::getAllFbFriends();
    engine::Notifications::shared().observe(screen, notification::FbAllFriends,
                                            [screen](engine::Counted*) { screen->allFriendsLoaded(); });
    screen->isObservingAllFriends = true;
    screen->setNotification();
    return screen;
}

void ChallengesInvite::setScaleBasedOnDesignResolution(float scale) {
    if (bgLayer) bgLayer->setScale(bgLayer->scale() * GameSharedData::getSharedInstance()->maxScale);
    for (engine::Node* n : {node.get(), homeNode.get(), leaderboardNode.get(), addFriend.get()})
        if (n) n->setScale(n->scale() * scale);
}

// The observers are the screen's own (target this): they go with it, so none outlives it.
void ChallengesInvite::setNotification() {
    engine::Notifications::shared().observe(this, notification::FbPickerAllFriends,
                                            [this](engine::Counted*) { friendSelectorCallBack(); });
}

// Called by leaveFor before the fade, so that a late answer does not start picture requests or
// invitations on a screen that is on its way out. The flag keeps the friend list's observer from
// being forgotten twice.
void ChallengesInvite::removeNotification() {
    engine::Notifications& n = engine::Notifications::shared();
    n.forget(this, notification::FbPickerAllFriends);
    if (isObservingAllFriends) {
        n.forget(this, notification::FbAllFriends);
        isObservingAllFriends = false;
    }
}

void ChallengesInvite::performCleanUp() { animationManager = nullptr; }

void ChallengesInvite::leaveFor(engine::Scene* scene) {
    // A null `scene` changes nothing: leaving_ stays false and the observers stay, so the screen
    // goes on working and the player can try again.
    if (leaving_ || !scene) return;
    // Set before the cleanup and never reset: a second press or the back key during the 0.5 s fade
    // must not replace the scene again.
    leaving_ = true;
    removeNotification();
    performCleanUp();
    engine::Stage::shared().replaceWithFade(scene, kFade);
}

void ChallengesInvite::playOpenChallengeClicked(engine::Counted*) {
    if (leaving_) return;
    ui::playClickSound();
    engine::Scene* scene = engine::Scene::make();
    // One opponent: the selector makes the first bot for the player's level that opponent.
    if (ChallengeDiffSelector* selector = ChallengeDiffSelector::getChallengeDiffSelector(1)) scene->add(selector);
    leaveFor(scene);
}

void ChallengesInvite::homeClicked(engine::Counted*) {
    if (leaving_) return;
    ui::playClickSound();
    leaveFor(ui::Openers::openScene(ui::opener::HomeScreen, "ChallengesInvite: the home hub is not built yet"));
}

void ChallengesInvite::onBackKey() {
    // Only the back key waits for the picker; the home button looks at leaving_ alone.
    if (isPickerOpen || leaving_) return;
    leaveFor(ui::Openers::openScene(ui::opener::HomeScreen, "ChallengesInvite: the home hub is not built yet"));
}

// Both callers set isPickerOpen before they call this, and the order matters: the flag is taken
// back here when the picker cannot be asked. Set afterwards, it would stay true with no answer to
// clear it, and the back key would do nothing.
void ChallengesInvite::openPicker() {
    Ostrel::m_selectedFromFriendPicker.clear();
    // No picker to ask (the Java method is missing): no answer will come, so nothing waits for
    // one and the back key keeps working.
    if (!Ostrel::invitableFacebookFriendPicker()) {
        engine::log("ChallengesInvite: no friend picker to open");
        isPickerOpen = false;
    }
}

void ChallengesInvite::inviteFriendsFromFb(engine::Counted*) {
    ui::playClickSound();
    isPickerOpen = true;
    engine::Settings& settings = engine::Settings::shared();
    settings.setBool(kInviteClicked, true);
    // Written out before the picker opens, so that the next visit starts in "Invite_Sent" even if
    // the game does not come back from the picker.
    settings.flush();
    runSequence("Invite_Sent");
    openPicker();
}

void ChallengesInvite::addFriendClicked(engine::Counted*) {
    ui::playClickSound();
    isPickerOpen = true;
    openPicker();
}

void ChallengesInvite::leaderBoardsClicked(engine::Counted*) {
    ui::playClickSound();
    Ostrel::showToastWithMsg(Ostrel::isNetworkConnected() ? "Loading.Please wait..."
                                                          : "Please check your internet connection!");
    if (!Ostrel::isLoggedInGoogle()) Ostrel::doGooglePlusLogin();
    Ostrel::displayAllLeaderboards();
}

void ChallengesInvite::allFriendsLoaded() { setRandomImageOfFriends(); }

void ChallengesInvite::setRandomImageOfFriends() {
    // The guard also keeps the index below inside the list: seven friends cover places 0 to 5,
    // while with six nothing is asked for and the layout's own pictures stay.
    if (Ostrel::inviteFbFriends.size() < kFriendsForPictures) return;
    // The tag is the picture's place as text, "0" to "5"; onImageDataRequestComplete turns it back
    // into a slot, so the replies may come in any order.
    for (int j = 0; j < kPictures; ++j)
        challengepicture::fetchInto(this, Ostrel::inviteFbFriends[size_t(j)].imageUrl, std::to_string(j));
}

engine::Ref<engine::Sprite>* ChallengesInvite::picture(int j) {
    engine::Ref<engine::Sprite>* slots[kPictures] = {&pic1, &pic2, &pic3, &pic4, &pic5, &pic6};
    return j >= 0 && j < kPictures ? slots[j] : nullptr;
}

void ChallengesInvite::onImageDataRequestComplete(engine::HttpReply* reply) {
    engine::Texture* texture = challengepicture::textureOf(reply);  // a failure is logged there
    if (!texture || !reply->request()) return;
    const std::string tag = challengepicture::tagOf(reply);
    char* end = nullptr;
    const long j = std::strtol(tag.c_str(), &end, 10);
    // The tag counts only when it is not empty and was read to its end, since strtol alone would
    // take "3x" for 3 and "x" for 0. So "3" goes to pic4, and picture() refuses "6" with null.
    engine::Ref<engine::Sprite>* slot = tag.empty() || *end ? nullptr : picture(int(j));
    // The friend's picture takes the place and size of the one it replaces.
    if (slot) challengepicture::replace(*slot, texture);
}

// Rebuilds the picked list from the picker's JSON and sends one request to everyone in it. An
// answer without a readable list leaves nobody picked and ends in the "No friend selected" toast.
// Either way isPickerOpen is cleared at the end, which frees the back key.
void ChallengesInvite::friendSelectorCallBack() {
    std::vector<friendInvitePerson>& picked = Ostrel::m_selectedFromFriendPicker;
    // The loop below only appends, so without this a second answer would invite the first one's
    // friends again.
    picked.clear();
    rapidjson::Document doc;
    Ostrel::fillGameData(doc, Ostrel::pickerAllFbFriendsJson);
    if (const rapidjson::Value* data = friendjson::dataArray(doc, "ChallengesInvite: the picked friends")) {
        for (const rapidjson::Value& element : data->GetArray()) {
            friendInvitePerson p;
            // An entry that cannot be read is passed over; the others still get their invitation.
            if (!friendjson::readInvitee(element, p)) continue;
            Ostrel::findAndReplace(p.imageUrl, "https", "http");
            picked.push_back(std::move(p));
        }
    }
    std::vector<std::string> recipients;
    for (const friendInvitePerson& p : picked) recipients.push_back(p.fbRequestToken);
    if (!recipients.empty()) {
        Ostrel::sendFbRequest(recipients, kInviteRequest);
        Ostrel::showToastWithMsg("Invite requests successful");
    } else {
        Ostrel::showToastWithMsg("No friend selected");
    }
    isPickerOpen = false;
}
