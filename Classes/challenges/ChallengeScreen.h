#pragma once
// The challenge hub's notification tab: the pending list, read from "GameUI/ChallengesNotifUI.ccbi"
// (loader "NotificationUI"), one cell (FriendElementsChallenge) per challenge record, in record
// order, inside a NotificationScrollView.
//
// Every build also settles the records: a new challenge whose 48 hours have run out becomes a
// loss against its sender (a bot by its name, a friend by its id), and an answer that has not
// been looked at yet is applied to the careers when it answers a challenge this install sent,
// exactly once; either way it is marked settled ("isDirty" "true") and the records file saved.
// The list is built with the hub and again whenever a record is dropped.
#include <string>
#include <vector>

#include "challenges/NotificationScrollView.h"
#include "engine/Layer.h"
#include "engine/NodeLoader.h"
#include "gameplay/ClosePopUpBehaviour.h"
#include "ui/Screen.h"

class FriendElementsChallenge;

class ChallengeScreen : public engine::Layer, public ui::Screen<ChallengeScreen>, public ClosePopUpBehaviour {
public:
    static constexpr ui::LayoutInfo layout{"ChallengeScreen", "NotificationUI", ui::Scale::None, nullptr};
    static constexpr const char* kLayoutFile = "GameUI/ChallengesNotifUI.ccbi";
    static const ui::Members<ChallengeScreen> members;
    static const ui::Callbacks<ChallengeScreen> callbacks;

    static ChallengeScreen* create() { return engine::create<ChallengeScreen>(); }
    ChallengeScreen();
    ~ChallengeScreen() override;
    bool init() override;

    // The list, built and filled (the hub's, once).
    static ChallengeScreen* createGiftPopUp();
    // Drops record `index` and builds the list again.
    void refreshList(int index);
    // The cells' buttons off / on (the hub's pop-ups while they show).
    void disableAllTheMenus();
    void enableAllTheMenus();
    void playAnimation(const std::string& name);
    void setScaleBasedOnDesignResolution(float scale);
    void closeActionHandling() override {}

    void selectAllButton(engine::Counted* sender);
    void askClicked(engine::Counted* sender);
    void askfriendsCloseButtonClicked(engine::Counted* sender);

    engine::Ref<engine::Node> askFriendsPopUp;
    engine::Ref<engine::Node> askfriendsScrollView;
    engine::Ref<engine::Node> postionalnode;
    engine::Ref<engine::ColorLayer> scrollviewcontentsize;

    std::vector<engine::Ref<FriendElementsChallenge>> cells;
    engine::Ref<NotificationScrollView> scrollView;
    engine::Ref<engine::Layer> container;
    // Cells put into the container since the scroll view was made.
    int placedCount = 0;
    int recordCount = 0;

private:
    void rebuild();
    void dropScrollView();
    void buildCells();
    void layOutScrollView();
    void registerMenus();
    NotificationScrollView* makeScrollView(bool withOwner);
};

using ChallengeScreenLoader = engine::LoaderOf<ChallengeScreen>;
