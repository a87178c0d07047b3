#pragma once
// The stats screen's card, read from "GameUI/Challenges_Profile_Stats.ccbi": the player's
// picture and name, the current and next level, the XP with a bar that fills in 2 s, and the
// challenge matches won and lost in total. Its own share button shares a snapshot of the screen.
#include "engine/HttpReply.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/Widgets.h"
#include "gameplay/ClosePopUpBehaviour.h"
#include "ui/Screen.h"

class ProfileStatsNodeLoader;

class ProfileStatsNode : public engine::Node, public ui::Screen<ProfileStatsNode>, public ClosePopUpBehaviour {
public:
    using Loader = ProfileStatsNodeLoader;
    static constexpr ui::LayoutInfo layout{"ProfileStatsNode", "challengeProfileStats", ui::Scale::None, nullptr};
    static const ui::Members<ProfileStatsNode> members;
    static const ui::Callbacks<ProfileStatsNode> callbacks;
    static constexpr float kBarSeconds = 2.0f;
    static constexpr int kBarZ = 100;
    static constexpr int kXpTextZ = 10000;

    static ProfileStatsNode* create() { return engine::create<ProfileStatsNode>(); }
    // A new card without its animation manager, filled from the player's profile.
    static ProfileStatsNode* getRivalScreen();
    void initDataForStatsScreen();
    // The XP bar's end, in percent: 0 without the player's record, full at the top level.
    static float xpPercent(int level, int xp, int start, int end);

    // The player's picture (tag "1").
    void onImageDataRequestComplete(engine::HttpReply* reply);
    // The card's share button: the snapshot with the card's background.
    void bragOnFb(engine::Counted* sender);
    void closeActionHandling() override {}

    engine::Ref<engine::Node> profileStatsNode;
    engine::Ref<engine::Menu> bragOnFbMenu;
    engine::Ref<engine::Sprite> playerProfilePic;
    engine::Ref<engine::Label> prevLevelText, nextLevelText, playerName, xpText, totalWins, totalDefeats;
    engine::Ref<engine::Node> bgLayer;
    engine::Ref<engine::Node> progressBarParent;
    engine::Ref<engine::Sprite> progressBarSprite;
    engine::Ref<engine::ProgressBar> progressBar;
};
