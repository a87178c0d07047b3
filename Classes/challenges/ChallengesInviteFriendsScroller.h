#pragma once
// The challenge hub's challenge tab: the opponent picker, read from
// "GameUI/Challenges_Invite_Friends_Scroller.ccbi" (loader "ChallengesInvite"). It shows the
// possible opponents six to a page, first the Facebook friends who play, in the order the Java
// side gave them, then six generated bots. The player ticks one to three and presses next: the
// picked opponents go to the challenge engine and the careers, and the difficulty selector
// replaces the hub. The hub hands the picker its touches; the picker has no handler of its own.
//
// A friend's picture is fetched with the friend's place in the list as its tag, so a picture
// that arrives after the page has turned goes to that friend's cell when it is shown, or nowhere.
#include <string>
#include <vector>

#include "engine/HttpReply.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/NodeLoader.h"
#include "engine/Sprite.h"
#include "platform/friendInAppPerson.h"
#include "ui/Screen.h"

class ChallengesInviteFriendsScroller : public engine::Layer, public ui::Screen<ChallengesInviteFriendsScroller> {
public:
    static constexpr int kCells = 6;
    static constexpr int kAreas = 9;
    static constexpr int kMaxPicks = 3;
    static constexpr float kListWaitSeconds = 2.0f;
    static constexpr float kFadeSeconds = 0.5f;
    static constexpr const char* kLayoutFile = "GameUI/Challenges_Invite_Friends_Scroller.ccbi";
    static constexpr const char* kPlaceholder = "Bots/0.png";
    static constexpr const char* kTooManyToast = "Cannot select more that 3";

    static constexpr ui::LayoutInfo layout{"ChallengesInviteFriendsScroller", "ChallengesInvite", ui::Scale::Design,
                                           nullptr};
    static const ui::Members<ChallengesInviteFriendsScroller> members;
    static const ui::Callbacks<ChallengesInviteFriendsScroller> callbacks;

    static ChallengesInviteFriendsScroller* create() { return engine::create<ChallengesInviteFriendsScroller>(); }
    bool init() override;
    ~ChallengesInviteFriendsScroller() override;

    // The picker, read and set up (the hub adds it and plays "Idle").
    static ChallengesInviteFriendsScroller* getChallengesInviteFriendsScrollerLoader();
    void setScaleBasedOnDesignResolution(float scale);
    void playAnimation(const std::string& name);
    // The friends observer off, the sequence player let go (the hub's clean-up).
    void performCleanup();
    void removeObserver();
    void setFriendListInTheScroller() {}
    void loadSpriteFramesWithPage() {}

    // Touches, from the hub.
    bool touchBegan(engine::TouchPoint* touch) override;
    void touchMoved(engine::TouchPoint* touch) override;
    void touchEnded(engine::TouchPoint* touch) override;

    // The list: the Java side's friends (onInAppFriendListReady) or, 2 s after loading, the bots
    // alone (setUI); whichever comes first.
    void onInAppFriendListReady();
    void setUI();
    void appendInAppFriendsWithBots();
    void getBotSetUp();
    // Fills the current page.
    void setRandomImageOfFriends();
    void friendClicked(int slot);
    void nextButtonClicked();
    void rightButtonClicked();
    void leftButtonClicked();
    void leftExitAnimation();
    void leftAnimationOver();
    void leftEntryAnimation();
    void rightExitAnimation();
    void rightAnimationOver();
    void rightEntryAnimation();
    void entryAnimationOver();
    // Removes every occurrence of `value`, keeping the order of the rest.
    static void eraseValueFromArray(std::vector<int>& values, int value);

    void downLoadImgFromUrl(const std::string& url, const std::string& tag);
    void onImageDataRequestComplete(engine::HttpReply* response);

    engine::Ref<engine::Node> parentNode;
    engine::Ref<engine::ColorLayer> element[kAreas];  // "element1" .. "element9"
    engine::Ref<engine::Menu> menu[kAreas];           // "menu1" .. "menu9"
    engine::Ref<engine::Sprite> pic[kCells];          // "pic1" .. "pic6"
    engine::Ref<engine::Node> picNode[kCells];        // "pic1Node" .. "pic6Node"
    engine::Ref<engine::Label> label[kCells];         // "label1" .. "label6"
    engine::Ref<engine::ColorLayer> tick[kCells];     // "tick1" .. "tick6"
    engine::Ref<engine::Node> m_leftArrow;
    engine::Ref<engine::Node> m_rightArrow;

    int currentPage = 0;
    bool isAnimating = false;
    bool isListReady = false;
    bool touchBegan_[kAreas] = {};
    engine::Ref<engine::MenuItem> nextButton;
    bool hasLocalPicture[kCells] = {};
    int pageStart = 0;
    int pageEnd = 0;
    bool isObservingFriends = false;
    std::vector<int> selectedIndices;
    std::vector<friendInAppPerson> opponentList;

    bool bindOtherMember(const std::string& name, engine::Node* node);

private:
    void listReady();
    void showNextButton();
    void showPicture(int slot, engine::Texture* texture);
    // Stands between a fill of the page and the pictures of earlier fills.
    int pageFill_ = 0;
};

using ChallengesInviteFriendsScrollerLoader = engine::LoaderOf<ChallengesInviteFriendsScroller>;
