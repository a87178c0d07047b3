/*
 * Builds the challenge hub and runs its tabs, buttons, pop-ups and touches. The factory loads the
 * layout, adds the list, picker and pop-ups, picks the first tab, and only then turns touches on.
 * The hub receives touches itself and passes them to the picker or to one button's menu, whose
 * callback does the work; tabState and the static ChallengeMenuState decide who may react. Opening
 * a record's pop-up also sets the engine's currentIndex, which the end of a challenge game reads
 * later. Ways out to another screen run doCleanUp before the scene is replaced.
 */
#include "challenges/ChallengeHomeScreen.h"

#include <rapidjson/document.h>

#include "challenges/BotGenerator.h"
#include "challenges/ChallengeEngine.h"
#include "challenges/ChallengeLostPopUp.h"
#include "challenges/ChallengeRecievedPopUp.h"
#include "challenges/ChallengeScreen.h"
#include "challenges/ChallengeWonPopUp.h"
#include "challenges/ChallengesInviteFriendsScroller.h"
#include "challenges/StatsScreen.h"
#include "engine/Log.h"
#include "engine/Notifications.h"
#include "engine/Stage.h"
#include "engine/Touch.h"
#include "gameplay/GameSharedData.h"
#include "platform/FriendJson.h"
#include "platform/NotificationNames.h"
#include "platform/Ostrel.h"
#include "ui/ClickSound.h"
#include "ui/Openers.h"

// Static, so it outlives a single hub; the destructor sets it back to true, or a hub destroyed
// with a pop-up open would leave the next one with dead buttons.
bool ChallengeHomeScreen::ChallengeMenuState = true;

// Ties names in the layout file to fields. The strings must match the layout, whatever the fields
// are called; a field that is not filled stays null, which is why the code below tests each one
// before use.
const ui::Members<ChallengeHomeScreen> ChallengeHomeScreen::members = {
    {"bgNode", &ChallengeHomeScreen::bgNode},
    {"notificBg", &ChallengeHomeScreen::notificBg},
    {"challengeMenu", &ChallengeHomeScreen::challengeMenu},
    {"notificationMenu", &ChallengeHomeScreen::notificationMenu},
    {"homeMenu", &ChallengeHomeScreen::homeMenu},
    {"addFriend", &ChallengeHomeScreen::addFriend},
    {"profileScreen", &ChallengeHomeScreen::profileScreen},
    {"leaderBoardMenu", &ChallengeHomeScreen::leaderBoardMenu},
    {"challengeText", &ChallengeHomeScreen::challengeText},
    {"notificText", &ChallengeHomeScreen::notificText},
    {"notificIcon", &ChallengeHomeScreen::notificIcon},
    {"challengesButton", &ChallengeHomeScreen::challengesButton},
    {"notificationButton", &ChallengeHomeScreen::notificationButton},
    {"homeButton", &ChallengeHomeScreen::homeButton},
    {"addFriendButton", &ChallengeHomeScreen::addFriendButton},
    {"playerProfileButton", &ChallengeHomeScreen::playerProfileButton},
    {"leaderBoardButton", &ChallengeHomeScreen::leaderBoardButton},
    {"touchBox", &ChallengeHomeScreen::touchBox},
    {"challengeTouchBox", &ChallengeHomeScreen::challengeTouchBox},
    {"notificationTouchBox", &ChallengeHomeScreen::notificationTouchBox},
    {"homeTouchBox", &ChallengeHomeScreen::homeTouchBox},
    {"addFriendsTouchBox", &ChallengeHomeScreen::addFriendsTouchBox},
    {"profileTouchBox", &ChallengeHomeScreen::profileTouchBox},
    {"leaderBoardTouchBox", &ChallengeHomeScreen::leaderBoardTouchBox},
};
// The names on the left are the layout's and differ from the methods': "homeClicked" runs
// homeButtonClicked. A method can be renamed freely, but a changed string no longer matches the
// layout.
const ui::Callbacks<ChallengeHomeScreen> ChallengeHomeScreen::callbacks = {
    {"homeClicked", &ChallengeHomeScreen::homeButtonClicked},
    {"addFriendsClicked", &ChallengeHomeScreen::addFriendsButtonClicked},
    {"profileButtonClicked", &ChallengeHomeScreen::profileButtonClicked},
    {"leaderBoardsClicked", &ChallengeHomeScreen::leaderBoardsButtonClicked},
    {"notificationClicked", &ChallengeHomeScreen::notificationButtonClicked},
    {"challengeClicked", &ChallengeHomeScreen::challengeButtonClicked},
};

namespace {

void logEvent(const char* name) { Ostrel::logCounter("event_log", Ostrel::qorid, name, "", "", "", "", "", "", ""); }

// A pop-up that could not be built leaves its slot null, and the matching show method then does
// nothing. "Normal" is played so that the pop-up waits in its resting state until "In".
template <class P>
void addPopUp(ChallengeHomeScreen* hub, P* popUp, engine::Ref<P>& slot) {
    if (!popUp) return;
    hub->add(popUp, 0);
    slot = popUp;
    popUp->playAnimation("Normal");
}

}  // namespace

ChallengeHomeScreen::ChallengeHomeScreen() = default;

bool ChallengeHomeScreen::init() {
    if (!engine::Layer::init()) return false;
    setBackKeyEnabled(true);
    return true;
}

ChallengeHomeScreen::~ChallengeHomeScreen() {
    ChallengeMenuState = true;
    // Covers a hub that is destroyed without doCleanUp having run, so no observer stays registered
    // for a dead object.
    engine::Notifications::shared().forgetAll(this);
}

ChallengeHomeScreen* ChallengeHomeScreen::getChallengeHomeScreen() {
    // The layout is read and scaled by the design scale (setScaleBasedOnDesignResolution).
    ChallengeHomeScreen* hub = ui::loadLayout<ChallengeHomeScreen>(kLayoutFile);
    if (!hub) return nullptr;

    // Everything is added at order 0, so the order of adding decides what lies on top: the list,
    // then the picker, then the pop-ups above both.
    if (ChallengeScreen* list = ChallengeScreen::createGiftPopUp()) {
        hub->add(list, 0);
        hub->notificationScreen = list;
        list->playAnimation("Normal");
        list->setVisible(false);
    }
    if (ChallengesInviteFriendsScroller* picker =
            ChallengesInviteFriendsScroller::getChallengesInviteFriendsScrollerLoader()) {
        hub->add(picker, 0);
        hub->friendsScroller = picker;
        picker->playAnimation("Idle");
    }
    addPopUp(hub, ChallengeRecievedPopUp::getChallengeRecievedPopUp(), hub->m_challengeRecievedPopUp);
    addPopUp(hub, ChallengeLostPopUp::getChallengeLostPopUp(), hub->m_challengeLostPopUp);
    addPopUp(hub, ChallengeWonPopUp::getChallengeWonPopUp(), hub->m_challengeWonPopUp);

    // Must come after the list and the picker are stored, since it shows one and hides the other;
    // run earlier, it would find both null and the list would stay hidden.
    hub->processTabToShow();
    hub->setTouchEnabled(true);
    // The observer holds only a weak reference, so being registered does not keep the hub alive,
    // and a notification that finds the hub gone does nothing.
    engine::Weak<ChallengeHomeScreen> weak(hub);
    engine::Notifications::shared().observe(hub, notification::FbPickerAllFriends, [weak](engine::Counted*) {
        if (ChallengeHomeScreen* h = weak.get()) h->friendSelectorCallBack();
    });
    hub->observingPicker = true;
    return hub;
}

// Multiplies the scale each node already has: a node at 0.5 with scale 2 ends at 1.0, and a second
// call would make it 2.0, so it must run once per layout. The background uses maxScale instead of
// the design scale.
void ChallengeHomeScreen::setScaleBasedOnDesignResolution(float scale) {
    if (bgNode) bgNode->setScale(bgNode->scale() * GameSharedData::getSharedInstance()->maxScale);
    std::vector<engine::Node*> scaled = {
        notificBg.get(),          notificIcon.get(),       challengesButton.get(),     notificationButton.get(),
        homeButton.get(),         addFriendButton.get(),   playerProfileButton.get(),  leaderBoardButton.get(),
        touchBox.get(),           challengeTouchBox.get(), notificationTouchBox.get(), homeTouchBox.get(),
        addFriendsTouchBox.get(), profileTouchBox.get(),   leaderBoardTouchBox.get()};
    for (engine::Node* n : scaled)
        if (n) n->setScale(n->scale() * scale);
    // The tab items are looked up here because the layout's menus are filled by now; showTabItems
    // relies on them.
    challengeTabItem = challengeMenu ? challengeMenu->firstItem() : nullptr;
    notificationTabItem = notificationMenu ? notificationMenu->firstItem() : nullptr;
}

// ---- tabs ----

void ChallengeHomeScreen::showTabItems(int state) {
    // The shown tab's own item is disabled and the other enabled, so a press can only switch to
    // the other tab.
    if (notificationTabItem) notificationTabItem->setEnabled(state != NOTIFICATION_TAB);
    if (challengeTabItem) challengeTabItem->setEnabled(state != CHALLENGE_TAB);
}

void ChallengeHomeScreen::processTabToShow() {
    // Any record counts here, whatever its state. With one or more the hub opens on the list with
    // the icon visible; with none it opens on the picker and the icon is hidden.
    const bool pending = !ChallengeEngine::getInstance()->records.empty();
    setTabState(pending ? NOTIFICATION_TAB : CHALLENGE_TAB);
    if (notificIcon) notificIcon->setVisible(pending);
    showTabItems(pending ? NOTIFICATION_TAB : CHALLENGE_TAB);
}

// Ignores any value that is not one of the two tabs, leaving the old tab up. It does not touch the
// tab items, so callers follow it with showTabItems. tabState also steers the touch methods.
void ChallengeHomeScreen::setTabState(int state) {
    if (state != CHALLENGE_TAB && state != NOTIFICATION_TAB) return;
    tabState = state;
    const bool notifications = state == NOTIFICATION_TAB;
    if (notificBg) notificBg->setVisible(notifications);
    if (friendsScroller) friendsScroller->setVisible(!notifications);
    if (notificationScreen) notificationScreen->setVisible(notifications);
}

void ChallengeHomeScreen::notificationButtonClicked(engine::Counted*) {
    ui::playClickSound();
    logEvent("NotificationClicked");
    setTabState(NOTIFICATION_TAB);
    showTabItems(NOTIFICATION_TAB);
}

void ChallengeHomeScreen::challengeButtonClicked(engine::Counted*) {
    ui::playClickSound();
    setTabState(CHALLENGE_TAB);
    showTabItems(CHALLENGE_TAB);
}

// ---- the four buttons ----

void ChallengeHomeScreen::leaveFor(engine::Scene* scene) {
    // Without a scene there is nothing to fade to, and the hub stays on the stage.
    if (scene) engine::Stage::shared().replaceWithFade(scene, kFadeSeconds);
}

void ChallengeHomeScreen::homeButtonClicked(engine::Counted*) {
    // The mark is set by touchBegan and still stands while touchEnded runs this callback. Clearing
    // it here means a second call from the same press does nothing.
    if (!buttonMarks[HomeButton]) return;
    buttonMarks[HomeButton] = false;
    ui::playClickSound();
    BotGenerator::getInstance()->performCleanUp();
    doCleanUp();
    leaveFor(ui::Openers::openScene(ui::opener::HomeScreen, "ChallengeHomeScreen: the home hub is not built"));
}

void ChallengeHomeScreen::profileButtonClicked(engine::Counted*) {
    // Logged ahead of the mark test, so a call that is then turned away is counted as well.
    logEvent("profileClicked");
    if (!buttonMarks[ProfileButton]) return;
    buttonMarks[ProfileButton] = false;
    ui::playClickSound();
    doCleanUp();
    engine::Scene* scene = engine::Scene::make();
    if (engine::Node* stats = StatsScreen::getStatsScreen()) scene->add(stats);
    leaveFor(scene);
}

void ChallengeHomeScreen::addFriendsButtonClicked(engine::Counted*) {
    ui::playClickSound();
    logEvent("invite_button_clicked");
    // Drops the previous choice before the picker opens; the new one arrives later through the
    // FbPickerAllFriends notification, in friendSelectorCallBack.
    Ostrel::m_selectedFromFriendPicker.clear();
    Ostrel::invitableFacebookFriendPicker();
}

void ChallengeHomeScreen::leaderBoardsButtonClicked(engine::Counted*) {
    ui::playClickSound();
    logEvent("leaderboardsClicked");
    if (!Ostrel::isLoggedInGoogle()) Ostrel::doGooglePlusLogin();
    Ostrel::displayAllLeaderboards();
}

// ---- invitations through the Java friend picker ----

void ChallengeHomeScreen::friendSelectorCallBack() {
    // Emptied before the answer is read, so a failed or unreadable answer ends with no ids and the
    // "No friend selected" message rather than with an earlier choice.
    Ostrel::m_selectedFromFriendPicker.clear();
    rapidjson::Document doc;
    Ostrel::fillGameData(doc, Ostrel::pickerAllFbFriendsJson);
    if (friendjson::isSuccess(doc)) {
        Ostrel::Log("the response code compare:", friendjson::statusOf(doc));
        // The picture addresses are kept as they came: an https picture stays https.
        if (const rapidjson::Value* data = friendjson::dataArray(doc, "ChallengeHomeScreen: the picked friends")) {
            for (const rapidjson::Value& f : data->GetArray()) {
                friendInvitePerson person;
                // An entry that cannot be read is skipped and the rest still count: three entries
                // with one unreadable give two ids.
                if (friendjson::readInvitee(f, person)) Ostrel::m_selectedFromFriendPicker.push_back(person);
            }
        }
    }
    std::vector<std::string> ids;
    for (const friendInvitePerson& p : Ostrel::m_selectedFromFriendPicker) ids.push_back(p.fbRequestToken);
    if (!ids.empty()) {
        Ostrel::sendFbRequest(ids, kInviteRequest);
        Ostrel::showToastWithMsg("Invite requests successful");
    } else {
        Ostrel::showToastWithMsg("No friend selected");
    }
}

// ---- the back key and the clean-up ----

void ChallengeHomeScreen::closeActionHandling() {
    // At most one pop-up is closed per press, looked for in the order received, lost, won. While
    // one is open the hub itself is not left.
    ClosePopUpBehaviour* open = nullptr;
    if (m_challengeRecievedPopUp && m_challengeRecievedPopUp->isOpen)
        open = m_challengeRecievedPopUp.get();
    else if (m_challengeLostPopUp && m_challengeLostPopUp->isOpen)
        open = m_challengeLostPopUp.get();
    else if (m_challengeWonPopUp && m_challengeWonPopUp->isOpen)
        open = m_challengeWonPopUp.get();
    if (open) {
        open->closeActionHandling();
        ChallengeMenuState = true;
        return;
    }
    ChallengeMenuState = true;
    // The hub is still around during the fade, so a second back press would clean up and change
    // the scene again; canGoBack lets only the first through.
    if (!canGoBack) return;
    canGoBack = false;
    BotGenerator::getInstance()->performCleanUp();
    doCleanUp();
    leaveFor(ui::Openers::openScene(ui::opener::HomeScreen, "ChallengeHomeScreen: the home hub is not built"));
}

void ChallengeHomeScreen::performCleanUp() {
    BotGenerator::getInstance()->performCleanUp();
    doCleanUp();
}

// Once this has run the hub no longer answers the friend picker, even while it still exists. The
// observingPicker flag makes a repeated call skip the observer, which is already gone.
void ChallengeHomeScreen::doCleanUp() {
    if (friendsScroller) friendsScroller->performCleanup();
    if (observingPicker) {
        engine::Notifications::shared().forget(this, notification::FbPickerAllFriends);
        observingPicker = false;
    }
    animationManager = nullptr;
    removeDelegate();
}

void ChallengeHomeScreen::removeDelegate() { setTouchEnabled(false); }

void ChallengeHomeScreen::addRemoveLostPop() {
    if (!m_challengeLostPopUp) return;
    // Holds the pop-up alive between its removal and its return, independently of the member.
    engine::Ref<ChallengeLostPopUp> keep = m_challengeLostPopUp;
    keep->removeFromParent(false);
    add(keep.get(), 0);
}

// ---- what the list's cells open ----

void ChallengeHomeScreen::popUpSequenceStarts(const std::string& name) {
    // Other sequence names, such as "Normal", change nothing. "In" leaves ChallengeMenuState alone
    // because the cell that opened the pop-up has already cleared it; "Out" has to set it again.
    if (name == "In") {
        if (notificationScreen) notificationScreen->disableAllTheMenus();
    } else if (name == "Out") {
        ChallengeMenuState = true;
        if (notificationScreen) notificationScreen->enableAllTheMenus();
    }
}

// Both indexes name the record before the pictures are chosen, and "In" plays last so the pop-up
// appears already filled. currentIndex is also the record that a rematch or an answer at the end
// of a game works on.
void ChallengeHomeScreen::showWonPopUp(int index) {
    if (!m_challengeWonPopUp) return;
    m_challengeWonPopUp->recordIndex = index;
    ChallengeEngine::getInstance()->currentIndex = index;
    m_challengeWonPopUp->setUserImages();
    m_challengeWonPopUp->playAnimation("In");
}

void ChallengeHomeScreen::showLostPopUp(int index) {
    if (!m_challengeLostPopUp) return;
    m_challengeLostPopUp->recordIndex = index;
    ChallengeEngine::getInstance()->currentIndex = index;
    m_challengeLostPopUp->setUserImages();
    m_challengeLostPopUp->playAnimation("In");
}

// The record's data is loaded before "In", so the pop-up does not show the previous record's
// contents as it appears. Setting currentIndex makes this the record whose level startRecordLevel
// plays and which answerCurrentRecord settles.
void ChallengeHomeScreen::showRecievedPopUp(int index) {
    if (!m_challengeRecievedPopUp) return;
    m_challengeRecievedPopUp->loadIndexData(index);
    ChallengeEngine::getInstance()->currentIndex = index;
    m_challengeRecievedPopUp->recordIndex = index;
    m_challengeRecievedPopUp->playAnimation("In");
}

// ---- touches ----

engine::Menu* ChallengeHomeScreen::menuOf(int button) const {
    switch (button) {
        case ChallengeButton: return challengeMenu.get();
        case NotificationButton: return notificationMenu.get();
        case HomeButton: return homeMenu.get();
        case AddFriendsButton: return addFriend.get();
        case ProfileButton: return profileScreen.get();
        case LeaderBoardButton: return leaderBoardMenu.get();
        default: return nullptr;
    }
}

engine::ColorLayer* ChallengeHomeScreen::boxOf(int button) const {
    switch (button) {
        case ChallengeButton: return challengeTouchBox.get();
        case NotificationButton: return notificationTouchBox.get();
        case HomeButton: return homeTouchBox.get();
        case AddFriendsButton: return addFriendsTouchBox.get();
        case ProfileButton: return profileTouchBox.get();
        case LeaderBoardButton: return leaderBoardTouchBox.get();
        default: return nullptr;
    }
}

void ChallengeHomeScreen::registerTouch() {
    // The last argument makes the hub swallow the touches it accepts, so returning true from
    // touchBegan keeps them from everything behind it.
    engine::TouchRouter::shared().addTargeted(this, this, kTouchPriority, true);
}

// The content area is tested first, so a button box that reached into it would not get the touch
// there. Outside it the touch is always accepted, even when no button is hit or the buttons are
// off.
bool ChallengeHomeScreen::touchBegan(engine::TouchPoint* touch) {
    const engine::Point p = touch->location();
    touchStartScene = p;
    touchStartView = touch->viewLocation();
    if (touchBox && touchBox->worldBoundingBox().contains(p)) {
        recogniser.began(p);
        // Refusing the touch lets it travel on to the list or an open pop-up; on the challenge tab
        // the hub keeps it and feeds the picker by hand.
        if (tabState != CHALLENGE_TAB) return false;
        if (friendsScroller) friendsScroller->touchBegan(touch);
        return true;
    }
    recogniser.began(p);
    if (!ChallengeMenuState) return true;
    for (int b = 0; b < kButtons; ++b) {
        engine::ColorLayer* box = boxOf(b);
        // The first box that holds the point wins. If the boxes of home (2) and profile (4)
        // overlapped, a touch in both would go to home alone.
        if (!box || !box->worldBoundingBox().contains(p)) continue;
        engine::Menu* menu = menuOf(b);
        // Marked only if the menu took the touch, so a press that it refused fires nothing at the
        // end.
        buttonMarks[b] = menu && menu->touchBegan(touch);
        break;
    }
    return true;
}

void ChallengeHomeScreen::touchMoved(engine::TouchPoint* touch) {
    // Buttons are not told about movement, so sliding the finger away does not cancel a press.
    if (tabState == CHALLENGE_TAB && friendsScroller) friendsScroller->touchMoved(touch);
}

void ChallengeHomeScreen::touchEnded(engine::TouchPoint* touch) {
    engine::Ref<ChallengeHomeScreen> hold(this);  // a button may leave the hub
    if (tabState == CHALLENGE_TAB && friendsScroller) friendsScroller->touchEnded(touch);
    // Whatever is neither a swipe nor a long press is treated as a tap. These hooks are empty in
    // this class and exist to be overridden.
    const ui::TouchGesture g = recogniser.ended(touch->location(), engine::Stage::shared().winSize());
    if (g.kind == ui::TouchGesture::Swipe)
        xtSwipeGesture(XTTouchDirection(g.direction), g.distance, g.speed);
    else if (g.kind == ui::TouchGesture::LongPress)
        xtLongTapGesture(g.end);
    else
        xtTapGesture(g.end);
    if (!ChallengeMenuState) return;
    for (int b = 0; b < kButtons; ++b) {
        // Only the first marked button is served. Its mark is cleared after the menu's turn,
        // because the home and profile callbacks return at once when they find it unset.
        if (!buttonMarks[b]) continue;
        engine::Menu* menu = menuOf(b);
        // The button chosen when the touch began fires wherever the finger is now: the menu is
        // given the touch where it began.
        engine::Ref<engine::TouchPoint> at(
            engine::make<engine::TouchPoint>(touch->id(), touchStartView, touchStartScene));
        if (menu) menu->touchEnded(at.get());
        buttonMarks[b] = false;
        break;
    }
}

void ChallengeHomeScreen::touchCancelled(engine::TouchPoint* touch) {
    // Unlike touchEnded this goes through all the buttons, so no mark is left behind for a later
    // touch to fire.
    for (int b = 0; b < kButtons; ++b) {
        if (!buttonMarks[b]) continue;
        if (engine::Menu* menu = menuOf(b)) menu->touchCancelled(touch);
        buttonMarks[b] = false;
    }
}
