#pragma once
// The stats screen, read from "GameUI/Challenges_Profile_Home.ccbi": the player's challenge card
// (ProfileStatsNode) and one row per opponent met (RivalNode, in the order of the opponents'
// ids), scrolling together in a StatsScrollView, with fixed buttons back to the challenge hub, to
// the game service's leaderboards and to share a snapshot. A row's button challenges that
// opponent again through the difficulty selector.
//
// The screen takes the touches that begin on its three fixed buttons' hit areas first (priority
// kTouchPriority, swallowing) and hands them to those buttons; every other touch goes on to the
// scroll view. It is left once: the first of back (button or key) and a row's challenge button
// cleans up and changes the scene; later presses change nothing.
#include <climits>
#include <vector>

#include "challenges/PlayerInfo.h"
#include "challenges/ProfileStatsNode.h"
#include "challenges/RemoveScreenObserver.h"
#include "challenges/RivalNode.h"
#include "challenges/StatsScrollView.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "ui/Screen.h"

class StatsScreenLoader;

class StatsScreen : public engine::Layer, public ui::Screen<StatsScreen>, public RemoveScreenObserver {
public:
    using Loader = StatsScreenLoader;
    static constexpr ui::LayoutInfo layout{"StatsScreen", "ChallengeProfileHome", ui::Scale::Design, nullptr};
    static const ui::Members<StatsScreen> members;
    static const ui::Callbacks<StatsScreen> callbacks;
    static constexpr int kTouchPriority = INT_MIN + 1;
    static constexpr float kFade = 0.5f;
    static constexpr const char* kRowFile = "GameUI/Challenges_Profile_Rival.ccbi";

    static StatsScreen* create() { return engine::create<StatsScreen>(); }
    ~StatsScreen() override;
    bool init() override;
    // The screen, ready to be added to a scene: read, scaled, its touches taken, its list built.
    static StatsScreen* getStatsScreen();
    void setScaleBasedOnDesignResolution(float scale);

    // The list (every opponent, by id), the rows, the scroll content, and the menus handed to the
    // scroll view.
    void processList();
    void createRivalFriendsLists();
    void setUpScrollView();
    // Lets go of the animation manager and of the touch handler; nothing is pressed any more.
    void performCleanUp() override;

    void backButtonClicked(engine::Counted* sender);
    void leaderBoardsButton(engine::Counted* sender);
    void bragOnFbClicked(engine::Counted* sender);
    void onBackKey() override;

    void registerTouch() override;
    void unregisterTouch() override;
    bool touchBegan(engine::TouchPoint* touch) override;
    void touchEnded(engine::TouchPoint* touch) override;
    void touchCancelled(engine::TouchPoint* touch) override;

    engine::Ref<engine::Node> bgProfileHome;
    engine::Ref<engine::ColorLayer> colorLayer;
    engine::Ref<engine::Node> profileHomeScrollView;
    engine::Ref<engine::Node> scrollViewPositionalNode;
    engine::Ref<engine::Node> btnNode, backNode, leaderboardNode, fbShareNode;
    engine::Ref<engine::Node> topBg;
    engine::Ref<engine::ColorLayer> back, leaderBoard, bragOnFbTouchBox;
    engine::Ref<engine::Menu> backMenu, leaderBoardMenu, bragOnFaceBookMenu;

    StatsScrollView* scrollView() const { return scrollView_.get(); }
    engine::Node* content() const { return content_.get(); }
    ProfileStatsNode* card() const { return card_.get(); }
    const std::vector<engine::Ref<RivalNode>>& rows() const { return rows_; }
    const std::vector<const PlayerInfo*>& shown() const { return shown_; }
    bool isLeaving() const { return leaving_; }

private:
    void leaveToHub();
    engine::Ref<StatsScrollView> scrollView_;
    engine::Ref<engine::Node> content_;
    engine::Ref<ProfileStatsNode> card_;
    std::vector<const PlayerInfo*> shown_;
    std::vector<engine::Ref<RivalNode>> rows_;
    bool backPressed_ = false, leaderboardPressed_ = false, sharePressed_ = false;
    bool leaving_ = false;
};
