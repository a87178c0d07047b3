#pragma once
// The challenge hub, read from "GameUI/ChallengesNotif_HomeUI.ccbi": the scene the home hub's
// challenges button leads to once the first-time challenge screen has been seen, and the one the
// other challenge screens come back to. Two tabs share its content area: the challenge tab shows
// the opponent picker (ChallengesInviteFriendsScroller), the notification tab the pending list
// (ChallengeScreen). Around them stand home, add friends, profile and leaderboards. The hub holds
// the received, won and lost pop-ups that the list's cells open.
//
// The hub takes every touch of its scene first (kTouchPriority, swallowing) and hands it on
// itself: inside the content area to the picker on the challenge tab, or to nobody on the
// notification tab (so it reaches the list's scroll view and an open pop-up's buttons); anywhere
// else to the button whose box the touch began in, which fires when the touch ends. While a
// pop-up of the list shows (ChallengeMenuState false) the buttons take nothing.
#include <climits>
#include <string>
#include <vector>

#include "challenges/ChallengeScreen.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/NodeLoader.h"
#include "engine/SequencePlayer.h"
#include "engine/Sprite.h"
#include "gameplay/ClosePopUpBehaviour.h"
#include "ui/Screen.h"
#include "ui/SwipeRecogniser.h"

class ChallengesInviteFriendsScroller;
class ChallengeRecievedPopUp;
class ChallengeWonPopUp;
class ChallengeLostPopUp;

class ChallengeHomeScreen : public engine::Layer, public ui::Screen<ChallengeHomeScreen>, public ClosePopUpBehaviour {
public:
    enum TABSTATE : int { CHALLENGE_TAB = 0, NOTIFICATION_TAB = 1 };
    enum XTTouchDirection : int {
        XTTouchDirectionRight = 0,
        XTTouchDirectionLeft = 1,
        XTTouchDirectionDown = 2,
        XTTouchDirectionUp = 3
    };
    // The six buttons, in the order the hub looks for them.
    enum Button : int {
        ChallengeButton,
        NotificationButton,
        HomeButton,
        AddFriendsButton,
        ProfileButton,
        LeaderBoardButton
    };
    static constexpr int kButtons = 6;
    static constexpr int kTouchPriority = INT_MIN;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr const char* kLayoutFile = "GameUI/ChallengesNotif_HomeUI.ccbi";
    static constexpr const char* kInviteRequest =
        "{ \"frictionless\":1,\"message\":\"This is a gift for not accepting this\"}";

    static constexpr ui::LayoutInfo layout{"ChallengeHomeScreen", "ChallengeHomeScreen", ui::Scale::Design, nullptr};
    static const ui::Members<ChallengeHomeScreen> members;
    static const ui::Callbacks<ChallengeHomeScreen> callbacks;

    static ChallengeHomeScreen* create() { return engine::create<ChallengeHomeScreen>(); }
    ChallengeHomeScreen();
    ~ChallengeHomeScreen() override;
    bool init() override;

    // The hub, built with its list, picker and pop-ups; the caller puts it into a new scene.
    static ChallengeHomeScreen* getChallengeHomeScreen();

    // The hub's buttons take presses, and the list's cells taps, only while this is set: a cell
    // clears it when it opens a pop-up, the pop-ups set it again when they go.
    static bool ChallengeMenuState;
    static void disableMenu() { ChallengeMenuState = false; }
    static void enableMenu() { ChallengeMenuState = true; }

    // The bots go, then doCleanUp (before a pop-up leaves the hub for a challenge level).
    void performCleanUp();
    // The picker's clean-up, the friend-picker observer off, the kept sequence players let go,
    // the touch handler off.
    void doCleanUp();
    // The touch handler off (the picker's next button).
    void removeDelegate();
    // Puts the lost pop-up on top of the hub's children again.
    void addRemoveLostPop();

    void setTabState(int state);
    void processTabToShow();
    void setScaleBasedOnDesignResolution(float scale);
    // The back key: the open pop-up goes, else the hub is left (once).
    void closeActionHandling() override;
    void onBackKey() override { closeActionHandling(); }

    // What a cell of the list opens (the cell has checked and cleared ChallengeMenuState).
    void showWonPopUp(int index);
    void showLostPopUp(int index);
    void showRecievedPopUp(int index);
    // A received, won or lost pop-up's sequence starts: "In" turns the list's menus off, "Out"
    // turns them and the cells' taps on again.
    void popUpSequenceStarts(const std::string& name);

    void homeButtonClicked(engine::Counted* sender);
    void addFriendsButtonClicked(engine::Counted* sender);
    void profileButtonClicked(engine::Counted* sender);
    void leaderBoardsButtonClicked(engine::Counted* sender);
    void notificationButtonClicked(engine::Counted* sender);
    void challengeButtonClicked(engine::Counted* sender);
    // The Java friend picker's answer: requests to the friends chosen.
    void friendSelectorCallBack();

    // The touch routing.
    void registerTouch() override;
    bool touchBegan(engine::TouchPoint* touch) override;
    void touchMoved(engine::TouchPoint* touch) override;
    void touchEnded(engine::TouchPoint* touch) override;
    void touchCancelled(engine::TouchPoint* touch) override;
    // The recogniser's hooks: the hub reacts to no gesture.
    virtual void xtTouchesBegan(const std::vector<engine::TouchPoint*>& touches) { (void)touches; }
    virtual void xtTouchesMoved(const std::vector<engine::TouchPoint*>& touches) { (void)touches; }
    virtual void xtTouchesEnded(const std::vector<engine::TouchPoint*>& touches) { (void)touches; }
    virtual void xtTouchesBegan(engine::Point p) { (void)p; }
    virtual void xtTouchesMoved(engine::Point p) { (void)p; }
    virtual void xtTouchesEnded(engine::Point p) { (void)p; }
    virtual void xtTapGesture(engine::Point p) { (void)p; }
    virtual void xtDoubleTapGesture(engine::Point p) { (void)p; }
    virtual void xtLongTapGesture(engine::Point p) { (void)p; }
    virtual void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) {
        (void)direction;
        (void)distance;
        (void)speed;
    }

    // The layout's members.
    engine::Ref<engine::Node> bgNode;
    engine::Ref<engine::Sprite> notificBg;
    engine::Ref<engine::Menu> challengeMenu;
    engine::Ref<engine::Menu> notificationMenu;
    engine::Ref<engine::Menu> homeMenu;
    engine::Ref<engine::Menu> addFriend;
    engine::Ref<engine::Menu> profileScreen;
    engine::Ref<engine::Menu> leaderBoardMenu;
    engine::Ref<engine::Label> challengeText;
    engine::Ref<engine::Label> notificText;
    engine::Ref<engine::Node> notificIcon;
    engine::Ref<engine::Node> challengesButton;
    engine::Ref<engine::Node> notificationButton;
    engine::Ref<engine::Node> homeButton;
    engine::Ref<engine::Node> addFriendButton;
    engine::Ref<engine::Node> playerProfileButton;
    engine::Ref<engine::Node> leaderBoardButton;
    engine::Ref<engine::ColorLayer> touchBox;
    engine::Ref<engine::ColorLayer> challengeTouchBox;
    engine::Ref<engine::ColorLayer> notificationTouchBox;
    engine::Ref<engine::ColorLayer> homeTouchBox;
    engine::Ref<engine::ColorLayer> addFriendsTouchBox;
    engine::Ref<engine::ColorLayer> profileTouchBox;
    engine::Ref<engine::ColorLayer> leaderBoardTouchBox;

    // 0 the challenge tab, 1 the notification tab.
    int tabState = CHALLENGE_TAB;
    engine::Ref<ChallengeScreen> notificationScreen;
    engine::Ref<ChallengesInviteFriendsScroller> friendsScroller;
    engine::Ref<ChallengeRecievedPopUp> m_challengeRecievedPopUp;
    engine::Ref<ChallengeWonPopUp> m_challengeWonPopUp;
    engine::Ref<ChallengeLostPopUp> m_challengeLostPopUp;
    // The first items of "challengeMenu" and "notificationMenu": the shown tab's is disabled.
    engine::Ref<engine::MenuItem> challengeTabItem;
    engine::Ref<engine::MenuItem> notificationTabItem;
    // Set when a button's menu took the start of a touch; cleared when it gets the end.
    bool buttonMarks[kButtons] = {};
    bool canGoBack = true;
    // The sequence players kept for the clean-up: the hub's (animationManager), the list's and the
    // three pop-ups'.
    ui::SwipeRecogniser recogniser;

private:
    engine::Menu* menuOf(int button) const;
    engine::ColorLayer* boxOf(int button) const;
    void showTabItems(int state);
    void leaveFor(engine::Scene* scene);
    bool observingPicker = false;
    engine::Point touchStartScene;
    engine::Point touchStartView;
};

using ChallengeHomeScreenLoader = engine::LoaderOf<ChallengeHomeScreen>;
