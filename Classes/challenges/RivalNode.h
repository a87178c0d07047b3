#pragma once
// One row of the stats screen, read from "GameUI/Challenges_Profile_Rival.ccbi": the player and
// one opponent side by side with their pictures, names and wins against each other, and a button
// that challenges that opponent again (through the difficulty selector).
#include <string>
#include <vector>

#include "challenges/PlayerInfo.h"
#include "challenges/RemoveScreenObserver.h"
#include "engine/HttpReply.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "gameplay/ClosePopUpBehaviour.h"
#include "ui/Screen.h"

class RivalNodeLoader;

class RivalNode : public engine::Node, public ui::Screen<RivalNode>, public ClosePopUpBehaviour {
public:
    using Loader = RivalNodeLoader;
    static constexpr ui::LayoutInfo layout{"RivalNode", "ProfileRival", ui::Scale::None, nullptr};
    static const ui::Members<RivalNode> members;
    static const ui::Callbacks<RivalNode> callbacks;
    static constexpr float kFade = 0.5f;

    static RivalNode* create() { return engine::create<RivalNode>(); }
    // Fills the row for one opponent: the player's side from the profile, the opponent's from the
    // record; a bot's picture comes from its file, a friend's is downloaded.
    void initDataForCell(const PlayerInfo& record);
    // Tag "0": the player's picture; tag "1": the opponent's.
    void onImageDataRequestComplete(engine::HttpReply* reply);
    // The opponent becomes the one opponent of a new challenge; every observer cleans up, then
    // the fade to the difficulty selector.
    void challengeClicked(engine::Counted* sender);
    void closeActionHandling() override {}
    void addObserver(RemoveScreenObserver* o) { observers_.push_back(o); }

    engine::Ref<engine::Sprite> playerPic, opponentProfilePic;
    engine::Ref<engine::Label> playerName, playerWins, opponentName, opponentWins;
    engine::Ref<engine::Node> rivalNode;
    engine::Ref<engine::Menu> challengeMenu;

    const PlayerInfo& record() const { return record_; }
    bool isBot() const { return isBot_; }

private:
    PlayerInfo record_;
    bool isBot_ = false;
    // The screen the row stands on (it owns the row, so it outlives it).
    std::vector<RemoveScreenObserver*> observers_;
};
