#pragma once
// The first-time challenge screen, read from "GameUI/Challenges_Invite.ccbi": the scene the home
// hub's challenges button opens while the stored "challengeFtue" is set. It offers an open
// challenge against a bot (through the difficulty selector), invitations of Facebook friends who
// do not play yet (the Java side's friend picker), the game service's leaderboards and the way
// home. Six pictures of invitable friends show once at least seven are known.
//
// The back key and the home button go home, except while the Java friend picker is open (it has
// been asked and has not answered): then the back key waits for the answer. When the picker
// cannot be asked at all (no Java side to ask), nothing waits and the back key goes home at once.
#include "engine/HttpReply.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "ui/Screen.h"

class ChallengesInviteLoader;

class ChallengesInvite : public engine::Layer, public ui::Screen<ChallengesInvite> {
public:
    using Loader = ChallengesInviteLoader;
    static constexpr ui::LayoutInfo layout{"ChallengesInvite", "ChallengesInvite", ui::Scale::Design, nullptr};
    static const ui::Members<ChallengesInvite> members;
    static const ui::Callbacks<ChallengesInvite> callbacks;
    // The invitable friends needed before their pictures are asked for, and how many show.
    static constexpr size_t kFriendsForPictures = 7;
    static constexpr int kPictures = 6;
    static constexpr float kFade = 0.5f;
    // What an invitation sent from here says to the Java side.
    static constexpr const char* kInviteRequest =
        "{ \"frictionless\":1,\"message\":\"This is a gift for not accepting this\"}";

    static ChallengesInvite* create() { return engine::create<ChallengesInvite>(); }
    bool init() override;
    // The screen, ready to be added to a new scene: read, scaled, in "Invite" or (once the invite
    // button was ever pressed) "Invite_Sent", asking the Java side for every Facebook friend.
    static ChallengesInvite* getChallengesInvite();
    // "bgLayer" × GameSharedData::maxScale; "node", "homeNode", "leaderboardNode" and "addFriend"
    // × `scale`.
    void setScaleBasedOnDesignResolution(float scale);

    // Observes the friend picker's answer ("FBPICKERALLFRIENDS_DATA_JSON").
    void setNotification();
    // Stops observing the picker's answer and, when observed, the list of all friends.
    void removeNotification();
    // Lets go of the animation manager.
    void performCleanUp();

    void playOpenChallengeClicked(engine::Counted* sender);
    void inviteFriendsFromFb(engine::Counted* sender);
    void addFriendClicked(engine::Counted* sender);
    void leaderBoardsClicked(engine::Counted* sender);
    void homeClicked(engine::Counted* sender);
    void onBackKey() override;

    // "FBALLFRIENDS_DATA_JSON": the invitable friends are known.
    void allFriendsLoaded();
    // Asks for the pictures of the first six invitable friends when there are at least seven.
    void setRandomImageOfFriends();
    // A picture's reply: tag j (0 to 5) goes to pic<j + 1>.
    void onImageDataRequestComplete(engine::HttpReply* reply);
    // "FBPICKERALLFRIENDS_DATA_JSON": the friends picked get the invitation.
    void friendSelectorCallBack();

    engine::Ref<engine::Node> bgLayer;
    engine::Ref<engine::Node> node;
    engine::Ref<engine::Node> homeNode;
    engine::Ref<engine::Node> addFriend;
    engine::Ref<engine::Node> leaderboardNode;
    engine::Ref<engine::Sprite> pic1, pic2, pic3, pic4, pic5, pic6;

    bool isObservingAllFriends = false;
    bool isPickerOpen = false;

private:
    // Opens the Java friend picker; step 1 of both buttons is its own.
    void openPicker();
    // Every way out: the observers and the animation manager go, then the fade to `scene`.
    void leaveFor(engine::Scene* scene);
    engine::Ref<engine::Sprite>* picture(int j);
    bool leaving_ = false;
};
