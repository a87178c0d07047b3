#pragma once
// The versus screen, read from "GameUI/Challenges_Loading.ccbi": the player's picture, name and
// level face those of one to three opponents while a challenge level is being prepared. The host
// (the difficulty selector, the won and lost pop-ups) adds it, runs the layout's sequence for the
// number of opponents ("1Player_Loading" to "3Player_Loading") on its animation manager and
// starts the level itself; this screen has no buttons and starts nothing.
#include <string>

#include "engine/HttpReply.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"
#include "ui/Screen.h"

class ChallengeLoading : public engine::Layer, public ui::Screen<ChallengeLoading> {
public:
    static constexpr ui::LayoutInfo layout{"ChallengeLoading", "ChallengeLoading", ui::Scale::Design, nullptr};
    static const ui::Members<ChallengeLoading> members;
    static const ui::Callbacks<ChallengeLoading> callbacks;
    // The opponent slots the layout has.
    static constexpr int kSlots = 3;

    static ChallengeLoading* create() { return engine::create<ChallengeLoading>(); }
    // Reads the layout, fills it (userImages) and scales it; plays nothing.
    static ChallengeLoading* getChallengeLoading();
    // The versus sequence for `opponents` (1 to 3; others are kept within them).
    static std::string versusSequence(int opponents);

    // Names, levels and pictures by the challenge mode: a new challenge shows the picked friends
    // and then the picked bots, an answer or a rematch the current record's sender; the player in
    // every mode.
    void userImages();
    // "bgProfileHome" by the window's larger factor, "loadingNode" by `scale`.
    void setScaleBasedOnDesignResolution(float scale);
    // Tag "100" the player's picture, "0" to "2" the opponent slots.
    void downLoadImgFromUrl(const std::string& url, const std::string& tag);
    void onImageDataRequestComplete(engine::HttpReply* response);

    engine::Ref<engine::Node> bgProfileHome;
    engine::Ref<engine::Node> loadingNode;
    engine::Ref<engine::Sprite> userImage;
    engine::Ref<engine::Label> playerName;
    engine::Ref<engine::Label> playerLevel;
    engine::Ref<engine::Sprite> opponent1, opponent2, opponent3;
    engine::Ref<engine::Label> opponentName1, opponentName2, opponentName3;
    engine::Ref<engine::Label> opponentLevel1, opponentLevel2, opponentLevel3;

private:
    engine::Ref<engine::Sprite>* opponentPicture(int slot);
    engine::Label* opponentName(int slot) const;
    engine::Label* opponentLevel(int slot) const;
    // Slot `slot` (0 to 2) from an opponent record; a bot's picture from its file, a friend's fetched.
    void fillSlot(int slot, const std::string& name, int level, const std::string& picture, bool bot);
};
